#include "app/views/context_manager.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/base/timer.h"
#include "app/base/ui_event_center.h"
#include "app/views/base_view.h"
#include "app/views/ui_manager.h"
#include "engine/core/layers.h"
#include "engine/core/runtime.h"

ContextManager::ContextManager()
    : FORWARD_UI_LAYER(engine::Layers::Get("ForwardUI")), OUTUI(engine::Layers::Get("OutUI")) {
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtimeId_ = runtime->id();
}

void ContextManager::FollowRuntime() const {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (runtime == nullptr || runtime->id() == runtimeId_) return;
  runtimeId_ = runtime->id();
  _contextStack.clear();
  popPreContext.reset();
  _timer.reset();
}

BaseView* ContextManager::ViewOf(BaseContext& context, bool refreshLayer) {
  engine::Object* object = UIManager::Instance().GetView(context.ViewType(), refreshLayer);
  BaseView* view = object ? object->GetComponent<BaseView>() : nullptr;
  if (view == nullptr) {
    if (object != nullptr) {
      DebugLog::LogError(fmt::format("ContextManager: the view object of {} has no view",
                                     context.ViewType().ToString()));
    }
    return nullptr;
  }
  view->SetContext(&context);
  return view;
}

void ContextManager::CancelCutoutTimer() {
  if (_timer) _timer->Cancel();
  _timer.reset();
}

void ContextManager::SendCutout(const UIType& viewType) {
  UIEventParams params;
  params.cutoutConfig_param1 = &viewType.CutoutConfig();
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_UPDATE_CUTOUT, params);
}

void ContextManager::Push(std::shared_ptr<BaseContext> nextContext) {
  FollowRuntime();
  if (!nextContext) {
    DebugLog::LogError("ContextManager.Push: no context");
    return;
  }
  std::shared_ptr<BaseContext> top = _contextStack.empty() ? nullptr : _contextStack.back();
  const BaseContext* topContext = top.get();
  const BaseContext* next = nextContext.get();
  if (topContext && typeid(*topContext) == typeid(*next)) {
    // Re-entering sends the top's strip at once; one still pending from a pop is stale.
    CancelCutoutTimer();
    if (BaseView* view = ViewOf(*top, true)) view->OnEnter(top.get());
    RefreshLayers();
    return;
  }

  // The new view is made before the stack changes: a view that cannot be made must leave the
  // stack and the paused state of the view below as they were.
  if (UIManager::Instance().GetView(nextContext->ViewType(), false) == nullptr) {
    DebugLog::LogError(fmt::format("ContextManager.Push: cannot open {}; the stack is unchanged",
                                   nextContext->ViewType().ToString()));
    return;
  }
  // A cut-out event still pending from an earlier pop would arrive after this push and show
  // the strip of a view that is no longer on top. A refused push above keeps it: the view it
  // belongs to is still on top.
  CancelCutoutTimer();

  if (top) {
    if (BaseView* view = ViewOf(*top, false)) view->OnPause(top.get());
  }
  _contextStack.push_back(nextContext);
  if (BaseView* view = ViewOf(*nextContext, true)) view->OnEnter(nextContext.get());
  RefreshLayers();
}

void ContextManager::Pop(const UIType& uIType, bool needResume) {
  FollowRuntime();
  CancelCutoutTimer();
  if (!_contextStack.empty()) {
    auto found = std::find_if(_contextStack.begin(), _contextStack.end(),
                              [&](const auto& c) { return &c->ViewType() == &uIType; });
    if (found != _contextStack.end()) {
      std::shared_ptr<BaseContext> popped = *found;
      popPreContext = popped;
      _contextStack.erase(found);
      if (BaseView* view = ViewOf(*popped, false)) view->OnExit(popped.get());
    }
  }
  if (_contextStack.empty()) return;

  std::shared_ptr<BaseContext> top = _contextStack.back();
  BaseView* view = ViewOf(*top, false);
  if (view != nullptr && needResume) view->OnResume(top.get());

  const auto* animated = dynamic_cast<AnimateView*>(view);
  if (animated == nullptr || animated->GetExitAnimationLength() <= 0) {
    SendCutout(top->ViewType());
  } else {
    const UIType* viewType = &top->ViewType();
    _timer = Timer::Register(animated->GetExitAnimationLength(),
                             [this, viewType] { SendCutout(*viewType); });
  }
  RefreshLayers();
}

void ContextManager::PopAll(const std::vector<const UIType*>& ignores) {
  FollowRuntime();
  // The walk is over the stack as it stood when it began, from the top down, once.
  const std::vector<std::shared_ptr<BaseContext>> snapshot = _contextStack;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const UIType* type = &(*it)->ViewType();
    if (std::find(ignores.begin(), ignores.end(), type) != ignores.end()) continue;
    Pop(*type, true);
  }
}

BaseContext* ContextManager::PeekContext() const {
  FollowRuntime();
  return _contextStack.empty() ? nullptr : _contextStack.back().get();
}

BaseContext* ContextManager::FindContext(const UIType& uIType) const {
  FollowRuntime();
  for (const auto& context : _contextStack) {
    if (&context->ViewType() == &uIType) return context.get();
  }
  return nullptr;
}

void ContextManager::RefreshLayers() {
  if (_contextStack.empty()) return;
  UIManager& views = UIManager::Instance();
  const BaseContext& top = *_contextStack.back();
  engine::Object* topObject = views.GetView(top.ViewType(), false);
  if (topObject != nullptr) topObject->SetLayer(FORWARD_UI_LAYER);
  const bool fullScreen = top.ViewType().CanvasConfig().cameraType == CanvasCameraType::Normal;
  for (auto it = _contextStack.rbegin() + 1; it != _contextStack.rend(); ++it) {
    engine::Object* o = views.GetView((*it)->ViewType(), false);
    // A deeper entry of the top's own view type shares the top's object, which must stay drawn.
    if (o != nullptr && o != topObject) o->SetLayer(fullScreen ? OUTUI : FORWARD_UI_LAYER);
  }
}
