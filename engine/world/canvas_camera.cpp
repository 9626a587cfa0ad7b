/*
 * Forwards each canvas request to a world camera, fetched through the handle every time because
 * the camera may be gone since the last call. Without it, each method returns a fixed fallback.
 */
#include "engine/world/canvas_camera.h"

namespace engine {

Vector3 WorldCanvasCamera::ScreenToWorld(Vector2 screen, float depth) const {
  if (const WorldCamera* c = camera_.Get()) return c->ScreenToWorld(screen, depth);
  return {screen.x, screen.y, depth};
}

Vector2 WorldCanvasCamera::WorldToScreen(Vector3 world) const {
  if (const WorldCamera* c = camera_.Get()) return c->WorldToScreen(world).xy();
  return world.xy();
}

float WorldCanvasCamera::WorldUnitsPerPixel() const {
  const WorldCamera* c = camera_.Get();
  // One unit per pixel agrees with the identity conversions above.
  return c ? c->WorldUnitsPerPixel() : 1.0f;
}

float WorldCanvasCamera::Depth() const {
  const WorldCamera* c = camera_.Get();
  return c ? c->depth : 0.0f;
}

std::uint32_t WorldCanvasCamera::CullingMask() const {
  const WorldCamera* c = camera_.Get();
  // Without a camera the base class decides the mask.
  return c ? c->cullingMask : CanvasCamera::CullingMask();
}

}  // namespace engine
