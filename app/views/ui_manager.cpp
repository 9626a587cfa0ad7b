/*
 * Turns a view type into a live object through two maps keyed by the type's address, one for
 * templates and one for live objects. GetView tries the live object first, then the stored
 * template, then a load; a refresh then sets layer, canvas and sorting order before the cut-out
 * event goes out. Everything found or made belongs to one runtime, so GetView and PreloadView
 * first call FollowRuntime, which starts over when the runtime has changed.
 */
#include "app/views/ui_manager.h"

#include <string>

#include <fmt/format.h>

#include "app/audio/button_audio.h"
#include "app/base/debug_log.h"
#include "app/base/ui_event_center.h"
#include "app/views/auto_layer.h"
#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/world/canvas_camera.h"

UIManager::UIManager() {
  // Replaces the default index with the engine's own number before this instance puts a view on
  // the layer.
  LAYER_FORWARD_UI_INDEX = engine::Layers::Get(LAYER_FORWARD_UI);
  FindRootAndCamera();
}

void UIManager::FindRootAndCamera() {
  // Recording the id here stops FollowRuntime from repeating the search, and emptying the canvas
  // root, on the next call.
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtimeId_ = runtime->id();
  _Assets.clear();
  _UIDict.clear();
  _canvas = engine::Object::Find(kCanvasRootName);
  _uiCamera.Reset();
  canvasCamera_.reset();
  if (engine::Object* cameraObject = engine::Object::FindByTag(kUICameraTag)) {
    if (auto* camera = cameraObject->GetComponent<engine::WorldCamera>()) {
      _uiCamera = camera;
      canvasCamera_ = engine::WorldCanvasCamera::For(*camera);
    }
  }
  // The live map was just cleared, so a child kept here would be unknown to GetView: it would sit
  // beside a newly made copy and take up a sorting position.
  if (engine::Object* root = _canvas.Get()) {
    // The canvas root holds only views made by this manager.
    for (engine::Object* child : root->Children()) engine::Object::DestroyNow(child);
  } else {
    DebugLog::LogError(fmt::format("UIManager: there is no canvas root '{}'", kCanvasRootName));
  }
}

void UIManager::FollowRuntime() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (runtime != nullptr && runtime->id() != runtimeId_) FindRootAndCamera();
}

// An entry alone is not enough, since a failed preload leaves an empty template behind.
bool UIManager::HasAsset(const UIType& uiType) const {
  auto found = _Assets.find(&uiType);
  return found != _Assets.end() && found->second.IsValid();
}

engine::Object* UIManager::GetView(const UIType& uiType, bool refreshLayer) {
  FollowRuntime();
  engine::Object* view = nullptr;
  auto live = _UIDict.find(&uiType);
  // The handle tests false once its object has been destroyed; the view is then made again and the
  // stale entry overwritten below.
  if (live != _UIDict.end() && live->second) {
    view = live->second.Get();
    AddButtonAudio(view);
  } else {
    if (!HasAsset(uiType)) {
      // A missing path becomes an empty template, so it ends in the same error branch as a load
      // that failed.
      engine::Template loaded =
          engine::Templates::Exists(uiType.Path()) ? engine::Templates::Load(uiType.Path())
                                                   : engine::Template();
      if (!loaded.IsValid()) {
        engine::Log::Error("Load ui asset object failure:" + uiType.Path());
        return nullptr;
      }
      _Assets[&uiType] = loaded;
    }
    engine::Object* root = _canvas.Get();
    if (root == nullptr) {
      DebugLog::LogError(fmt::format("UIManager: cannot make {} without the canvas root",
                                     uiType.ToString()));
      return nullptr;
    }
    view = engine::Instantiate(_Assets[&uiType], root, false);
    if (view == nullptr) return nullptr;
    view->SetName(uiType.Name());
    _UIDict[&uiType] = view;
    // A new view's buttons click from its first showing on, not only from its next fetch.
    AddButtonAudio(view);
  }
  // Without a refresh, an existing view keeps its layer, its place among its siblings and the
  // current cut-out look.
  if (refreshLayer) {
    SetForwardLayer(uiType, view);
    ApplyCanvasConfig(uiType, view);
    UIEventParams params;
    // The event carries a pointer into `uiType`, not a copy, so the type has to outlive its use;
    // the entries of the view table are static.
    params.cutoutConfig_param1 = &uiType.CutoutConfig();
    UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_UPDATE_CUTOUT, params);
  }
  return view;
}

// `uiType` is held by reference across the waits, so pass a view type that outlives the routine,
// such as one from the static table.
engine::Routine UIManager::PreloadView(const UIType& uiType) {
  FollowRuntime();
  // Tests for an entry, not for a valid one, so a failed preload is not repeated here.
  if (_Assets.find(&uiType) == _Assets.end()) {
    std::shared_ptr<engine::TemplateLoadOperation> load = engine::Templates::LoadAsync(uiType.Path());
    co_await engine::WaitFor(load);
    // An empty entry records the failed preload; GetView tries the resources again.
    _Assets[&uiType] = load->result();
  }
  co_await engine::NextFrame();
}

// Repeated calls add nothing to a button that already has its audio. GetView relies on this when
// it runs the call on every fetch, which also picks up buttons added since the last one.
void UIManager::AddButtonAudio(engine::Object* rootObj) {
  if (rootObj == nullptr) return;
  for (engine::Button* button : rootObj->GetComponentsInChildren<engine::Button>(true)) {
    engine::Object& o = button->object();
    if (o.GetComponent<ButtonAudioIgnore>() == nullptr && o.GetComponent<ButtonAudio>() == nullptr) {
      o.AddComponent<ButtonAudio>();
    }
  }
}

void UIManager::SetForwardLayer(const UIType& uIType, engine::Object* go) {
  (void)uIType;
  if (go == nullptr) return;
  auto* canvas = go->GetOrAddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = std::string(LAYER_FORWARD_UI);
  go->GetOrAddComponent<engine::CanvasHitTester>();
  // The sorting layer above belongs to the canvas, while this is the object layer, which has to be
  // set on the whole subtree.
  SetLayerRecursively(go, LAYER_FORWARD_UI_INDEX);
}

void UIManager::SetLayerRecursively(engine::Object* go, int layer) {
  if (go == nullptr) return;
  go->SetLayer(layer);
  for (engine::Object* child : go->Children(true)) SetLayerRecursively(child, layer);
}

void UIManager::ApplyCanvasConfig(const UIType& uiType, engine::Object* obj) {
  if (obj == nullptr) return;
  // Must come before the order is worked out: as last of 3 children the view gets 3 x 100 = 300,
  // the same number RefreshSortingOrders gives index 2.
  obj->MoveToLastSibling();
  const engine::Object* root = _canvas.Get();
  const int n = root ? root->childCount() : 1;

  const ::CanvasConfig& config = uiType.CanvasConfig();
  auto* canvas = obj->GetOrAddComponent<engine::Canvas>();
  // Normal and Dialog both draw through the camera; only Overlay does not.
  canvas->renderMode = config.cameraType == CanvasCameraType::Overlay
                           ? engine::RenderMode::ScreenSpaceOverlay
                           : engine::RenderMode::ScreenSpaceCamera;
  canvas->SetWorldCamera(canvasCamera_);
  canvas->sortingLayerName = std::string(LAYER_FORWARD_UI);
  canvas->sortingOrder = n * 100;
  canvas->overrideSorting = true;

  auto* scaler = obj->GetOrAddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->screenMatchMode = config.screenMatchMode;
  scaler->matchWidthOrHeight = config.matchWidthOrHeight;

  obj->GetOrAddComponent<engine::CanvasHitTester>();
  // Moving one view shifts the others. With A, B, C at 100, 200, 300, fetching A leaves B at 100,
  // C at 200 and A at 300.
  RefreshSortingOrders();
}

void UIManager::RefreshSortingOrders() {
  engine::Object* root = _canvas.Get();
  if (root == nullptr) return;
  const std::vector<engine::Object*> children = root->Children(true);
  for (size_t i = 0; i < children.size(); ++i) {
    const int order = static_cast<int>(i) * 100 + 100;
    // A child without a canvas still uses up its index, so the views after it keep their distance.
    if (auto* canvas = children[i]->GetComponent<engine::Canvas>()) canvas->sortingOrder = order;
    // Nested layers receive their view's new order, otherwise they would keep following the old
    // one.
    for (BaseAutoLayer* layer : children[i]->GetComponentsInChildren<BaseAutoLayer>(true)) {
      layer->RefreshLayer(order);
    }
  }
}
