// The rest of the rect arithmetic the UI module needs on top of the core's placement maths
// (engine/core/rect.h): 2D affine maps for corners and the screen scaling of canvases. Pure
// functions on values, so every rule can be tested and benchmarked without objects.
#pragma once

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

// A 2D affine map (rotation, scale, translation) from a rectangle's local space into its
// parent's space: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2 Identity() { return {}; }
  // The map that takes (0, 0), (1, 0) and (0, 1) to these three points.
  static Affine2 FromPoints(Vector2 origin, Vector2 xUnit, Vector2 yUnit) {
    return {xUnit.x - origin.x, xUnit.y - origin.y, yUnit.x - origin.x, yUnit.y - origin.y, origin.x, origin.y};
  }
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
// The axis-aligned bounds of `local` mapped by `toWorld`.
UiRect Bounds(const UiRect& local, const Affine2& toWorld);

// The screen-size scaling of a canvas: how many screen pixels one canvas unit covers.
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
// `match` (0..1) weighs width (0) against height (1) in MatchWidthOrHeight mode; the weighing
// is done on the logarithms, so a screen twice as wide and half as high as the reference
// scales by 1 at match 0.5. Expand fits the whole reference inside the screen (the smaller
// ratio), Shrink covers the screen with it (the larger ratio).
float CanvasScaleFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

}  // namespace engine
