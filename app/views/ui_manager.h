// The view manager: loads each view template once, keeps one live object per view type under
// the canvas root ("CanvasRoot"), sets up a view's canvas when it comes to the front, keeps
// the drawing order of the views in step with their order under the canvas root (the child at
// index i draws at sorting order i x 100 + 100) and owns the UI camera (tagged "uiCamera").
//
// Views are hidden, not destroyed; a view that destroys its own object is made again from the
// stored template the next time it is asked for. The canvas root and the UI camera are looked
// up when the manager is made (and again in a new runtime, as in a new test). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "app/base/singleton.h"
#include "app/views/ui_type.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr std::string_view LAYER_FORWARD_UI = "ForwardUI";
  static constexpr std::string_view kCanvasRootName = "CanvasRoot";
  static constexpr std::string_view kUICameraTag = "uiCamera";

  UIManager();

  // The live object of the view type, made from its template when there is none. With
  // `refreshLayer` the view is put on "ForwardUI", brought to the front with its canvas set
  // up, and UI_UPDATE_CUTOUT is sent with its cut-out look. nullptr (logged) when the
  // template cannot be loaded.
  engine::Object* GetView(const UIType& uiType, bool refreshLayer);
  // A routine: loads the template asynchronously unless it was loaded before, then waits one
  // frame. Start it on a component: `launcher->StartRoutine(UIManager::Instance().PreloadView(t))`.
  engine::Routine PreloadView(const UIType& uiType);

  engine::WorldCamera* GetUICamera() const { return _uiCamera.Get(); }
  engine::Object* GetCanvasRoot() const { return _canvas.Get(); }

  // Gives every button under `rootObj` (inactive ones included) a ButtonAudio, unless it has
  // one or carries a ButtonAudioIgnore.
  static void AddButtonAudio(engine::Object* rootObj);
  void SetForwardLayer(const UIType& uIType, engine::Object* go);
  static void SetLayerRecursively(engine::Object* go, int layer);
  void ApplyCanvasConfig(const UIType& uiType, engine::Object* obj);
  void RefreshSortingOrders();

  // Whether a template of the type is stored (tests, preloads).
  bool HasAsset(const UIType& uiType) const;

  static inline int LAYER_FORWARD_UI_INDEX = 2;

 private:
  // Finds the canvas root and the UI camera, and empties the canvas root.
  void FindRootAndCamera();
  void FollowRuntime();

  std::map<const UIType*, engine::Template> _Assets;
  std::map<const UIType*, engine::Handle<engine::Object>> _UIDict;
  engine::Handle<engine::Object> _canvas;
  engine::Handle<engine::WorldCamera> _uiCamera;
  std::shared_ptr<engine::CanvasCamera> canvasCamera_;
  std::uint64_t runtimeId_ = 0;
};
