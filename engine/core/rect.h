// The data and the arithmetic of rectangle layout: where a rectangle lies inside its parent's
// rectangle given its anchors, pivot, anchored position and size delta. Pure functions on
// values; a RectTransform keeps its local position current with them, and the UI module
// builds its corners, hits and layout groups on them.
//
// Conventions: x grows to the right and y grows upwards; anchors and pivot are fractions of
// the parent's and the own rectangle (0,0 is the lower-left corner, 1,1 the upper-right).
// A rectangle in "local" space is given relative to its own pivot, so a rect of 100 x 50 with
// the pivot at its centre spans (-50,-25) to (50,25).
#pragma once

#include "engine/core/math.h"

namespace engine {

// The layout data of a UI rectangle, as a plain value so that layout code can compute with it
// freely. Offsets are the rectangle's corners relative to its anchors:
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
struct RectData {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
  Vector2 offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1, 1} - pivot);
  }
  // Set one corner, keeping the other corner where it is.
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  bool operator==(const RectData&) const = default;
};

// An axis-aligned rectangle: its lower-left corner and its size.
struct UiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Closed on the lower and left edges, open on the upper and right ones, so that two
  // rectangles sharing an edge never both contain a point on it.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  UiRect Intersection(const UiRect& other) const;
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// The rectangle spanned by the anchors inside `parent` (in the parent's local space).
UiRect AnchorRect(const RectData& p, const UiRect& parent);
// The own size inside `parent`.
Vector2 SizeIn(const RectData& p, const UiRect& parent);
// The own rectangle in own local space (relative to the own pivot).
UiRect LocalRect(const RectData& p, const UiRect& parent);
// Where the own pivot lies in the parent's local space.
Vector2 PivotPosition(const RectData& p, const UiRect& parent);
// The own rectangle in the parent's local space.
UiRect RectInParent(const RectData& p, const UiRect& parent);
// The anchored position that puts the own pivot at `pivotPosition` in the parent's space.
Vector2 AnchoredPositionFor(const RectData& p, const UiRect& parent, Vector2 pivotPosition);

// Gives the rectangle this size along one axis inside `parent` without moving its pivot.
void SetSizeKeepingAnchors(RectData& p, RectAxis axis, float size, const UiRect& parent);

}  // namespace engine
