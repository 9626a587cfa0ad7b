// The world's part of the frame: in the draw phase every enabled camera, in depth order,
// clears its viewport and emits the renderers it sees into the frame's draw list.
//
// Draw keys are shared with the UI's screen-space-camera canvases: a renderer seen by a camera
// of depth d on sorting layer s with order o gets the key (kCameraLayerBase + d * 100 +
// rank(s), o), as such a canvas does, so world and camera-space UI interleave by sorting layer
// and order; equal keys draw the world first, and overlay canvases always draw above.
//
// One WorldSystem lives beside the Runtime (the program, and tests that draw). It installs its
// draw hook on creation and removes it when destroyed. It also owns the screen size the
// cameras map onto, and gives the input test driver the screen point of a world object (the
// middle of its collider, else of what it draws, else its position, through the main camera),
// and the touch-gesture layer its world picker (see camera_picker.h).
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace engine {

class CameraPicker;
class WorldCamera;
class WorldRenderer;

class WorldSystem {
 public:
  explicit WorldSystem(Runtime& runtime, Vector2 screenSize = {1080, 1920});
  ~WorldSystem();
  WorldSystem(const WorldSystem&) = delete;
  WorldSystem& operator=(const WorldSystem&) = delete;

  static WorldSystem* Current();

  Vector2 screenSize() const;
  void SetScreenSize(Vector2 pixels);

  // The list the draw hook appends to each frame; nullptr: the hook draws nothing.
  void SetDrawTarget(DrawList* list) { target_ = list; }
  DrawList* drawTarget() const { return target_; }

  // Appends every camera's view of the world.
  void Draw(DrawList& list);
  // Appends one camera's view (its background and its renderers).
  static void DrawCamera(DrawList& list, const WorldCamera& camera);

  static SortKey KeyFor(const WorldCamera& camera, const WorldRenderer& renderer);

  // The picker given to the touch-gesture layer (its layer mask can be narrowed).
  CameraPicker& picker() { return *picker_; }

  // The draw hook runs before the UI's, so that equal keys put the world underneath.
  static constexpr int kDrawHookOrder = -10;

 private:
  Runtime* runtime_;
  DrawList* target_ = nullptr;
  HookToken drawHook_ = 0;
  std::shared_ptr<CameraPicker> picker_;
};

}  // namespace engine
