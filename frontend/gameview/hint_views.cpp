/*
 * Draws attention to the hint button when the player is idle, and pays out a coin reward from a
 * notice. The controller loops: a timer runs out, the button wobbles twice, then a pause starts
 * the next round; a left press or a disabling event stops the loop, and a release or an enabling
 * event starts the timer again. The notice shows the configured reward on entry and credits it on
 * the OK tap, at most once per showing.
 */
#include "frontend/gameview/hint_views.h"

#include "app/base/debug_log.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/motion/tweens.h"

namespace {
// Without loaded settings the idle wait is zero seconds.
int HintGuideTime() {
  const ServerData* settings = PlayerSettings::Current();
  if (settings == nullptr || settings->global == nullptr) return 0;
  return settings->global->hintGuideTime;
}
}  // namespace

void HintAnimController::OnWake() {
  UIEventCenter::Instance().AddListener(UIEventType::UI_Set_GameHitButtonInteractable, this,
                                        &HintAnimController::OnHintInteractable);
}

void HintAnimController::OnDestroy() {
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Set_GameHitButtonInteractable, this,
                                           &HintAnimController::OnHintInteractable);
  shake_.Kill();
}

void HintAnimController::OnHintInteractable(UIEvent& e) {
  hintEnable = e.m_eventParams.bool_param1;
  if (hintEnable) {
    StartIdleTimer();
  } else {
    StopShake();
  }
}

void HintAnimController::OnEnable() {
  hintEnable = true;
  StartIdleTimer();
}

void HintAnimController::OnUpdate() {
  const engine::Input& input = engine::Input::Instance();
  if (input.WasButtonPressed(engine::MouseButton::Left)) {
    StopShake();
  } else if (input.WasButtonReleased(engine::MouseButton::Left)) {
    hintIntervalTime = engine::Time::realTimeSinceStart();
    StartIdleTimer();
  }
}

void HintAnimController::StartIdleTimer() {
  // The event listener lives from wake to destroy, so an event can arrive while the object is
  // inactive; OnEnable starts the timer later.
  if (!object().IsActiveInHierarchy()) return;
  StartRoutine(Idle(static_cast<float>(HintGuideTime())));
}

engine::Routine HintAnimController::Idle(float delay) {
  co_await engine::WaitSeconds(delay);
  if (hintEnable) {
    Play(kShakeState);
  } else {
    // While hints are disabled the routine only re-arms itself, checking again after another full
    // guide time.
    StartIdleTimer();
  }
}

void HintAnimController::StopShake() {
  StopAllRoutines();
  Play(kStillState);
  hintShakeAnimCount = 0;
}

void HintAnimController::ShakeAnimEnd() {
  DebugLog::Log("ShakeAnimEnd");
  hintShakeAnimCount += 1;
  // Two wobbles make a burst: the first end sets the count to 1 and replays, the second sets it to
  // 2 and pauses.
  if (hintShakeAnimCount < 2) {
    Play(kShakeState);
  } else {
    StopShake();
    // Must follow StopShake, which stops all routines and would cancel this pause too.
    StartRoutine(Idle(kBurstPause));
  }
}

// The shake is a short wobble of the button that reports its end, standing in for an animator
// state with an end event.
void HintAnimController::Play(std::string_view state) {
  state_ = std::string(state);
  // Killed before the angle reset, so a half-finished wobble can't keep turning the button.
  shake_.Kill();
  engine::Transform& t = transform();
  t.SetLocalEulerAngles({0, 0, 0});
  if (state != kShakeState) return;
  engine::Handle<HintAnimController> self = HandleAs<HintAnimController>();
  shake_ = engine::Sequence::Create();
  shake_.Target([self] { return self.IsAlive(); });
  // The middle swing covers 24 degrees against 12 for the outer ones, so two steps keep the speed
  // even; the total is kShakeLength.
  const float step = kShakeLength / 4;
  shake_.Append(engine::LocalRotateTo(t, {0, 0, 12}, step))
      .Append(engine::LocalRotateTo(t, {0, 0, -12}, step * 2))
      .Append(engine::LocalRotateTo(t, {0, 0, 0}, step))
      .OnComplete([self] {
        if (self) self->ShakeAnimEnd();
      });
}

void FreeHintView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  credited_ = false;
  const ServerData* settings = PlayerSettings::Current();
  const int reward = settings && settings->adsettings ? settings->adsettings->videoReward : 0;
  if (content) content->text = "+" + std::to_string(reward);
}

void FreeHintView::OnExit(BaseContext* context) { AnimateView::OnExit(context); }

void FreeHintView::OnExitAnimEnd(BaseContext* context) {
  AnimateView::OnExitAnimEnd(context);
  // Hidden only here, so the exit animation stays visible.
  SetActive(false);
}

void FreeHintView::onOkClicked() {
  // The notice stays tappable during its exit animation: only the first tap credits.
  if (credited_) return;
  // Set before the settings checks, so a failed credit also blocks further taps until the next
  // OnEnter.
  credited_ = true;
  UIPopSelf(UIType::FreeHintView);
  const ServerData* settings = PlayerSettings::Current();
  if (settings == nullptr || settings->adsettings == nullptr) {
    DebugLog::LogError("FreeHintView: no video reward in the settings; nothing credited");
    return;
  }
  const int reward = settings->adsettings->videoReward;
  if (reward <= 0) {
    DebugLog::LogError("FreeHintView: a video reward below 1 is not credited");
    return;
  }
  GameData::GetPlayerData().AddCoin(reward, CoinChangeType::video, true, 0.5f);
}
