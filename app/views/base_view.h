// Views: the component at the root of every view template.
//
// BaseView receives the context stack's calls (enter, exit, pause, resume) with the context
// the view was opened with, and can show, hide or close itself and keep copies of the item
// templates it makes. AnimateView plays the animator state named after each call ("OnEnter",
// "OnExit", "OnPause", "OnResume") and calls the matching ...AnimEnd hook when that state's
// clip has run; only the latest state asked for ever reports its end. A view without a state
// for a call gets its hook at once, inside the call.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/base_context.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/state_animator.h"

class Timer;

class BaseView : public engine::Component {
 public:
  virtual void OnEnter(BaseContext* context) { (void)context; }
  virtual void OnExit(BaseContext* context) { (void)context; }
  virtual void OnPause(BaseContext* context) { (void)context; }
  virtual void OnResume(BaseContext* context) { (void)context; }
  // Hides the view, then pops `uIType` from the context stack with resume.
  virtual void UIPopSelf(const UIType& uIType);
  // Pops the view type of the current context with resume; the view is not hidden here.
  virtual void UIPopSelf();

  void SetContext(BaseContext* context) { mContext = BaseContext::Share(context); }
  BaseContext* Context() const { return mContext.get(); }
  // Sets the object's own active flag, only when it differs.
  void SetActive(bool active);
  // Destroys the view's object; the next fetch of its type makes a fresh copy.
  void DestroySelf();

  // A copy of an item template, owned by the view until ClearCached; nullptr (logged) for an
  // invalid template. The copy starts under the view's object; the caller parents and places it.
  engine::Object* InstantiateCached(const engine::Template& itemTemplate);
  void ClearCached();
  int CachedCount() const { return static_cast<int>(mCaches.size()); }

 protected:
  std::vector<engine::Handle<engine::Object>> mCaches;
  // The context of the latest call from the context stack.
  std::shared_ptr<BaseContext> mContext;
};

class AnimateView : public BaseView {
 public:
  static constexpr std::string_view kEnterState = "OnEnter";
  static constexpr std::string_view kExitState = "OnExit";
  static constexpr std::string_view kPauseState = "OnPause";
  static constexpr std::string_view kResumeState = "OnResume";

  void OnWake() override;
  void OnDestroy() override;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnPause(BaseContext* context) override;
  void OnResume(BaseContext* context) override;
  // Pops without hiding: the exit animation plays, and the subclass hides or destroys the
  // view in OnExitAnimEnd.
  void UIPopSelf(const UIType& uIType) override;
  using BaseView::UIPopSelf;

  virtual void OnEnterAnimEnd(BaseContext* context) { (void)context; }
  virtual void OnPauseAnimEnd(BaseContext* context) { (void)context; }
  virtual void OnResumeAnimEnd(BaseContext* context) { (void)context; }
  virtual void OnExitAnimEnd(BaseContext* context) { (void)context; }
  // Runs once when the view wakes, after the animator has been read.
  virtual void OnInit() {}

  void PlayFlyInAudio();
  void PlayFlyOutAudio();
  void PlayFlyInAudioDelayed(float delay);
  void PlayFlyOutAudioDelayed(float delay);

  // The first clip of that name, or nullptr; its length, 0 when absent.
  const engine::MotionClip* GetClip(std::string_view clipName) const;
  float GetClipLength(std::string_view clipName) const;
  // Plays a state (layer -1: the first layer that has it) and returns its clip's length.
  float PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime);
  float GetExitAnimationLength() const { return exitAnimationLength; }
  engine::StateAnimator* Animator() const { return _animator.Get(); }
  // Set by a template before the view wakes; else the animator on the view's object is used.
  void SetAnimator(engine::StateAnimator* animator) { _animator = animator; }

 protected:
  void SetAnimatorState(BaseContext* context, std::string_view stateName);

  engine::Handle<engine::StateAnimator> _animator;
  std::vector<engine::MotionClip> clips;
  std::shared_ptr<Timer> animatorTimer;
  int animatorLayer = 0;
  float exitAnimationLength = 0;

 private:
  void RunEndStep(BaseContext* context, std::string_view stateName);
};
