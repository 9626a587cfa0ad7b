#include "engine/ui/rect_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

UiRect UiRect::Intersection(const UiRect& o) const {
  const float x0 = std::max(x, o.x);
  const float y0 = std::max(y, o.y);
  const float x1 = std::min(xMax(), o.xMax());
  const float y1 = std::min(yMax(), o.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiRect AnchorRect(const RectData& p, const UiRect& parent) {
  const float x0 = parent.x + parent.width * p.anchorMin.x;
  const float y0 = parent.y + parent.height * p.anchorMin.y;
  const float x1 = parent.x + parent.width * p.anchorMax.x;
  const float y1 = parent.y + parent.height * p.anchorMax.y;
  return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 SizeIn(const RectData& p, const UiRect& parent) {
  const UiRect anchors = AnchorRect(p, parent);
  return {anchors.width + p.sizeDelta.x, anchors.height + p.sizeDelta.y};
}

UiRect LocalRect(const RectData& p, const UiRect& parent) {
  const Vector2 size = SizeIn(p, parent);
  return {-p.pivot.x * size.x, -p.pivot.y * size.y, size.x, size.y};
}

Vector2 PivotPosition(const RectData& p, const UiRect& parent) {
  const UiRect anchors = AnchorRect(p, parent);
  return {anchors.x + anchors.width * p.pivot.x + p.anchoredPosition.x,
          anchors.y + anchors.height * p.pivot.y + p.anchoredPosition.y};
}

UiRect RectInParent(const RectData& p, const UiRect& parent) {
  const UiRect local = LocalRect(p, parent);
  const Vector2 at = PivotPosition(p, parent);
  return {local.x + at.x, local.y + at.y, local.width, local.height};
}

Vector2 AnchoredPositionFor(const RectData& p, const UiRect& parent, Vector2 pivotPosition) {
  const UiRect anchors = AnchorRect(p, parent);
  return {pivotPosition.x - (anchors.x + anchors.width * p.pivot.x),
          pivotPosition.y - (anchors.y + anchors.height * p.pivot.y)};
}

void SetSizeWithCurrentAnchors(RectData& p, RectAxis axis, float size, const UiRect& parent) {
  const UiRect anchors = AnchorRect(p, parent);
  if (axis == RectAxis::Horizontal) {
    p.sizeDelta.x = size - anchors.width;
  } else {
    p.sizeDelta.y = size - anchors.height;
  }
}

Affine2 Affine2::Compose(Vector2 translation, float degrees, Vector2 scale) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  float cs = static_cast<float>(std::cos(radians));
  float sn = static_cast<float>(std::sin(radians));
  // Quarter turns are common in layouts (rotated pieces, arrows); snap the rounding noise so
  // that such rectangles stay exactly axis-aligned.
  if (std::abs(cs) < 1e-6f) cs = 0;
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
  m.tx = a * in.tx + c * in.ty + tx;
  m.ty = b * in.tx + d * in.ty + ty;
  return m;
}

bool Affine2::Inverse(Affine2& out) const {
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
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
  const float w = std::clamp(match, 0.0f, 1.0f);
  const float logScale = std::log2(rx) * (1 - w) + std::log2(ry) * w;
  return std::exp2(logScale);
}

}  // namespace engine
