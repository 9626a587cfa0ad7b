/*
 * Keeps the current controller in one static handle, ties its event listeners to its lifetime and
 * runs the delayed end of a level. won_ and winWait_ belong together: ReportWin sets both and
 * CancelWin clears both.
 */
#include "frontend/shell/base_game_controller.h"

#include "app/base/debug_log.h"
#include "data/content/level_manager.h"
#include "frontend/shell/game_ui_event_binder.h"

namespace {

// A delay of zero or less skips the wait altogether.
engine::Routine CompleteAfter(float seconds) {
  if (seconds > 0) co_await engine::WaitSeconds(seconds);
  LevelManager::LevelComplete();
}

}  // namespace

engine::Handle<BaseGameController>& BaseGameController::Current() {
  // A static inside the function is built on first use, so it does not depend on the order in
  // which other files' globals are set up.
  static engine::Handle<BaseGameController> current;
  return current;
}

BaseGameController* BaseGameController::instance() { return Current().Get(); }

bool BaseGameController::RefreshLevelData() {
  BaseGameController* controller = instance();
  if (controller == nullptr) return false;
  // The old win goes first; otherwise its wait could complete the level just built, and a new win
  // would be refused.
  controller->CancelWin();
  controller->InitLevel();
  return true;
}

void BaseGameController::OnWake() {
  Current() = HandleAs<BaseGameController>();
  GameUIEventBinder::AddHintListener(this, &BaseGameController::OnHintEvent);
  GameUIEventBinder::AddResetListener(this, &BaseGameController::OnResetEvent);
  GameUIEventBinder::AddSkipGuideListener(this, &BaseGameController::OnSkipGuideEvent);
  GameUIEventBinder::AddUndoListener(this, &BaseGameController::OnUndoEvent);
}

void BaseGameController::OnDestroy() {
  // Only the current instance clears it: an old controller destroyed after its successor
  // woke must not leave the next reload without a controller.
  if (Current().RawTarget() == this) Current() = {};
  GameUIEventBinder::RemoveHintListener(this, &BaseGameController::OnHintEvent);
  GameUIEventBinder::RemoveResetListener(this, &BaseGameController::OnResetEvent);
  GameUIEventBinder::RemoveSkipGuideListener(this, &BaseGameController::OnSkipGuideEvent);
  GameUIEventBinder::RemoveUndoListener(this, &BaseGameController::OnUndoEvent);
}

bool BaseGameController::ReportWin(float delaySeconds) {
  if (won_) return false;
  // Set before the wait starts, so a second report during it is refused.
  won_ = true;
  GameUIEventBinder::DisableButtons();
  winWait_ = StartRoutine(CompleteAfter(delaySeconds));
  return true;
}

void BaseGameController::CancelWin() {
  if (won_) StopRoutine(winWait_);
  won_ = false;
  winWait_ = {};
}

void BaseGameController::RefuseLevel(const std::string& reason) {
  DebugLog::LogError(reason + "; back to the section list");
  // The hook is optional; without it the reason is only logged.
  if (const auto& back = LevelManager::Hooks().backToSectionList) back();
}
