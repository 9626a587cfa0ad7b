// BaseGameController: the base of the game controllers that join the shell's four events.
//
// When its object wakes, a controller becomes the class-wide `instance` and registers, in this
// order, OnHintEvent for UI_Game_Hint, OnResetEvent for UI_Game_Reset, OnSkipGuideEvent for
// UI_Skip_NewbieGuide and OnUndoEvent for UI_Game_Undo; when it is destroyed it removes them in
// the same order and, if it is still the instance, clears it. A controller destroyed after a
// newer one woke leaves the newer one in place, so a level loader that made the next
// controller first can still reload through it.
//
// A level loader's ReloadLevel returns RefreshLevelData(): when a level of the same game starts
// while its scene runs, the live controller rebuilds the board in place.
//
//   class PipeController : public BaseGameController {
//     void OnResetEvent(UIEvent&) override { board.Reset(); }
//     ...
//     void InitLevel() override { Build(LevelManager::GetLoader()...); }
//   };
#pragma once

#include "app/base/ui_event_center.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class BaseGameController : public engine::Component {
 public:
  // The controller that woke last, while it lives; nullptr otherwise.
  static BaseGameController* instance();

  // Calls InitLevel on the live instance and returns true; false (nothing done) without one.
  static bool RefreshLevelData();

  void OnWake() override;
  void OnDestroy() override;

 protected:
  // The shell's events; their records carry no parameters to read.
  virtual void OnResetEvent(UIEvent& uiEvent) = 0;
  virtual void OnHintEvent(UIEvent& uiEvent) = 0;
  virtual void OnSkipGuideEvent(UIEvent& uiEvent) = 0;
  virtual void OnUndoEvent(UIEvent& uiEvent) = 0;
  // Builds the current level again.
  virtual void InitLevel() = 0;

 private:
  static engine::Handle<BaseGameController>& Current();
};
