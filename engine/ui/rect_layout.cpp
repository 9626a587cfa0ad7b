/*
 * Finds where a UI object's rectangle lies in world space and on the screen, and takes screen
 * points back into its local space. The screen queries build on LocalToScreen, which places the
 * root canvas, then reduces the object's world matrix and the canvas camera to one 2D map. Points
 * go forward through that map and come back through its inverse. These queries read the rectangle
 * itself after the placement, because placing the canvas can change what is read below it.
 */
#include "engine/ui/rect_layout.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

void PlaceRootCanvasAbove(const RectTransform& rt) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return;
  Canvas* root = nullptr;
  // Keeps overwriting `root` on the way up, so the topmost enabled canvas wins, where CanvasOf
  // stops at the nearest. The walk ends at the first ancestor without a rect transform; a canvas
  // above that gap is not found.
  for (Object* o = &rt.object(); o != nullptr && o->rectTransform() != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
  }
  if (root != nullptr) ui->PlaceRootCanvas(*root);
}

UiRect ParentRect(const RectTransform& rt) { return rt.ParentRect(); }

UiRect GetRect(const RectTransform& rt) { return rt.rect(); }

void SetSizeKeepingAnchors(RectTransform& rt, RectAxis axis, float size) {
  RectData data = rt.data();
  // Works on a copy of the rect data and writes back the size delta alone.
  SetSizeKeepingAnchors(data, axis, size, ParentRect(rt));
  rt.SetSizeDelta(data.sizeDelta);
}

void SetWidth(RectTransform& rt, float width) {
  SetSizeKeepingAnchors(rt, RectAxis::Horizontal, width);
}

void SetHeight(RectTransform& rt, float height) {
  SetSizeKeepingAnchors(rt, RectAxis::Vertical, height);
}

std::array<Vector3, 4> WorldCorners(RectTransform& rt) {
  PlaceRootCanvasAbove(rt);
  const UiRect r = GetRect(rt);
  const Matrix4x4 m = rt.localToWorldMatrix();
  return {m.ApplyToPoint({r.xMin(), r.yMin(), 0}), m.ApplyToPoint({r.xMin(), r.yMax(), 0}),
          m.ApplyToPoint({r.xMax(), r.yMax(), 0}), m.ApplyToPoint({r.xMax(), r.yMin(), 0})};
}

Affine2 LocalToScreen(RectTransform& rt) {
  PlaceRootCanvasAbove(rt);
  const Matrix4x4 m = rt.localToWorldMatrix();
  Canvas* canvas = CanvasOf(rt.object());
  CanvasCamera* camera = canvas ? canvas->cameraInUse() : nullptr;
  auto toScreen = [&](Vector3 local) {
    const Vector3 world = m.ApplyToPoint(local);
    return camera ? camera->WorldToScreen(world) : Vector2{world.x, world.y};
  };
  // Every map on the way is affine in x and y (orthographic cameras), so three points
  // determine it.
  return Affine2::FromPoints(toScreen({0, 0, 0}), toScreen({1, 0, 0}), toScreen({0, 1, 0}));
}

std::array<Vector2, 4> GetScreenCorners(RectTransform& rt) {
  const Affine2 m = LocalToScreen(rt);
  std::array<Vector2, 4> out;
  Corners(GetRect(rt), m, out.data());
  return out;
}

Vector2 ScreenCenter(RectTransform& rt) { return LocalToScreen(rt).Apply(GetRect(rt).center()); }

std::optional<Vector2> ScreenToLocalPoint(RectTransform& rt, Vector2 screen) {
  Affine2 inverse;
  // A rectangle flattened by a zero scale has no inverse, so ContainsScreenPoint reports false for
  // it.
  if (!LocalToScreen(rt).Inverse(inverse)) return std::nullopt;
  return inverse.Apply(screen);
}

bool ContainsScreenPoint(RectTransform& rt, Vector2 screen) {
  const std::optional<Vector2> local = ScreenToLocalPoint(rt, screen);
  return local && GetRect(rt).Contains(*local);
}

Canvas* CanvasOf(const Object& object) {
  for (const Object* o = &object; o != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace engine
