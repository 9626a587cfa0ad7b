/*
 * Answers gesture questions through the main camera, which is looked up anew on each call and so
 * may change between calls.
 */
#include "engine/world/camera_picker.h"

#include "engine/core/transform.h"
#include "engine/world/camera.h"

namespace engine {

Vector3 CameraPicker::ScreenToWorld(Vector2 screen, Vector3 depthFrom) const {
  const WorldCamera* camera = WorldCamera::Main();
  if (camera == nullptr) return {screen.x, screen.y, depthFrom.z};
  // Depth is relative to the camera: with the camera at z -10 and depthFrom.z 2 it is 12, and the
  // conversion adds -10 back to give 2.
  return camera->ScreenToWorld(screen, depthFrom.z - camera->transform().position().z);
}

Object* CameraPicker::Pick(Vector2 screen) const {
  const WorldCamera* camera = WorldCamera::Main();
  if (camera == nullptr) return nullptr;
  Collider* hit = WorldQuery::At(camera->ScreenToWorld(screen, 0).xy(), layerMask);
  return hit ? &hit->object() : nullptr;
}

}  // namespace engine
