// GameUIEventBinder: the one place through which a game controller joins the in-game shell.
//
// The shell (game view, hint nudge, pause view) and the game controllers never hold references
// to each other; they talk over the UI event bus. The shell sends four events to the games,
// always without parameters (a handler must not read the record's parameters, the pooled
// record holds stale values):
//
//   UI_Game_Reset        put the level back to its start state
//   UI_Game_Hint         show one hint (sent only after the shell granted or sold the hint)
//   UI_Game_Undo         take back the last move
//   UI_Skip_NewbieGuide  end the level's tutorial
//
// and listens to these from the games:
//
//   UI_Set_GameHitButtonInteractable (bool_param1)  hint button on or off; the nudge follows
//   UI_Set_UndoButtonInteractable (bool_param1)     undo button on or off
//   UI_Enable_GameViewUndoButton                    show the undo button (hidden until asked)
//   UI_Disable_GameViewHintButtons / ..._Enable_... hint button off / on
//   UI_Disable_GameViewButtons                      the whole top bar stops reacting (a win)
//
// A won level ends with LevelManager::LevelComplete(); see frontend/shell/README.md.
//
// Every operation is a one-line forward to UIEventCenter. Handlers are keyed by owner and
// method, so adding the same handler twice keeps one registration. Main thread only.
#pragma once

#include <functional>

#include "app/base/ui_event_center.h"

class GameUIEventBinder {
 public:
  using Handler = UIEventCenter::UIEventHandler;

  template <class Owner>
  static void AddListener(UIEventType eventID, Owner* owner, void (Owner::*method)(UIEvent&)) {
    UIEventCenter::Instance().AddListener(eventID, owner, method);
  }
  template <class Owner>
  static void RemoveListener(UIEventType eventID, Owner* owner,
                             void (Owner::*method)(UIEvent&)) {
    UIEventCenter::Instance().RemoveListener(eventID, owner, method);
  }
  // A function object, one per owner and event.
  template <class Owner>
  static void AddListener(UIEventType eventID, Owner* owner, Handler handler) {
    UIEventCenter::Instance().AddListener(eventID, owner, std::move(handler));
  }
  template <class Owner>
  static void RemoveListener(UIEventType eventID, Owner* owner) {
    UIEventCenter::Instance().RemoveListener(eventID, owner);
  }

#define COGMERE_BINDER_PAIR(Name, Event)                                           \
  template <class Owner, class... H>                                               \
  static void Add##Name##Listener(Owner* owner, H&&... handler) {                  \
    AddListener(UIEventType::Event, owner, std::forward<H>(handler)...);           \
  }                                                                                \
  template <class Owner, class... M>                                               \
  static void Remove##Name##Listener(Owner* owner, M&&... method) {                \
    RemoveListener(UIEventType::Event, owner, std::forward<M>(method)...);         \
  }

  COGMERE_BINDER_PAIR(Hint, UI_Game_Hint)
  COGMERE_BINDER_PAIR(Reset, UI_Game_Reset)
  COGMERE_BINDER_PAIR(Undo, UI_Game_Undo)
  COGMERE_BINDER_PAIR(SkipGuide, UI_Skip_NewbieGuide)
#undef COGMERE_BINDER_PAIR

  // SendEvent(eventID): no parameters.
  static void Send(UIEventType eventID);
  // UI_Set_GameHitButtonInteractable with bool_param1 = isEnable and every other field reset.
  static void SetHintButtonInteractable(bool isEnable);
  // UI_Disable_GameViewButtons.
  static void DisableButtons();
  // UI_Enable_GameViewUndoButton.
  static void EnableUndoButton();
  // EnableUndoButton after `delay` seconds of game time, through a one-shot timer without an
  // owner: it fires even when the scene was left meanwhile (with no game view listening the
  // event is simply dropped).
  static void EnableUndoButtonAfter(float delay);

 private:
  // The timer's callback, made once and reused.
  static const std::function<void()>& EnableUndoCallback();
};
