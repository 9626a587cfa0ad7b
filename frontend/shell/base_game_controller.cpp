#include "frontend/shell/base_game_controller.h"

#include "frontend/shell/game_ui_event_binder.h"

engine::Handle<BaseGameController>& BaseGameController::Current() {
  static engine::Handle<BaseGameController> current;
  return current;
}

BaseGameController* BaseGameController::instance() { return Current().Get(); }

bool BaseGameController::RefreshLevelData() {
  BaseGameController* controller = instance();
  if (controller == nullptr) return false;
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
