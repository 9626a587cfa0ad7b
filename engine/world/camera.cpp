/*
 * Keeps the list of enabled cameras and converts points between world units, viewport fractions
 * and screen pixels. Enabling a camera puts it in the list, disabling or destroying it takes it
 * out, and the main camera is picked from a filtered, sorted copy. Screen conversions run through
 * viewport fractions in both directions. The shared screen size is read at each call, so a resize
 * shows in the next conversion.
 */
#include "engine/world/camera.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {
namespace {

// The pointers are not owned. The static inside the function is built on first use, whatever order
// other static objects start in.
std::vector<WorldCamera*>& Cameras() {
  static std::vector<WorldCamera*> cameras;
  return cameras;
}
Vector2 g_screen{1080, 1920};
std::uint64_t g_enableCounter = 0;

}  // namespace

void WorldCamera::SetScreenSize(Vector2 pixels) {
  // At least one pixel each way, so a window reported as 0 x 0 still gives a full viewport a
  // positive height to divide by.
  g_screen = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)};
}

Vector2 WorldCamera::ScreenSize() { return g_screen; }

void WorldCamera::OnEnable() {
  // A fresh number on each enable puts a re-enabled camera after the others of equal depth.
  enableOrder_ = ++g_enableCounter;
  auto& all = Cameras();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void WorldCamera::OnDisable() {
  auto& all = Cameras();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Takes the pointer out even if the camera was never disabled, so that the list holds no dead
// camera.
WorldCamera::~WorldCamera() { OnDisable(); }

std::vector<WorldCamera*> WorldCamera::AllCameras() {
  std::vector<WorldCamera*> cameras;
  for (WorldCamera* c : Cameras()) {
    if (c->IsActiveAndEnabled() && !c->IsDestroyPending()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const WorldCamera* a, const WorldCamera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->enableOrder_ < b->enableOrder_;
  });
  return cameras;
}

WorldCamera* WorldCamera::Main() {
  const auto cameras = AllCameras();
  for (WorldCamera* c : cameras) {
    if (c->isMain) return c;
  }
  // The list is sorted by rising depth, so its front is the lowest.
  return cameras.empty() ? nullptr : cameras.front();
}

PixelRect WorldCamera::pixelRect() const {
  const Vector2 s = g_screen;
  return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

float WorldCamera::aspect() const {
  const PixelRect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float WorldCamera::WorldUnitsPerPixel() const {
  const PixelRect r = pixelRect();
  // With halfViewHeight 5 and a viewport 1920 pixels high this is 10 / 1920, about 0.0052 units.
  return r.height > 0 ? 2.0f * halfViewHeight / r.height : 0.0f;
}

Vector3 WorldCamera::WorldToViewport(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float halfHeight = halfViewHeight;
  const float halfWidth = halfViewHeight * aspect();
  // Only the camera's position counts here, not its rotation. At aspect 0.5625 and halfViewHeight
  // 5 the half width is 2.8125, so a point 1.40625 to the right of the eye lands at 0.5 + 1.40625
  // / 5.625 = 0.75.
  return {halfWidth > 0 ? 0.5f + (world.x - eye.x) / (2 * halfWidth) : 0.5f,
          halfHeight > 0 ? 0.5f + (world.y - eye.y) / (2 * halfHeight) : 0.5f, world.z - eye.z};
}

Vector3 WorldCamera::ViewportToWorld(Vector3 v) const {
  const Vector3 eye = transform().position();
  const float halfHeight = halfViewHeight;
  const float halfWidth = halfViewHeight * aspect();
  return {eye.x + (v.x - 0.5f) * 2 * halfWidth, eye.y + (v.y - 0.5f) * 2 * halfHeight, eye.z + v.z};
}

Vector3 WorldCamera::WorldToScreen(Vector3 world) const {
  const Vector3 v = WorldToViewport(world);
  const PixelRect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 WorldCamera::ScreenToWorld(Vector3 screen) const {
  const PixelRect r = pixelRect();
  const Vector3 v{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f,
                  r.height > 0 ? (screen.y - r.y) / r.height : 0.5f, screen.z};
  return ViewportToWorld(v);
}

}  // namespace engine
