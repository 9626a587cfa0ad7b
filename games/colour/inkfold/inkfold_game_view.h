// The colour-flood game on screen: the rules (Inkfold::InkfoldGame) with the board view, the
// colour column and the hint arrow joined to them. The game scene's controller and the level
// preview both drive it through SetLevelData, ResetGame, ShowGameHint and Undo.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "games/colour/inkfold/model/inkfold_game.h"

namespace Inkfold {

class InkfoldBoardView;
class InkfoldColorMenuView;
class InkfoldHintArrow;

class InkfoldGameView : public engine::Component {
 public:
  InkfoldGame game;
  // Set in the scene.
  InkfoldBoardView* boardView = nullptr;
  InkfoldColorMenuView* inkfoldColorMenu = nullptr;
  InkfoldHintArrow* hintArrow = nullptr;
  // Raised when the level is won (before the wave) and when the success wave has ended.
  std::function<void()> gameSuccessEvent;
  std::function<void()> successAnimEnd;

  void OnWake() override;
  void OnLateUpdate() override;

  void SetLevelData(std::optional<InkfoldLevelState> level) { game.SetLevelData(std::move(level)); }
  void ResetGame() { game.ResetGame(); }
  void ShowGameHint() { game.ShowGameHint(); }
  void Undo() { game.Undo(); }
  // The board is laid out and the column placed: a level can be shown and played.
  bool IsReady() const;

 private:
  void ShowHint();
  unsigned hintVersionShown = 0;
};

}  // namespace Inkfold
