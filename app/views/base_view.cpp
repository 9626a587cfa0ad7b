/*
 * Carries the context stack's calls over into animator states, sounds and end hooks. In
 * AnimateView each of the four calls goes through SetAnimatorState, which drops the previous
 * state's timer, plays the new state, and either starts a timer for the clip's length or runs the
 * hook at once. Closing runs the other way: the view asks ContextManager to pop its type, and the
 * stack answers with OnExit.
 */
#include "app/views/base_view.h"

#include <string>

#include "app/audio/audio_manager.h"
#include "app/base/timer.h"
#include "app/views/context_manager.h"

// ---- BaseView ----

void BaseView::UIPopSelf(const UIType& uIType) {
  // Hiding does not depend on the stack: a view whose type is not on it is hidden all the same.
  SetActive(false);
  ContextManager::Instance().Pop(uIType, true);
}

void BaseView::UIPopSelf() {
  if (!mContext) {
    DebugLog::LogError(fmt::format("{}.UIPopSelf: the view has no context", object().name()));
    return;
  }
  // The stack may drop its share of the context during the pop; keep it for the call.
  std::shared_ptr<BaseContext> context = mContext;
  ContextManager::Instance().Pop(context->ViewType(), true);
}

void BaseView::SetActive(bool active) {
  if (object().IsActiveSelf() != active) object().SetActive(active);
}

void BaseView::DestroySelf() { engine::Object::Destroy(&object()); }

engine::Object* BaseView::InstantiateCached(const engine::Template& itemTemplate) {
  engine::Object* copy = engine::Instantiate(itemTemplate, &object());
  if (copy != nullptr) mCaches.emplace_back(copy);
  return copy;
}

void BaseView::ClearCached() {
  // Items destroyed elsewhere in the meantime have empty handles and are skipped.
  for (const engine::Handle<engine::Object>& cached : mCaches) {
    if (engine::Object* o = cached.Get()) engine::Object::Destroy(o);
  }
  mCaches.clear();
}

// ---- AnimateView ----

void AnimateView::OnWake() {
  if (!_animator) _animator = GetComponent<engine::StateAnimator>();
  if (engine::StateAnimator* animator = _animator.Get()) {
    clips = animator->clips();
    const int base = animator->LayerIndex(engine::StateAnimator::kBaseLayer);
    // Without a layer of the base name the first layer is used, so the index is never negative.
    animatorLayer = base < 0 ? 0 : base;
  }
  // Searches the clips read above, so it has to come after them; without an animator or an exit
  // clip the length is 0.
  exitAnimationLength = GetClipLength(kExitState);
  OnInit();
}

void AnimateView::OnDestroy() {
  // The timer's callback uses this view, so it must not fire after the view is gone.
  if (animatorTimer) animatorTimer->Cancel();
  animatorTimer.reset();
}

void AnimateView::OnEnter(BaseContext* context) {
  // Stored before the state is played: without an enter state the end hook runs inside this call
  // and may already ask for Context().
  SetContext(context);
  PlayFlyInAudioDelayed(0);
  SetAnimatorState(context, kEnterState);
}

void AnimateView::OnExit(BaseContext* context) {
  PlayFlyOutAudioDelayed(0.1f);
  SetAnimatorState(context, kExitState);
}

void AnimateView::OnPause(BaseContext* context) { SetAnimatorState(context, kPauseState); }

void AnimateView::OnResume(BaseContext* context) {
  SetContext(context);
  SetAnimatorState(context, kResumeState);
}

void AnimateView::UIPopSelf(const UIType& uIType) { ContextManager::Instance().Pop(uIType, true); }

void AnimateView::PlayFlyInAudio() { AudioManager::PlayOneShot(AudioId::audio_pause_in); }

void AnimateView::PlayFlyOutAudio() { AudioManager::PlayOneShot(AudioId::audio_pause_out); }

void AnimateView::PlayFlyInAudioDelayed(float delay) {
  CallLater("PlayFlyInAudio", delay, [this] { PlayFlyInAudio(); });
}

void AnimateView::PlayFlyOutAudioDelayed(float delay) {
  CallLater("PlayFlyOutAudio", delay, [this] { PlayFlyOutAudio(); });
}

const engine::MotionClip* AnimateView::GetClip(std::string_view clipName) const {
  for (const engine::MotionClip& clip : clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

float AnimateView::GetClipLength(std::string_view clipName) const {
  const engine::MotionClip* clip = GetClip(clipName);
  return clip ? clip->length : 0.0f;
}

// The length is looked up by the state's name, so a state and its clip must share one name;
// otherwise the result is 0 although the state plays.
float AnimateView::PlayAnimation(std::string_view stateName, int layerIndex, float normalizedTime) {
  if (engine::StateAnimator* animator = _animator.Get()) {
    animator->Play(stateName, layerIndex, normalizedTime);
  }
  return GetClipLength(stateName);
}

void AnimateView::SetAnimatorState(BaseContext* context, std::string_view stateName) {
  // An exit asked for 0.2 seconds into a 0.5 second enter clip cancels that timer, so
  // OnEnterAnimEnd is not called for it.
  if (animatorTimer) {
    animatorTimer->Cancel();
    animatorTimer.reset();
  }
  float duration = 0;
  engine::StateAnimator* animator = _animator.Get();
  if (animator != nullptr && animator->HasState(animatorLayer, stateName)) {
    duration = GetClipLength(stateName);
    PlayAnimation(stateName, -1, 0);
    // Applies the state's first frame now, without advancing time, so the old pose is not drawn
    // once more.
    animator->Update(0);
  }
  // A state that exists but has no clip of its name also has length 0 and takes the immediate
  // branch.
  if (duration > 0) {
    // The hook may come after the stack has let go of the context: keep a share of it.
    std::shared_ptr<BaseContext> keep = BaseContext::Share(context);
    // The name is copied because a string_view does not own its text. A context without a shared
    // owner is passed as the raw pointer and must outlive the timer.
    animatorTimer = Timer::Register(
        duration,
        [this, keep, context, state = std::string(stateName)] {
          // Cleared before the hook runs: the hook may play another state, and clearing afterwards
          // would drop that state's new timer.
          animatorTimer.reset();
          RunEndStep(keep ? keep.get() : context, state);
        },
        {}, false, false, this);
  } else {
    RunEndStep(context, stateName);
  }
}

// A state name other than these four runs no hook.
void AnimateView::RunEndStep(BaseContext* context, std::string_view stateName) {
  if (stateName == kEnterState) {
    OnEnterAnimEnd(context);
  } else if (stateName == kPauseState) {
    OnPauseAnimEnd(context);
  } else if (stateName == kResumeState) {
    OnResumeAnimEnd(context);
  } else if (stateName == kExitState) {
    OnExitAnimEnd(context);
  }
}
