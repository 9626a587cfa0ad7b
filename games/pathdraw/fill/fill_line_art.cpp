#include "games/pathdraw/fill/fill_line_art.h"

#include <functional>
#include <vector>

#include "engine/render/sprites.h"

namespace FillLineArt {

namespace {

using engine::Color;
using engine::PictureCanvas;
using engine::Point2;
using fill::PieceKind;

constexpr PieceKind kKinds[] = {PieceKind::One, PieceKind::Start, PieceKind::Middle, PieceKind::Angle, PieceKind::End};

const Color kStyleColours[kStyleCount] = {Color::FromBytes(255, 150, 40), Color::FromBytes(60, 178, 104),
                                          Color::FromBytes(86, 140, 240)};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// How one picture is coloured: the line's body, its inner stripe or bead, and how much wider
// than the style's own the body is drawn (the animation's flash).
struct Look {
  Color body;
  Color inner;
  float widen = 1;
};

// The centre line of a piece, in picture pixels (y down): in from the left, and for a turn out
// through the top. Ends outside the picture are cut by its edge, so neighbours join seamlessly.
std::vector<Point2> Spine(const PictureCanvas& c, PieceKind kind) {
  const float u = c.Unit();
  const Point2 centre = c.Center();
  const Point2 left{-0.1f * u, centre.y};
  switch (kind) {
    case PieceKind::One: return {centre};
    case PieceKind::Start:
    case PieceKind::End: return {left, centre};
    case PieceKind::Middle: return {left, {1.1f * u, centre.y}};
    case PieceKind::Angle: return {left, centre, {centre.x, -0.1f * u}};
  }
  return {centre};
}

void Band(PictureCanvas& c, const std::vector<Point2>& spine, float width, Color colour) {
  if (spine.size() == 1) {
    c.FillCircle(spine[0], width / 2, colour);
  } else {
    c.StrokePolyline(spine, width, colour);
  }
}

void Paint(PictureCanvas& c, int style, PieceKind kind, const Look& look) {
  const float u = c.Unit();
  const std::vector<Point2> spine = Spine(c, kind);
  const bool marked = kind == PieceKind::One || kind == PieceKind::Start;
  switch (style) {
    case 0:  // a flat ribbon; the start shows a white eye
      Band(c, spine, u * 0.46f * look.widen, look.body);
      if (marked) {
        c.FillCircle(c.Center(), u * 0.3f * look.widen, look.body);
        c.FillCircle(c.Center(), u * 0.12f, look.inner);
      }
      break;
    case 1:  // a tube: a wide body with a light stripe down its middle
      Band(c, spine, u * 0.5f * look.widen, look.body);
      if (marked) c.FillCircle(c.Center(), u * 0.3f * look.widen, look.body);
      Band(c, spine, u * 0.18f, look.inner);
      if (marked) c.FillCircle(c.Center(), u * 0.12f, look.inner);
      break;
    default:  // beads on a thin thread, one bead per cell
      Band(c, spine, u * 0.16f * look.widen, look.body);
      c.FillCircle(c.Center(), u * (marked ? 0.3f : 0.22f) * look.widen, look.body);
      c.FillCircle(c.Center(), u * (marked ? 0.12f : 0.08f), look.inner);
      break;
  }
}

// The animation set's frames: a white flash, the style lightened with a white core, then the
// style's own look.
Look AnimaLook(int style, int frame) {
  const Color body = kStyleColours[style];
  switch (frame) {
    case 0: return {Color::White(), Mix(body, Color::White(), 0.5f), 1.3f};
    case 1: return {Mix(body, Color::White(), 0.45f), Color::White(), 1.15f};
    default: return {body, Color::White(), 1.0f};
  }
}

Look PieceLook(int style) {
  const Color body = kStyleColours[style];
  return {body, style == 1 ? Mix(body, Color::White(), 0.55f) : Color::White(), 1.0f};
}

void Add(std::string name, std::function<void(PictureCanvas&)> paint) {
  engine::SpriteInfo info;
  info.width = 100;
  info.height = 100;
  info.paint = std::move(paint);
  engine::SpriteRegistry::Instance().Register(std::move(name), std::move(info));
}

}  // namespace

std::string PieceSprite(int style, PieceKind kind) {
  return "FillLine" + std::to_string(style) + "/" + fill::PieceName(kind);
}

std::string AnimaSprite(int style, PieceKind kind, int frame) {
  return "FillLineAnima" + std::to_string(style) + "/" + fill::PieceName(kind) + "/" + std::to_string(frame);
}

Color StyleColour(int style) { return kStyleColours[((style % kStyleCount) + kStyleCount) % kStyleCount]; }

void Register() {
  for (int style = 0; style < kStyleCount; ++style) {
    for (PieceKind kind : kKinds) {
      Add(PieceSprite(style, kind), [style, kind](PictureCanvas& c) { Paint(c, style, kind, PieceLook(style)); });
      for (int frame = 0; frame < kAnimaFrames; ++frame)
        Add(AnimaSprite(style, kind, frame),
            [style, kind, frame](PictureCanvas& c) { Paint(c, style, kind, AnimaLook(style, frame)); });
    }
  }
}

}  // namespace FillLineArt
