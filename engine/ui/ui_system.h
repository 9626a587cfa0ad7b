// The UI system: settles layouts before drawing, emits every canvas's widgets into the
// frame's draw list, and hits widgets for the event system.
//
// One UiSystem lives beside the Runtime (the program and every UI test make one). It installs
// its frame hooks (layout, draw) and registers its hit source with the event system on
// creation and removes them when destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class Graphic;
class Object;

class UiSystem : public PointerHitSource {
 public:
  explicit UiSystem(Runtime& runtime, Vector2 screenSize = {1080, 1920});
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The most recently created live one, or nullptr.
  static UiSystem* Current();

  // The screen in pixels.
  Vector2 screenSize() const { return screen_; }
  void SetScreenSize(Vector2 pixels);

  // The list the draw hook appends to each frame; nullptr: the hook draws nothing.
  void SetDrawTarget(DrawList* list) { target_ = list; }
  DrawList* drawTarget() const { return target_; }

  // Scalers and root canvases, rect placements, layout groups: the layout phase.
  void SettleLayout();
  // Appends the commands of every visible canvas.
  void Draw(DrawList& list);
  // PointerHitSource: the widgets at a screen point that can be hit.
  void CollectHits(Vector2 screen, std::vector<PointerHit>& hits) override;

  // The root canvases and overriding canvases in drawing order (bottom first).
  std::vector<Canvas*> CanvasesInDrawOrder();
  // Sizes a root canvas to the screen in canvas units and maps it onto the screen (or into
  // its camera's world).
  void PlaceRootCanvas(Canvas& canvas);

  // Where the draw keys of the UI start: screen-space-camera canvases use layers from
  // kCameraLayerBase (camera depth rank x 100 + sorting layer rank), overlay canvases from
  // kOverlayLayerBase; the world draws below kCameraLayerBase.
  static constexpr int kCameraLayerBase = 1000;
  static constexpr int kOverlayLayerBase = 100000;

 private:
  Runtime* runtime_;
  Vector2 screen_;
  DrawList* target_ = nullptr;
  HookToken layoutHook_ = 0;
  HookToken drawHook_ = 0;
};

}  // namespace engine
