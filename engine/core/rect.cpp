/*
 * Converts between anchored layout data and plain rectangles. AnchorRect turns the anchor
 * fractions into an area of the parent; size and pivot position build on that area, and
 * RectInParent combines them into the final rectangle. The setters work backwards, from wanted
 * edges, size or pivot position to the stored fields.
 */
#include "engine/core/rect.h"

#include <algorithm>

namespace engine {

void RectData::SetOffsetMin(Vector2 v) {
  // Read before the fields change, so the opposite corner stays put. With max.x 10, v.x -10 and
  // pivot 0.5, the size delta becomes 20 and the position 0.
  Vector2 max = offsetMax();
  sizeDelta = max - v;
  anchoredPosition = v + Vector2::Scale(sizeDelta, pivot);
}

void RectData::SetOffsetMax(Vector2 v) {
  Vector2 min = offsetMin();
  sizeDelta = v - min;
  anchoredPosition = min + Vector2::Scale(sizeDelta, pivot);
}

UiRect UiRect::Intersection(const UiRect& o) const {
  const float x0 = std::max(x, o.x);
  const float y0 = std::max(y, o.y);
  const float x1 = std::min(xMax(), o.xMax());
  const float y1 = std::min(yMax(), o.yMax());
  // Rectangles that don't overlap give zero size, not a negative one: spans 0 to 10 and 20 to 30
  // give x 20, width 0.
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
  // Anchors 0.25 and 0.75 in a parent 200 wide span 100, so a delta of -20 gives 80.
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

void SetSizeKeepingAnchors(RectData& p, RectAxis axis, float size, const UiRect& parent) {
  const UiRect anchors = AnchorRect(p, parent);
  if (axis == RectAxis::Horizontal) {
    // Inverse of SizeIn; the anchored position is untouched, so the rectangle resizes around its
    // pivot.
    p.sizeDelta.x = size - anchors.width;
  } else {
    p.sizeDelta.y = size - anchors.height;
  }
}

}  // namespace engine
