// The context stack: every screen and dialog is opened by pushing its context and closed by
// popping it. The stack pauses the view below a new one and resumes it when the view above is
// popped, asks the view manager for the view objects, keeps the views below a full-screen view
// off the UI camera (layer "OutUI") and announces the cut-out look of the view on top.
//
//   ContextManager::Instance().Push(std::make_shared<PauseViewContext>());
//   ContextManager::Instance().Pop(UIType::PauseView, true);
//
// Order of calls for a dialog D pushed over a view V and popped with resume: V.OnPause,
// D.OnEnter, (later) D.OnExit, V.OnResume.
//
// The stack belongs to the runtime it was first used in; in a new runtime (a new test) it
// starts empty. Main thread only.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/base/singleton.h"
#include "app/views/base_context.h"

class Timer;
class BaseView;

class ContextManager : public Singleton<ContextManager> {
 public:
  ContextManager();

  // Opens the context's view. A context of exactly the class of the top one re-enters the
  // top view with the top's context instead (the new one is dropped). A context whose view
  // cannot be made is logged and changes nothing.
  void Push(std::shared_ptr<BaseContext> nextContext);
  // Closes the view of the first context from the bottom whose view type is `uIType`, then
  // resumes the new top when `needResume`. With no such context only the resume, the cut-out
  // event and the layer refresh happen.
  void Pop(const UIType& uIType, bool needResume);
  // Pops, from the top down, every context whose view type is not in `ignores`.
  void PopAll(const std::vector<const UIType*>& ignores = {});
  void PopAll(std::initializer_list<const UIType*> ignores) {
    PopAll(std::vector<const UIType*>(ignores));
  }

  BaseContext* PeekContext() const;
  BaseContext* FindContext(const UIType& uIType) const;
  // True when the top context is a T (or derives from it); the sample only names the class.
  template <class T>
  bool IsCurrentContext(const T& sample) const {
    (void)sample;
    return IsCurrentContext<T>();
  }
  template <class T>
  bool IsCurrentContext() const {
    const BaseContext* top = PeekContext();
    return top != nullptr && dynamic_cast<const T*>(top) != nullptr;
  }
  BaseContext* GetPopPreContext() const {
    FollowRuntime();
    return popPreContext.get();
  }
  void RefreshLayers();

  int Count() const {
    FollowRuntime();
    return static_cast<int>(_contextStack.size());
  }

  int FORWARD_UI_LAYER;
  int OUTUI;

 private:
  // The view of a context with its context set, fetched from the view manager; nullptr
  // (logged) when it cannot be made.
  BaseView* ViewOf(BaseContext& context, bool refreshLayer);
  void CancelCutoutTimer();
  void SendCutout(const UIType& viewType);
  // Starts over when used in a runtime other than the one the stack was filled in.
  void FollowRuntime() const;

  // Mutable only so that the read-only queries can start over in a new runtime too.
  mutable std::vector<std::shared_ptr<BaseContext>> _contextStack;
  mutable std::shared_ptr<BaseContext> popPreContext;
  mutable std::shared_ptr<Timer> _timer;
  mutable std::uint64_t runtimeId_ = 0;
};
