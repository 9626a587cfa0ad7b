// Keeping the interface clear of a screen cut-out. Exactly one cut-out screen is known, by
// its resolution (1125 x 2436 portrait); it gets fixed insets, every other screen is a plain
// rectangle. The adapters compute nothing ahead: they apply each time they are enabled (the
// camera on its first frame), so a panel adapts again whenever it shows.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/world/camera.h"

class CutoutInfo {
 public:
  static constexpr float TopInset = 90;
  static constexpr float BottomInset = 102;

  // The screen in use: the UI system's screen size (no UI system: no cut-out).
  static bool IsCutoutScreen();
  static bool IsCutoutScreen(int width, int height) { return width == 1125 && height == 2436; }
};

// On a full-screen UI rectangle: shrinks it by the insets on the cut-out screen.
class CutoutSafeArea : public engine::Component {
 public:
  void OnEnable() override { ApplySafeArea(); }
  void ApplySafeArea();

 private:
  engine::Handle<engine::RectTransform> _rectTransform;
};

// On a title bar: moves its top edge up under the cut-out and makes it taller by the inset.
class CutoutTitleAdapter : public engine::Component {
 public:
  float defaultHeight = 0;

  void OnEnable() override;
  void ApplyTopOffset();
  void ApplyHeight();

 private:
  engine::RectTransform* Rect();
  engine::Handle<engine::RectTransform> _rectTransform;
};

// On a camera: a narrower viewport on the cut-out screen.
class ScreenCutoutCamera : public engine::Component {
 public:
  engine::ViewportRect cutoutSize{0, 0.02f, 1, 0.96f};
  engine::ViewportRect normalSize{0, 0, 1, 1};

  void OnStart() override { ApplyViewport(); }
  void ApplyViewport();
  engine::ViewportRect GetViewrectSize() const;

 private:
  engine::Handle<engine::WorldCamera> _camera;
};
