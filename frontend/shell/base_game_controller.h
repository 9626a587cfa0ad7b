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
// The end of a level goes through the controller too, the same way for every game: ReportWin
// switches the shell's buttons off and calls the level manager's LevelComplete once, after a
// wait that the controller's own routine counts (a rebuild of the level during the wait cancels
// it, and so does CancelWin when a game starts the level again in place); RefuseLevel logs why
// a level cannot be played and sends the player back to the section list.
//
//   class PipeController : public BaseGameController {
//     void OnResetEvent(UIEvent&) override { board.Reset(); }
//     ...
//     void InitLevel() override { Build(LevelManager::GetLoader()...); }
//   };
#pragma once

#include <string>

#include "app/base/ui_event_center.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

class BaseGameController : public engine::Component {
 public:
  // The controller that woke last, while it lives; nullptr otherwise.
  static BaseGameController* instance();

  // Calls InitLevel on the live instance and returns true; false (nothing done) without one.
  static bool RefreshLevelData();

  void OnWake() override;
  void OnDestroy() override;

  // The level is won: the shell's buttons go off and, `delaySeconds` later, LevelComplete runs.
  // Only the first report of a level counts; false for a later one.
  bool ReportWin(float delaySeconds);
  // A win was reported for the level being played.
  bool IsWon() const { return won_; }
  // The level cannot be played: `reason` is logged and the player goes back to the section list.
  static void RefuseLevel(const std::string& reason);

 protected:
  // The shell's events; their records carry no parameters to read.
  virtual void OnResetEvent(UIEvent& uiEvent) = 0;
  virtual void OnHintEvent(UIEvent& uiEvent) = 0;
  virtual void OnSkipGuideEvent(UIEvent& uiEvent) = 0;
  virtual void OnUndoEvent(UIEvent& uiEvent) = 0;
  // Builds the current level again.
  virtual void InitLevel() = 0;
  // Forgets a reported win and stops its wait: the game started the level again in place (a
  // restart of the board, a level built without RefreshLevelData), so nothing is reported.
  void CancelWin();

 private:

  static engine::Handle<BaseGameController>& Current();
  bool won_ = false;
  engine::RoutineHandle winWait_;
};
