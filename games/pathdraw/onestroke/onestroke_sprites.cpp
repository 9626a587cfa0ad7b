/*
 * Paints the board's pictures with code and registers each under its name constant, so users refer
 * to a picture by that string alone. The paint functions measure in fractions of the canvas, which
 * lets the same drawing fit another pixel size. Shapes are laid over each other in call order, so
 * the order of the fills inside a function is part of the picture.
 */
#include "games/pathdraw/onestroke/onestroke_sprites.h"

#include <cmath>

#include "engine/render/sprites.h"

namespace OneStrokeSprites {

using engine::Color;
using engine::PictureCanvas;

Color Background() { return Color::FromBytes(40, 46, 62); }
Color White() { return Color{1, 1, 1, 1}; }
Color Green() { return Color{0.243137f, 0.81176f, 0.8784314f, 1}; }
Color Purple() { return Color{0.6902f, 0.29804f, 0.89804f, 1}; }

namespace {

// Same bytes as Background(), so the ink discs inside the nodes look like holes through to the
// board.
const Color kInk = Color::FromBytes(40, 46, 62);
const Color kWormHoleColour = Color::FromBytes(255, 168, 40);

// Registers a square picture. The paint function is moved into the registry's entry; the ones
// passed below capture nothing, so they depend on no local of Register.
void Add(const char* name, int size, std::function<void(PictureCanvas&)> paint) {
  engine::SpriteInfo info;
  info.width = size;
  info.height = size;
  info.paint = std::move(paint);
  engine::SpriteRegistry::Instance().Register(name, std::move(info));
}

}  // namespace

void Register() {
  // Node pictures are 100 pixels wide at scale 1, as the board's layout expects.
  Add(kNormal, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.36f, White());
    c.FillCircle(c.Center(), u * 0.14f, kInk);
  });
  Add(kNormalStart, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.42f, Green());
    c.FillCircle(c.Center(), u * 0.2f, White());
  });
  Add(kWormHole, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    // The ink disc covers all but a rim of 0.44 - 0.32 = 0.12 units; painted the other way round,
    // the orange disc would hide it.
    c.FillCircle(c.Center(), u * 0.44f, kWormHoleColour);
    c.FillCircle(c.Center(), u * 0.32f, kInk);
    c.Ring(c.Center(), u * 0.2f, u * 0.06f, kWormHoleColour);
    c.FillCircle(c.Center(), u * 0.07f, kWormHoleColour);
  });
  Add(kTrigger, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.42f, Purple());
    // Two arrow heads chasing each other round the node: it turns arrows.
    c.Arc(c.Center(), u * 0.22f, u * 0.07f, 200, 120, White());
    c.Arc(c.Center(), u * 0.22f, u * 0.07f, 20, 120, White());
    const float r = u * 0.22f;
    for (float degrees : {320.f, 140.f}) {
      const float a = degrees * 3.14159265f / 180;
      const engine::Point2 tip{c.Center().x + r * std::cos(a), c.Center().y + r * std::sin(a)};
      // The tangent, a quarter turn ahead of the radius in the sweep's direction. The head reaches
      // 0.1 units along it from the arc's end, and its base spans 0.09 units to either side along
      // the radius.
      const float t = a + 3.14159265f / 2;
      c.FillPolygon({{tip.x + std::cos(t) * u * 0.1f, tip.y + std::sin(t) * u * 0.1f},
                     {tip.x + std::cos(a) * u * 0.09f, tip.y + std::sin(a) * u * 0.09f},
                     {tip.x - std::cos(a) * u * 0.09f, tip.y - std::sin(a) * u * 0.09f}},
                    White());
    }
  });
  Add(kTriggerStart, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.46f, Green());
    c.FillCircle(c.Center(), u * 0.38f, Purple());
    c.FillCircle(c.Center(), u * 0.16f, White());
  });
  Add(kPulse, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.Ring(c.Center(), u * 0.4f, u * 0.05f, White());
  });
  Add(kUnselected, 100, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.Ring(c.Center(), u * 0.34f, u * 0.05f, Color::FromBytes(120, 128, 150));
  });
  // The arrow points right; its tip at the right edge.
  Add(kArrow, 64, [](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Painted white so that the image showing it can tint it, as the purple trigger arrows do. The
    // fourth point is the notch in the tail: on 64 pixels the tip lies at x 60.8 and the notch at
    // 22.4.
    c.FillPolygon({{w * 0.1f, h * 0.1f}, {w * 0.95f, h * 0.5f}, {w * 0.1f, h * 0.9f}, {w * 0.35f, h * 0.5f}}, White());
  });
  Add(kHand, 64, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.45f, Color{1, 1, 1, 0.45f});
    c.Ring(c.Center(), u * 0.45f, u * 0.05f, White());
  });
  Add(kHandPressed, 64, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.36f, Color{1, 1, 1, 0.6f});
    c.Ring(c.Center(), u * 0.46f, u * 0.07f, White());
  });
  Add(kFinger, 64, [](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillCircle(c.Center(), u * 0.45f, Color{1, 1, 1, 0.35f});
    c.FillCircle(c.Center(), u * 0.22f, White());
  });
}

}  // namespace OneStrokeSprites
