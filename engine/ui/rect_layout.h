// Rect layout on objects: the rectangle of a UI object inside its parent's, its corners in
// world space and on the screen, and screen points brought into its plane.
//
// The rect transform keeps its local position and rect data in step at every change (see
// engine/core/transform.h), so everything here reads the current placement. A root canvas is
// placed from the screen by the UI system; reading a rect under it here places it first.
//
// World space is the canvas's: screen pixels (y up, origin at the lower-left corner) for an
// overlay canvas, and the camera's world for a screen-space-camera canvas.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/rect_math.h"

namespace engine {

class Object;
class RectTransform;
class Canvas;

// The rectangle in the object's own local space (relative to its pivot).
UiRect GetRect(const RectTransform& rt);
// The parent's rectangle in the parent's local space (an empty rect at the origin without a
// UI parent).
UiRect ParentRect(const RectTransform& rt);

// A root canvas is placed by the UI system from the screen, not by its rect data: in every
// layout phase and, so that a canvas made in this frame reads right at once, by this call,
// which every read below makes first. Places the root canvas above `rt`, if any.
void PlaceRootCanvasAbove(const RectTransform& rt);

// Width or height set with the current anchors, keeping the pivot in place.
void SetSizeKeepingAnchors(RectTransform& rt, RectAxis axis, float size);
void SetWidth(RectTransform& rt, float width);
void SetHeight(RectTransform& rt, float height);

// Bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> WorldCorners(RectTransform& rt);
// The same on the screen (pixels, y up).
std::array<Vector2, 4> GetScreenCorners(RectTransform& rt);
// The map from the object's local rect space to screen pixels (y up).
Affine2 LocalToScreen(RectTransform& rt);
// The centre of the rectangle on the screen.
Vector2 ScreenCenter(RectTransform& rt);

// The point of the rectangle's plane under a screen point, in the object's local space;
// nothing when the rectangle is degenerate (zero scale).
std::optional<Vector2> ScreenToLocalPoint(RectTransform& rt, Vector2 screen);
bool ContainsScreenPoint(RectTransform& rt, Vector2 screen);

// The canvas an object draws on (the nearest on it or above), or nullptr.
Canvas* CanvasOf(const Object& object);

}  // namespace engine
