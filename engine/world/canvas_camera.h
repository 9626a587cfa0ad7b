// Lets a world camera serve as the camera of screen-space-camera canvases.
#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace engine {

// Reads through a handle: once the camera is destroyed, canvases map units straight onto
// pixels again (the conversions become the identity) instead of reading freed memory.
class WorldCanvasCamera final : public CanvasCamera {
 public:
  explicit WorldCanvasCamera(WorldCamera& camera) : camera_(&camera) {}
  static std::shared_ptr<CanvasCamera> For(WorldCamera& camera) {
    return std::make_shared<WorldCanvasCamera>(camera);
  }

  Vector3 ScreenToWorld(Vector2 screen, float depth) const override;
  Vector2 WorldToScreen(Vector3 world) const override;
  float WorldUnitsPerPixel() const override;
  float Depth() const override;
  std::uint32_t CullingMask() const override;

 private:
  Handle<WorldCamera> camera_;
};

}  // namespace engine
