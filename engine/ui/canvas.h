// Canvases: the roots of UI trees, their drawing order, and the scaler that fits the
// 1080 x 1920 reference layout to the real screen.
//
// A canvas on a root object (or on any object whose canvas ancestors do not exist) is a root
// canvas: its rectangle covers the whole screen in canvas units (the screen size divided by
// the scale factor) and its transform maps canvas units onto the screen. A canvas nested
// inside another one draws as part of it, in hierarchy order, unless it overrides sorting; then
// it is ordered on its own among all canvases by its sorting layer and order.
//
// Drawing order: screen-space-camera canvases first, ordered by their camera's depth, then by
// sorting layer and sorting order; overlay canvases after all of them, by sorting layer and
// order. Within one canvas: hierarchy order (parents under their children, earlier siblings
// under later ones). Hit order is the reverse.
//
// The UI camera culls layers: objects on a culled layer ("OutUI" by default) and everything
// under them are neither drawn nor hit on a screen-space-camera canvas. Overlay canvases have
// no camera and cull nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_math.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// What a screen-space-camera canvas needs of the camera that draws it. An adapter over the
// world module's camera implements it; without one the canvas maps canvas units straight onto
// screen pixels, as an overlay canvas does.
class CanvasCamera {
 public:
  virtual ~CanvasCamera() = default;
  // A point on the screen (pixels, y up) at `depth` world units in front of the camera.
  virtual Vector3 ScreenToWorld(Vector2 screen, float depth) const = 0;
  virtual Vector2 WorldToScreen(Vector3 world) const = 0;
  // World units per screen pixel (an orthographic camera has the same everywhere).
  virtual float WorldUnitsPerPixel() const = 0;
  // Cameras with a higher depth draw later (on top).
  virtual float Depth() const { return 0; }
  // Objects on a layer outside the mask are not drawn by this camera.
  virtual std::uint32_t CullingMask() const;
};

// The order of the sorting layers; a canvas on a later layer draws above one on an earlier
// layer whatever their sorting orders. "Default" and "ForwardUI" exist; more can be added.
class SortingLayers {
 public:
  // The rank of a layer name; unknown names rank as "Default".
  static int Rank(const std::string& name);
  // Appends a layer above all existing ones (no effect for a known name). Returns its rank.
  static int Add(const std::string& name);
  static void Reset();
};

class Canvas : public UiComponent {
 public:
  Canvas() : UiComponent(UiKind::Canvas) {}
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  // Distance of the canvas plane in front of its camera, in world units.
  float planeDistance = 100;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // For a nested canvas: sort on its own instead of drawing inside its parent canvas.
  bool overrideSorting = false;

  // The camera of a screen-space-camera canvas (shared with the other canvases it draws).
  void SetWorldCamera(std::shared_ptr<CanvasCamera> camera) { camera_ = std::move(camera); }
  const std::shared_ptr<CanvasCamera>& worldCamera() const { return camera_; }

  // True when no canvas encloses this one.
  bool isRootCanvas() const;
  // The root canvas this one belongs to (itself when it is a root).
  Canvas* rootCanvas();
  // The canvas whose sorting applies: the nearest of itself and its ancestors that is a root
  // or overrides sorting.
  Canvas* sortingCanvas();
  // Screen pixels per canvas unit: set by the canvas scaler on the root canvas (1 without one).
  float scaleFactor() const;
  // The camera actually used: none for overlay canvases, else the root canvas's camera.
  CanvasCamera* cameraInUse();
  bool IsCulled(int layer);
  // The layers drawn and hit: all for an overlay canvas, else the camera's mask.
  std::uint32_t CullingMaskInUse();

  // Every enabled canvas on an active object, in the order they were enabled.
  static std::vector<Canvas*> AllEnabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  std::shared_ptr<CanvasCamera> camera_;
  float scaleFactor_ = 1;
};

// Scales a root canvas with the screen size against a reference resolution.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  // Used in ConstantPixelSize mode.
  float scaleFactor = 1;

  // The scale factor for a screen of this size.
  float ScaleFactorFor(Vector2 screen) const;
};

// Marks a canvas whose widgets the pointer can hit. A canvas tree without one on the canvas
// or an enclosing canvas is only drawn.
class CanvasHitTester : public Component {};

}  // namespace engine
