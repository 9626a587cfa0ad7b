/*
 * Builds a small scene in code and registers its builder under a name. One half is world objects,
 * a camera and a board of sprites; the other is an overlay canvas whose parts are laid out by
 * anchors in reference units. For the canvas, Place creates and positions an object, Panel adds an
 * image to it and Label hangs a stretched text child under it. Once built, the scene changes
 * through Spin's per-frame update and the buttons' click handlers.
 */
#include "player/demo_scene.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"

namespace player {
namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;

const Color kText = Color::FromBytes(240, 242, 248);
const Color kPanel = Color::FromBytes(44, 52, 78);

// Turns its object about z at a steady speed.
class Spin : public engine::Component {
 public:
  float degreesPerSecond = 45;
  void OnUpdate() override {
    // Scaling by the frame's length keeps the speed independent of the frame rate: at 45 degrees a
    // second, a frame of 0.02 s adds 0.9 degrees.
    angle_ += degreesPerSecond * engine::Time::frameDelta();
    transform().SetLocalEulerAngles({0, 0, angle_});
  }

 private:
  // The whole local rotation is rewritten from this angle on each update, so a rotation set on the
  // object elsewhere is lost, x and y included.
  float angle_ = 0;
};

// A UI object placed by its centre relative to the parent's anchor point.
Object* Place(const char* name, Object* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  Object* o = Object::CreateUI(name, parent);
  // Equal anchors shrink the anchor area to a point, so the size delta is the object's full size.
  // Anchors are fractions of the parent: {0.5, 1} is the middle of its top edge.
  o->rectTransform()->SetAnchors(anchor, anchor);
  o->rectTransform()->SetAnchoredPosition(position);
  o->rectTransform()->SetSizeDelta(size);
  return o;
}

engine::UIImage* Panel(Object* o, const char* sprite, Color color, float border = 0) {
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  image->color = color;
  if (border > 0) image->type = engine::ImageType::Sliced;
  return image;
}

engine::UIText* Label(Object* parent, const std::string& text, float size, Color color,
                      engine::Alignment alignment) {
  Object* o = Object::CreateUI("Text", parent);
  // Anchors at opposite corners with a zero size delta give the text its parent's whole area, so
  // the alignment works against the parent's edges.
  o->rectTransform()->SetAnchors({0, 0}, {1, 1});
  o->rectTransform()->SetSizeDelta({0, 0});
  auto* label = o->AddComponent<engine::UIText>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = alignment;
  // The text covers its parent, so it must not catch the pointer, or a button under it would miss
  // clicks.
  label->raycastTarget = false;
  return label;
}

void BuildWorld() {
  Object* cameraObject = Object::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::WorldCamera>();
  // The view is 10 units high, which on a 540 x 960 screen makes it 5.625 wide, enough for the 4.2
  // unit board.
  camera->halfViewHeight = 5;
  camera->backgroundColor = Color::FromBytes(28, 32, 48);
  camera->isMain = true;

  // A four by four board of pipe tiles, one unit a tile, just below the middle of the screen.
  const char* tiles[] = {"PipeCorner", "PipeStraight", "PipeTee", "PipeCross", "PipeEnd"};
  Object* board = Object::Create("Board");
  board->transform().SetPosition({0, -0.2f, 0});
  auto* back = board->AddComponent<engine::WorldSprite>();
  back->sprite = "RoundedRect";
  back->drawMode = engine::SpriteDrawMode::Sliced;
  back->SetSize({4.2f, 4.2f});
  back->color = Color::FromBytes(20, 24, 36);
  back->sortingOrder = -1;
  for (int i = 0; i < 16; ++i) {
    Object* tile = Object::Create("Tile" + std::to_string(i), board);
    // Columns run left to right and rows top to bottom about the board's centre: tile 6 is column
    // 2, row 1, at (0.5, 0.5).
    tile->transform().SetLocalPosition({-1.5f + static_cast<float>(i % 4),
                                        1.5f - static_cast<float>(i / 4), 0});
    // Since 7 leaves 3 when divided by 4, the quarter turns run 0, 3, 2, 1 along each row: tile 1
    // is turned by 270 degrees, tile 2 by 180.
    tile->transform().SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>((i * 7) % 4)});
    tile->transform().SetLocalScale({1.5f, 1.5f, 1});
    auto* sprite = tile->AddComponent<engine::WorldSprite>();
    sprite->sprite = tiles[i % 5];
    sprite->color = i % 3 == 0 ? Color::FromBytes(90, 200, 255) : Color::FromBytes(110, 120, 150);
  }
  Object* gear = Object::Create("Gear", board);
  gear->transform().SetLocalScale({1.8f, 1.8f, 1});
  auto* gearSprite = gear->AddComponent<engine::WorldSprite>();
  gearSprite->sprite = "Gear";
  gearSprite->color = Color::FromBytes(255, 210, 90);
  gearSprite->sortingOrder = 2;
  gear->AddComponent<Spin>();
}

void BuildCanvas() {
  Object::Create("EventSystem")->AddComponent<engine::EventSystem>();

  // The canvas is laid out on the 1080 x 1920 reference and scaled to the screen.
  Object* root = Object::CreateUI("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::CanvasHitTester>();
  // The header parts hang from the top edge and the controls from the bottom one, so on a screen
  // of another shape the gap between them takes up the difference.
  const Vector2 top{0.5f, 1};
  const Vector2 bottom{0.5f, 0};

  Object* bar = Place("TopBar", root, top, {0, -120}, {1080, 240});
  Panel(bar, "White", kPanel)->raycastTarget = false;
  // Centred 330 from the bar's left edge and 600 wide, the title spans 30 to 630; the coin box
  // spans 710 to 1050 of the 1080, so the two stay clear of each other.
  Object* title = Place("Title", bar, {0, 0.5f}, {330, 0}, {600, 200});
  Label(title, "Cogmere", 88, kText, engine::Alignment::MiddleLeft);
  Object* coins = Place("Coins", bar, {1, 0.5f}, {-200, 0}, {340, 96});
  Panel(coins, "RoundedRect", Color::FromBytes(20, 24, 36), 24);
  Panel(Place("Coin", coins, {0, 0.5f}, {52, 0}, {80, 80}), "Coin", Color::White());
  Object* count = Place("Count", coins, {0.5f, 0.5f}, {40, 0}, {240, 96});
  Label(count, "1,250", 56, Color::FromBytes(255, 214, 90), engine::Alignment::MiddleCenter);

  Object* subtitle = Place("Subtitle", root, top, {0, -330}, {1000, 80});
  Label(subtitle,
        "Logic puzzles \u00B7 \u903B\u8F91\u8C1C\u9898 \u00B7 "
        "\u0413\u043E\u043B\u043E\u0432\u043E\u043B\u043E\u043C\u043A\u0438",
        44, kText, engine::Alignment::MiddleCenter);

  Object* level = Place("Level", root, top, {0, -480}, {800, 120});
  Panel(level, "RoundedRect", kPanel, 24);
  Object* levelText = Place("LevelText", level, {0.5f, 1}, {0, -34}, {760, 60});
  // The 65% and its colour repeat the bar's fillAmount of 0.65 and its (120, 230, 120) as separate
  // literals; change them together.
  Label(levelText, "Level 7  <color=#78E678>65%</color>", 44, kText, engine::Alignment::MiddleLeft);
  Object* track = Place("Track", level, {0.5f, 0}, {0, 34}, {760, 28});
  Panel(track, "RoundedRect", Color::FromBytes(20, 24, 36), 14);
  Object* fill = Place("Fill", level, {0.5f, 0}, {0, 34}, {760, 28});
  auto* fillImage = Panel(fill, "White", Color::FromBytes(120, 230, 120));
  fillImage->type = engine::ImageType::Filled;
  fillImage->fillMethod = engine::FillMethod::Horizontal;
  fillImage->fillAmount = 0.65f;

  struct ButtonSpec {
    const char* name;
    const char* label;
    const char* icon;
    Color color;
  };
  const ButtonSpec specs[] = {{"BtnPlay", "Play", "Play", Color::FromBytes(70, 180, 110)},
                              {"BtnDaily", "Daily challenge", "Star", Color::FromBytes(235, 140, 60)},
                              {"BtnSettings", "Settings", "Gear", Color::FromBytes(100, 110, 140)}};
  for (int i = 0; i < 3; ++i) {
    // Centres lie 430, 298 and 166 above the bottom edge, 20 apart between buttons of height 112.
    // The last one ends at 110, just above the toggle row, whose top is at 106.
    Object* o = Place(specs[i].name, root, bottom, {0, 430.0f - 132.0f * static_cast<float>(i)}, {800, 112});
    Panel(o, "RoundedRect", specs[i].color, 32);
    auto* button = o->AddComponent<engine::Button>();
    Panel(Place("Icon", o, {0, 0.5f}, {76, 0}, {72, 72}), specs[i].icon, kText)->raycastTarget = false;
    engine::UIText* label = Label(o, specs[i].label, 56, kText, engine::Alignment::MiddleCenter);
    label->outlineWidth = 2;
    label->outlineColor = Color{0, 0, 0, 0.4f};
    const std::string text = specs[i].label;
    // The count is shared because the handler's own captures are const, and copies of the handler
    // then go on with one count. The label is held as a bare pointer, so the handler must not run
    // after the label is gone.
    auto clicks = std::make_shared<int>(0);
    button->onClick.Add([label, text, clicks] {
      engine::Audio::Instance().PlayOneShot("button");
      // Built from the original text each time, so a second click gives "Play (2)" and not "Play
      // (1) (2)".
      label->text = text + " (" + std::to_string(++*clicks) + ")";
    });
  }

  Object* sound = Place("ToggleSound", root, bottom, {-300, 70}, {72, 72});
  Panel(sound, "RoundedRect", kPanel, 16);
  Object* check = Place("Check", sound, {0.5f, 0.5f}, {0, 0}, {64, 64});
  auto* checkImage = Panel(check, "Check", Color::FromBytes(120, 230, 120));
  checkImage->raycastTarget = false;
  auto* toggle = sound->AddComponent<engine::Toggle>();
  toggle->graphic = checkImage;
  toggle->SetOnWithoutNotify(true);
  Object* soundText = Place("SoundText", root, bottom, {-60, 70}, {380, 72});
  Label(soundText, "Sound", 48, kText, engine::Alignment::MiddleLeft);
  Panel(Place("Music", root, bottom, {360, 70}, {72, 72}), "Music", kText);
}

}  // namespace

void RegisterDemoScene() {
  engine::Scenes::Register(kDemoScene, [] {
    BuildWorld();
    BuildCanvas();
  });
}

}  // namespace player
