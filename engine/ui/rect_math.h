// The arithmetic of rectangle layout: where a rectangle lies inside its parent's rectangle
// given its anchors, pivot, anchored position and size delta, and the conversions between
// those values and the edge offsets. Pure functions on values, so every rule of the layout
// can be tested and benchmarked without objects.
//
// Conventions: x grows to the right and y grows upwards; anchors and pivot are fractions of
// the parent's and the own rectangle (0,0 is the lower-left corner, 1,1 the upper-right). The
// placement values themselves are the core's RectData.
// A rectangle in "local" space is given relative to its own pivot, so a rect of 100 x 50 with
// the pivot at its centre spans (-50,-25) to (50,25).
#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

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
void SetSizeWithCurrentAnchors(RectData& p, RectAxis axis, float size, const UiRect& parent);

// A 2D affine map (rotation, scale, translation) from a rectangle's local space into its
// parent's space: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 Identity() { return {}; }
  // Scale, then rotate by `degrees` counter-clockwise about z, then translate.
  static Affine2 Compose(Vector2 translation, float degrees, Vector2 scale);
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after `inner` (inner first).
  Affine2 operator*(const Affine2& inner) const;
  // The inverse map; a degenerate map (zero scale) has none and gives false.
  bool Inverse(Affine2& out) const;
  bool IsAxisAligned() const { return b == 0 && c == 0; }
};

// The four corners of `local` mapped by `toWorld`, in the order bottom-left, top-left,
// top-right, bottom-right.
void Corners(const UiRect& local, const Affine2& toWorld, Vector2 out[4]);

// The screen-size scaling of a canvas: how many screen pixels one canvas unit covers.
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
// `match` (0..1) weighs width (0) against height (1) in MatchWidthOrHeight mode; the weighing
// is done on the logarithms, so a screen twice as wide and half as high as the reference
// scales by 1 at match 0.5. Expand fits the whole reference inside the screen (the smaller
// ratio), Shrink covers the screen with it (the larger ratio).
float CanvasScaleFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

}  // namespace engine
