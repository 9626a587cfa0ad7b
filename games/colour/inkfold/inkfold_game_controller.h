// InkfoldGameController: the "InkfoldGame" scene's link between the game and the shell. It
// starts the loader's checked level 0.05 s after the scene starts (the board is laid out by
// then), shows the level guide on the guide level, answers the shell's reset, hint and
// skip-guide buttons (undo does nothing: the game has none), and reports a won level: the
// shell's buttons go off at the winning flood and LevelComplete follows when the success wave
// has ended.
#pragma once

#include "frontend/shell/base_game_controller.h"

namespace Inkfold {
class InkfoldGameView;
}

class InkfoldGameController : public BaseGameController {
 public:
  static constexpr float kInitDelay = 0.05f;

  Inkfold::InkfoldGameView* inkfoldGame = nullptr;

  void OnStart() override;
  // Whether a level is being played (false when the loader had none to give).
  bool HasLevel() const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override;

 private:
  void OnGameSuccess();
};
