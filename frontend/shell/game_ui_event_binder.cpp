/*
 * Turns a controller's calls into events on the shared UIEventCenter, at once or when a timer
 * fires.
 */
#include "frontend/shell/game_ui_event_binder.h"

#include "app/base/timer.h"

void GameUIEventBinder::Send(UIEventType eventID) { UIEventCenter::Instance().SendEvent(eventID); }

void GameUIEventBinder::SetHintButtonInteractable(bool isEnable) {
  UIEventParams params;
  params.bool_param1 = isEnable;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Set_GameHitButtonInteractable,
                                                params);
}

void GameUIEventBinder::DisableButtons() { Send(UIEventType::UI_Disable_GameViewButtons); }

void GameUIEventBinder::EnableUndoButton() { Send(UIEventType::UI_Enable_GameViewUndoButton); }

void GameUIEventBinder::EnableUndoButtonAfter(float delay) {
  Timer::Register(delay, EnableUndoCallback());
}

const std::function<void()>& GameUIEventBinder::EnableUndoCallback() {
  // A function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid. The lambda captures nothing and so depends on no scene object.
  static const std::function<void()> callback = [] { EnableUndoButton(); };
  return callback;
}
