#include "player/demo_scene.h"

#include <cmath>
#include <string>

#include "engine/core/game_time.h"
#include "engine/input/input.h"

namespace player {
namespace {

using engine::Color;
using engine::HAlign;
using engine::RectF;
using engine::VAlign;

const Color kBackground = Color::FromBytes(28, 32, 48);
const Color kPanel = Color::FromBytes(44, 52, 78);
const Color kText = Color::FromBytes(240, 242, 248);

}  // namespace

DemoScene::DemoScene(engine::Runtime& runtime, engine::DrawList& list, int width, int height)
    : runtime_(runtime),
      list_(list),
      width_(static_cast<float>(width)),
      height_(static_cast<float>(height)) {
  hook_ = runtime.AddHook(engine::FramePhase::Draw, "demo.draw", [this] { Draw(); });
}

DemoScene::~DemoScene() { runtime_.RemoveHook(hook_); }

void DemoScene::Draw() {
  engine::DrawList& l = list_;
  // Everything is laid out on a 540 x 960 portrait page and scaled to the screen, centred.
  const float s = std::min(width_ / 540.0f, height_ / 960.0f);
  const float ox = (width_ - 540.0f * s) * 0.5f;
  const float oy = (height_ - 960.0f * s) * 0.5f;
  auto R = [&](float x, float y, float w, float h) { return RectF{ox + x * s, oy + y * s, w * s, h * s}; };
  const float t = engine::Time::time();

  l.SetClearColor(kBackground);
  l.SetSortKey({0, 0});

  // The world: a board of pipe tiles with a gear turning over it.
  const RectF board = R(70, 300, 400, 400);
  l.FillRect(board, Color::FromBytes(20, 24, 36), 18 * s);
  const char* tiles[] = {"PipeCorner", "PipeStraight", "PipeTee", "PipeCross", "PipeEnd"};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const int i = row * 4 + col;
      engine::SpriteCommand tile;
      tile.sprite = tiles[i % 5];
      tile.rect = R(80 + col * 96.0f, 310 + row * 96.0f, 92, 92);
      tile.rotation = 90.0f * static_cast<float>((i * 7) % 4);
      tile.color = i % 3 == 0 ? Color::FromBytes(90, 200, 255) : Color::FromBytes(110, 120, 150);
      l.Add(tile);
    }
  }
  engine::LineCommand path;
  path.points = {{board.x + 30 * s, board.Bottom() - 30 * s},
                 {board.x + 140 * s, board.Bottom() - 150 * s},
                 {board.x + 260 * s, board.Bottom() - 90 * s},
                 {board.Right() - 30 * s, board.y + 40 * s}};
  path.widths = {8 * s};
  path.colors = {Color::FromBytes(255, 90, 120), Color::FromBytes(255, 200, 80),
                 Color::FromBytes(120, 230, 120), Color::FromBytes(90, 200, 255)};
  l.Add(path);
  engine::SpriteCommand gear;
  gear.sprite = "Gear";
  gear.rect = R(215, 445, 110, 110);
  gear.rotation = t * 45.0f;
  gear.color = Color::FromBytes(255, 210, 90);
  l.Add(gear);

  // The canvas, over the world.
  l.SetSortKey({1000, 0});
  l.FillRect(R(0, 0, 540, 120), kPanel);
  l.DrawText("Cogmere", R(24, 0, 300, 120), 44 * s, kText, HAlign::Left, VAlign::Middle);
  l.FillRect(R(350, 36, 170, 48), Color::FromBytes(20, 24, 36), 24 * s);
  l.DrawSprite("Coin", R(356, 40, 40, 40));
  l.DrawText("1,250", R(400, 36, 110, 48), 28 * s, Color::FromBytes(255, 214, 90), HAlign::Center,
             VAlign::Middle);

  engine::TextCommand subtitle;
  subtitle.text = "Logic puzzles \u00B7 \u903B\u8F91\u8C1C\u9898 \u00B7 \u0413\u043E\u043B\u043E\u0432\u043E\u043B\u043E\u043C\u043A\u0438";
  subtitle.rect = R(20, 140, 500, 50);
  subtitle.size = 22 * s;
  subtitle.color = kText;
  subtitle.hAlign = HAlign::Center;
  subtitle.vAlign = VAlign::Middle;
  l.Add(subtitle);

  // The level progress bar.
  l.FillRect(R(70, 210, 400, 60), kPanel, 14 * s);
  engine::SpriteCommand bar;
  bar.sprite = "RoundedRect";
  bar.rect = R(80, 248, 380, 14);
  bar.type = engine::ImageType::Sliced;
  bar.border = {7 * s, 7 * s, 7 * s, 7 * s};
  bar.color = Color::FromBytes(20, 24, 36);
  l.Add(bar);
  bar.rect = R(80, 248, 380 * 0.65f, 14);
  bar.color = Color::FromBytes(120, 230, 120);
  l.Add(bar);
  engine::TextCommand level;
  level.text = "Level 7  <color=#78E678>65%</color>";
  level.richText = true;
  level.rect = R(84, 212, 380, 34);
  level.size = 22 * s;
  level.color = kText;
  level.vAlign = VAlign::Middle;
  l.Add(level);

  // Buttons: the first lights up under a pressed pointer.
  struct Button {
    const char* label;
    const char* icon;
    Color color;
  };
  const Button buttons[] = {{"Play", "Play", Color::FromBytes(70, 180, 110)},
                            {"Daily challenge", "Star", Color::FromBytes(235, 140, 60)},
                            {"Settings", "Gear", Color::FromBytes(100, 110, 140)}};
  const bool pressed = engine::Input::Instance().IsButtonHeld(engine::MouseButton::Left);
  for (int i = 0; i < 3; ++i) {
    const RectF rect = R(70, 718 + i * 66.0f, 400, 56);
    Color color = buttons[i].color;
    if (i == 0 && pressed) color = engine::Lerp(color, Color::White(), 0.3f);
    engine::RectCommand shadow{R(70, 722 + i * 66.0f, 400, 56), Color{0, 0, 0, 0.35f}, 16 * s};
    l.Add(shadow);
    l.FillRect(rect, color, 16 * s);
    l.DrawSprite(buttons[i].icon, R(90, 727 + i * 66.0f, 38, 38), kText);
    engine::TextCommand label;
    label.text = buttons[i].label;
    label.rect = rect;
    label.size = 28 * s;
    label.color = kText;
    label.hAlign = HAlign::Center;
    label.vAlign = VAlign::Middle;
    label.outlineWidth = 1;
    label.outlineColor = Color{0, 0, 0, 0.4f};
    l.Add(label);
  }

  // A toggle with its check mark.
  l.FillRect(R(70, 914, 36, 36), kPanel, 8 * s);
  l.DrawSprite("Check", R(72, 916, 32, 32), Color::FromBytes(120, 230, 120));
  l.DrawText("Sound", R(116, 914, 200, 36), 24 * s, kText, HAlign::Left, VAlign::Middle);
  l.DrawSprite("Music", R(434, 914, 36, 36), kText);
}

}  // namespace player
