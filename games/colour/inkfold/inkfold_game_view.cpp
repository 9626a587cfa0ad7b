/*
 * Joins the rules object it owns to the board, the colour column and the hint arrow. OnWake gives
 * the views pointers into `game` and routes the rules' callbacks outwards, so the view fields have
 * to be set before it runs. Hints are polled afterwards by version number.
 */
#include "games/colour/inkfold/inkfold_game_view.h"

#include "games/colour/inkfold/inkfold_board_view.h"
#include "games/colour/inkfold/inkfold_color_menu_view.h"
#include "games/colour/inkfold/inkfold_hint_arrow.h"

namespace Inkfold {

void InkfoldGameView::OnWake() {
  if (boardView != nullptr) {
    boardView->board = &game;
    boardView->laidOutEvent = [this] {
      if (inkfoldColorMenu != nullptr) inkfoldColorMenu->SetGameRect(boardView->Layout().squareRect);
    };
  }
  if (inkfoldColorMenu != nullptr) inkfoldColorMenu->menu = &game.ColorMenu();
  // The outer callback is looked up when the event fires, so an owner may install it after this
  // object has woken, as the controller does in OnStart.
  game.gameSuccessEvent = [this] {
    if (gameSuccessEvent) gameSuccessEvent();
  };
  game.playSuccessWave = [this] {
    if (boardView != nullptr) boardView->PlaySuccessWave();
    // One delayed call at the wave's end, which a new level does not cancel.
    CallLater("OnSuccessAnimEnd", InkfoldGame::SuccessWaveDuration(kHorizontalSize, kVerticalItemCount),
              [this] { game.OnSuccessAnimEnd(); });
  };
  game.successAnimEnd = [this] {
    if (successAnimEnd) successAnimEnd();
  };
}

bool InkfoldGameView::IsReady() const { return boardView != nullptr && boardView->IsLaidOut(); }

void InkfoldGameView::OnLateUpdate() {
  // Acting only on a changed version keeps the arrow's animation from restarting every frame.
  if (game.HintVersion() != hintVersionShown) {
    hintVersionShown = game.HintVersion();
    ShowHint();
  }
}

// A new version may also mean that the hint is gone, in which case the arrow is hidden.
void InkfoldGameView::ShowHint() {
  if (hintArrow == nullptr) return;
  const std::optional<InkfoldStep>& step = game.ShownHint();
  if (!step || boardView == nullptr || !boardView->IsLaidOut()) {
    hintArrow->StopAnimAndHide();
    return;
  }
  engine::Vector2 from{0, 0};
  if (inkfoldColorMenu != nullptr) from = inkfoldColorMenu->GetColorPosition(step->color);
  hintArrow->SetPositions({from.x, from.y, 0}, boardView->GetItemPosition(step->point), 0);
  hintArrow->StartAnimAndShow();
}

}  // namespace Inkfold
