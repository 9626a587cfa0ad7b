// A fixed home-like screen for drawing benchmarks and the pixel comparison of screenshots: a
// world camera with its background colour, a board of pipe tiles turned by quarter turns under
// a gear, and an overlay canvas laid out on the 1080 x 1920 reference (a title bar, a coin
// count, a level bar, three buttons, a toggle and texts in three scripts). With `dialog` a
// full-screen dimming layer and a dialog panel with its own buttons lie over it.
//
// Nothing in it moves, so every frame after the first draws the same list.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"

namespace home_scene {

using engine::Color;
using engine::Object;
using engine::Vector2;

// Both anchors sit at one point of the parent, so the size does not depend on the parent's. The
// callers' offsets are those of centres: the title bar, 240 high, is placed 120 below the top
// edge.
inline Object* Place(const char* name, Object* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  Object* o = Object::CreateUI(name, parent);
  o->rectTransform()->SetAnchors(anchor, anchor);
  o->rectTransform()->SetAnchoredPosition(position);
  o->rectTransform()->SetSizeDelta(size);
  return o;
}

// Anchors in opposite corners with no size delta make the rect as large as its parent, whatever
// that size is.
inline Object* Stretch(const char* name, Object* parent) {
  Object* o = Object::CreateUI(name, parent);
  o->rectTransform()->SetAnchors({0, 0}, {1, 1});
  o->rectTransform()->SetSizeDelta({0, 0});
  return o;
}

// Returns the image so that a caller can set more on it, as the level bar does with its fill.
// Without `sliced` the type stays at the component's default.
inline engine::UIImage* Panel(Object* o, const char* sprite, Color color, bool sliced = false) {
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  image->color = color;
  if (sliced) image->type = engine::ImageType::Sliced;
  return image;
}

// The text gets a child object of its own, stretched over `parent`, so that the parent can carry
// an image as well, as the buttons do. The alignment therefore works within the parent's whole
// rect.
inline engine::UIText* Label(Object* parent, const std::string& text, float size, Color color,
                             engine::Alignment alignment) {
  auto* label = Stretch("Text", parent)->AddComponent<engine::UIText>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  return label;
}

inline void BuildWorld() {
  auto* camera = Object::Create("Main Camera")->AddComponent<engine::WorldCamera>();
  camera->transform().SetPosition({0, 0, -10});
  // Ten units fit the height of the view. At 1080 x 1920 that makes 5.625 across, enough for the
  // board's 4.2.
  camera->halfViewHeight = 5;
  camera->backgroundColor = Color::FromBytes(28, 32, 48);
  camera->isMain = true;

  const char* tiles[] = {"PipeCorner", "PipeStraight", "PipeTee", "PipeCross", "PipeEnd"};
  Object* board = Object::Create("Board");
  board->transform().SetPosition({0, -0.2f, 0});
  auto* back = board->AddComponent<engine::WorldSprite>();
  back->sprite = "RoundedRect";
  back->drawMode = engine::SpriteDrawMode::Sliced;
  back->SetSize({4.2f, 4.2f});
  back->color = Color::FromBytes(20, 24, 36);
  // The backing goes below the tiles, which keep the default order, and the gear goes above them
  // with 2.
  back->sortingOrder = -1;
  // Four columns by four rows, filled from the top left. Tile 6 has column 2 and row 1, so it lies
  // at (0.5, 0.5). The row needs the integer division before the cast, or the tiles would slide
  // down within a row.
  for (int i = 0; i < 16; ++i) {
    Object* tile = Object::Create("Tile" + std::to_string(i), board);
    tile->transform().SetLocalPosition({-1.5f + static_cast<float>(i % 4), 1.5f - static_cast<float>(i / 4), 0});
    // The remainder is 0, 3, 2, 1 for the four columns, so the turns are 0, 270, 180 and 90
    // degrees and repeat in each row.
    tile->transform().SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>((i * 7) % 4)});
    auto* sprite = tile->AddComponent<engine::WorldSprite>();
    // Five pictures over four columns shift by one from row to row, so a column shows different
    // pieces with the same turn.
    sprite->sprite = tiles[i % 5];
    sprite->color = i % 3 == 0 ? Color::FromBytes(90, 200, 255) : Color::FromBytes(110, 120, 150);
  }
  Object* gear = Object::Create("Gear", board);
  gear->transform().SetLocalScale({1.8f, 1.8f, 1});
  // Not a multiple of 90, so the scene also has a sprite whose edges run at a slant to the pixels.
  gear->transform().SetLocalEulerAngles({0, 0, 20});
  auto* gearSprite = gear->AddComponent<engine::WorldSprite>();
  gearSprite->sprite = "Gear";
  gearSprite->color = Color::FromBytes(255, 210, 90);
  gearSprite->sortingOrder = 2;
}

// Siblings are created from back to front: the fill after its track, the check mark after its box,
// the dimming layer and the dialog last. Keep that order when adding elements.
inline void BuildCanvas(bool dialog) {
  const Color text = Color::FromBytes(240, 242, 248);
  const Color panel = Color::FromBytes(44, 52, 78);
  Object* root = Object::CreateUI("Canvas");
  root->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  // The scaler keeps its default settings, so the positions and sizes below rely on those defaults
  // matching the reference size.
  root->AddComponent<engine::CanvasScaler>();
  const Vector2 top{0.5f, 1};
  const Vector2 bottom{0.5f, 0};

  Object* bar = Place("TopBar", root, top, {0, -120}, {1080, 240});
  Panel(bar, "White", panel);
  Label(Place("Title", bar, {0, 0.5f}, {330, 0}, {600, 200}), "Cogmere", 88, text, engine::Alignment::MiddleLeft);
  Object* coins = Place("Coins", bar, {1, 0.5f}, {-200, 0}, {340, 96});
  Panel(coins, "RoundedRect", Color::FromBytes(20, 24, 36), true);
  Panel(Place("Coin", coins, {0, 0.5f}, {52, 0}, {80, 80}), "Coin", Color::White());
  Label(Place("Count", coins, {0.5f, 0.5f}, {40, 0}, {240, 96}), "1,250", 56, Color::FromBytes(255, 214, 90),
        engine::Alignment::MiddleCenter);
  Label(Place("Subtitle", root, top, {0, -330}, {1000, 80}),
        "Logic puzzles \u00B7 \u903B\u8F91\u8C1C\u9898 \u00B7 \u0413\u043E\u043B\u043E\u0432\u043E\u043B\u043E\u043C\u043A\u0438",
        44, text, engine::Alignment::MiddleCenter);

  Object* level = Place("Level", root, top, {0, -480}, {800, 120});
  Panel(level, "RoundedRect", panel, true);
  // The percentage is plain text and has to be kept in step with fillAmount below by hand. Its tag
  // colour equals the fill's: 78 E6 78 in hex is 120, 230, 120.
  Label(Place("LevelText", level, {0.5f, 1}, {0, -34}, {760, 60}), "Level 7  <color=#78E678>65%</color>", 44, text,
        engine::Alignment::MiddleLeft);
  Panel(Place("Track", level, {0.5f, 0}, {0, 34}, {760, 28}), "RoundedRect", Color::FromBytes(20, 24, 36), true);
  // Same rect as the track. The width stays 760 and the fill amount cuts the picture: 0.65 of it
  // is 494 units.
  auto* fill = Panel(Place("Fill", level, {0.5f, 0}, {0, 34}, {760, 28}), "White", Color::FromBytes(120, 230, 120));
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0.65f;

  const char* labels[] = {"Play", "Daily challenge", "Settings"};
  const char* icons[] = {"Play", "Star", "Gear"};
  const Color colors[] = {Color::FromBytes(70, 180, 110), Color::FromBytes(235, 140, 60), Color::FromBytes(100, 110, 140)};
  for (int i = 0; i < 3; ++i) {
    // The centres lie at 430, 298 and 166 above the bottom edge. A step of 132 with a height of
    // 112 leaves gaps of 20, and the lowest button ends at 110, just above the toggle row, which
    // reaches 106.
    Object* button = Place("Button", root, bottom, {0, 430.0f - 132.0f * static_cast<float>(i)}, {800, 112});
    Panel(button, "RoundedRect", colors[i], true);
    Panel(Place("Icon", button, {0, 0.5f}, {76, 0}, {72, 72}), icons[i], text);
    engine::UIText* label = Label(button, labels[i], 56, text, engine::Alignment::MiddleCenter);
    label->outlineWidth = 2;
    label->outlineColor = Color{0, 0, 0, 0.4f};
  }
  Panel(Place("ToggleSound", root, bottom, {-300, 70}, {72, 72}), "RoundedRect", panel, true);
  // A sibling of the box, not its child, so both positions must be changed together.
  Panel(Place("Check", root, bottom, {-300, 70}, {64, 64}), "Check", Color::FromBytes(120, 230, 120));
  Label(Place("SoundText", root, bottom, {-60, 70}, {380, 72}), "Sound", 48, text, engine::Alignment::MiddleLeft);
  Panel(Place("Music", root, bottom, {360, 70}, {72, 72}), "Music", text);

  if (!dialog) return;
  // Stretched over the whole canvas rather than given a size, so it covers the screen at any
  // aspect ratio. At alpha 0.6 the scene below still shows through.
  Panel(Stretch("Dim", root), "White", Color{0, 0, 0, 0.6f});
  Object* box = Place("Dialog", root, {0.5f, 0.5f}, {0, 0}, {900, 700});
  Panel(box, "RoundedRect", Color::FromBytes(250, 246, 236), true);
  Label(Place("DialogTitle", box, {0.5f, 1}, {0, -90}, {800, 100}), "Unlock a new game?", 60,
        Color::FromBytes(40, 44, 60), engine::Alignment::MiddleCenter);
  Label(Place("DialogText", box, {0.5f, 0.5f}, {0, 40}, {800, 200}),
        "Spend 300 coins to open Tangram now, or reach level 10 to open it for free.", 44,
        Color::FromBytes(70, 74, 90), engine::Alignment::MiddleCenter);
  // With centres 200 to either side and a width of 340, the two buttons leave 60 between them.
  Object* yes = Place("Yes", box, {0.5f, 0}, {-200, 110}, {340, 120});
  Panel(yes, "RoundedRect", Color::FromBytes(70, 180, 110), true);
  Label(yes, "Unlock", 52, text, engine::Alignment::MiddleCenter);
  Object* no = Place("No", box, {0.5f, 0}, {200, 110}, {340, 120});
  Panel(no, "RoundedRect", Color::FromBytes(100, 110, 140), true);
  Label(no, "Later", 52, text, engine::Alignment::MiddleCenter);
}

// The runtime, the presentation systems drawing into the presenter's list, and the scene; the
// first frame is stepped, so pictures and labels are made.
class Stage {
 public:
  // The screen is held by reference and must outlive the stage. Its size is read here once for
  // both systems, so a later change of size does not reach them through this class.
  Stage(engine::Screen& screen, bool dialog)
      : presenter_(runtime_, screen),
        world_(runtime_, Size(screen)),
        ui_(runtime_, Size(screen)) {
    // Both systems write into the one list the presenter shows, so the targets must be set before
    // the first step.
    world_.SetDrawTarget(&presenter_.List());
    ui_.SetDrawTarget(&presenter_.List());
    BuildWorld();
    BuildCanvas(dialog);
    runtime_.Step();
  }

  engine::Runtime& Runtime() { return runtime_; }
  engine::Presenter& Presenter() { return presenter_; }

 private:
  static Vector2 Size(const engine::Screen& screen) {
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  }

  // The order of the members matters: the runtime is made first and destroyed last, because the
  // others are built on it. The two systems go before the presenter, whose list they draw into.
  engine::Runtime runtime_;
  engine::Presenter presenter_;
  engine::WorldSystem world_;
  engine::UiSystem ui_;
};

}  // namespace home_scene
