// The hint button's nudge and the free-hint notice.
//
// HintAnimController sits on the game view's hint button. When nobody has touched the screen
// for the settings' hintGuideTime seconds and the hint button is usable, the button shakes
// twice, stays still 8 s and repeats; a touch-down stops it, a touch release records the time
// (reported with every paid hint) and starts a new idle wait.
//
// FreeHintView follows a rewarded video asked for from the game page: it shows "+" and the
// settings' videoReward and credits those coins, once, when the player confirms.
#pragma once

#include <string>

#include "app/base/ui_event_center.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/component.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "frontend/shell/shell_contexts.h"

class HintAnimController : public engine::Component {
 public:
  static constexpr std::string_view kShakeState = "ShakeReady";
  static constexpr std::string_view kStillState = "HintStill";
  // One shake of the button, after which ShakeAnimEnd runs.
  static constexpr float kShakeLength = 0.5f;
  static constexpr float kBurstPause = 8.0f;

  bool hintEnable = true;
  int hintShakeAnimCount = 0;
  float HintIntervalTime() const { return hintIntervalTime; }
  // The state last played (tests and tools).
  const std::string& State() const { return state_; }

  void StartIdleTimer();
  void StopShake();
  // The end of one shake.
  void ShakeAnimEnd();

  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnHintInteractable(UIEvent& e);
  void Play(std::string_view state);
  engine::Routine Idle(float delay);

  float hintIntervalTime = 0;
  std::string state_{kStillState};
  engine::Sequence shake_;
};

class FreeHintView : public AnimateView {
 public:
  engine::UIText* content = nullptr;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  // Closes the notice and credits the video coins: once per showing, however often tapped.
  void onOkClicked();

 private:
  bool credited_ = true;
};
