/*
 * Builds, chains and inverts 2D affine maps, pushes rectangles through them, and works out the
 * scale of a canvas from the screen size. It keeps no state: results depend on the arguments
 * alone.
 */
#include "engine/ui/rect_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::Compose(Vector2 translation, float degrees, Vector2 scale) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  float cs = static_cast<float>(std::cos(radians));
  float sn = static_cast<float>(std::sin(radians));
  // Quarter turns are common in layouts (rotated pieces, arrows); snap the rounding noise so
  // that such rectangles stay exactly axis-aligned.
  if (std::abs(cs) < 1e-6f) cs = 0;
  // At 180 degrees the sine comes out near 1.2e-16. Left as it is, b and c would be tiny but not
  // zero, and IsAxisAligned, which compares with exactly 0, would say false.
  if (std::abs(sn) < 1e-6f) sn = 0;
  Affine2 m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = translation.x;
  m.ty = translation.y;
  return m;
}

Affine2 Affine2::operator*(const Affine2& in) const {
  Affine2 m;
  m.a = a * in.a + c * in.b;
  m.b = b * in.a + d * in.b;
  m.c = a * in.c + c * in.d;
  m.d = b * in.c + d * in.d;
  // The inner translation passes through this map's linear part: scale 2 with tx 10 after an inner
  // tx of 3 gives 2 * 3 + 10 = 16.
  m.tx = a * in.tx + c * in.ty + tx;
  m.ty = b * in.tx + d * in.ty + ty;
  return m;
}

bool Affine2::Inverse(Affine2& out) const {
  const float det = a * d - b * c;
  // A uniform scale below about 1e-6 counts as degenerate; `out` is then left untouched.
  if (std::abs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  // `out` must not be this same map: out.a is written before `a` is read for out.d.
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

void Corners(const UiRect& local, const Affine2& toWorld, Vector2 out[4]) {
  out[0] = toWorld.Apply({local.xMin(), local.yMin()});
  out[1] = toWorld.Apply({local.xMin(), local.yMax()});
  out[2] = toWorld.Apply({local.xMax(), local.yMax()});
  out[3] = toWorld.Apply({local.xMax(), local.yMin()});
}

float CanvasScaleFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  const float rx = screen.x / reference.x;
  const float ry = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // For a screen of 1600x600 and a reference of 800x600, rx is 2 and ry is 1: Expand gives 1,
  // Shrink 2, and match 0.5 gives 2^0.5, about 1.41.
  const float w = std::clamp(match, 0.0f, 1.0f);
  const float logScale = std::log2(rx) * (1 - w) + std::log2(ry) * w;
  return std::exp2(logScale);
}

UiRect Bounds(const UiRect& local, const Affine2& toWorld) {
  Vector2 c[4];
  Corners(local, toWorld, c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
