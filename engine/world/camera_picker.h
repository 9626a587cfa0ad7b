// The touch-gesture layer's view of the world: screen points turned into world points by the
// main camera, and the object whose collider is under the finger.
#pragma once

#include <cstdint>

#include "engine/input/touch_gestures.h"
#include "engine/world/collider.h"

namespace engine {

class CameraPicker final : public WorldPicker {
 public:
  // Only colliders on these layers are picked.
  std::uint32_t layerMask = kAllLayers;

  // Through the main camera; without one the screen point is taken as the world point.
  Vector3 ScreenToWorld(Vector2 screen, Vector3 depthFrom) const override;
  // The object of the collider nearest to the camera under the point, or nullptr.
  Object* Pick(Vector2 screen) const override;
};

}  // namespace engine
