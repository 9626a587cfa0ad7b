// DotLineGameController: the "DotLineGame" scene's link between the board and the shell. It
// starts each level from the loader's checked record (colours, the target figure, the board),
// runs the guide on a mode's guide level, answers the shell's hint, undo, reset and skip-guide
// buttons, and reports a won level at once through ReportWin, whose wait is the success
// animation's: the shell's buttons go off at the win and LevelComplete runs as the animation ends.
#pragma once

#include "frontend/shell/base_game_controller.h"

class DotLineGameView;

class DotLineGameController : public BaseGameController {
 public:
  // From the win to LevelComplete: the success animation's wait, then the dots' burst.
  static constexpr float kSuccessAnimSeconds = 1.3f;

  DotLineGameView* dotLineGame = nullptr;

  void OnStart() override;
  void OnUpdate() override;

  // Whether a level runs (false when the loader had none to give).
  bool HasLevel() const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override;
  void InitLevel() override;

 private:
  void StartLevelGuide();
  void OnWin();

  bool started = false;
};
