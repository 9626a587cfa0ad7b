// The sudoku game as the test kit plays it: every open cell tapped and its answer's number
// button tapped, at the screen points of the board's own buttons; on the guide level the
// guide's two cells first, then the tips dialog closed.
#pragma once

#include "engine/input/input_driver.h"
#include "engine/ui/rect_layout.h"
#include "games/gridlogic/sudoku/sudoku_controller.h"
#include "games/gridlogic/sudoku/sudoku_tip_view.h"
#include "tests/support/games/game_road.h"

namespace sudoku_test {

inline SudokuController* Controller() { return SudokuController::Instance(); }

// The cell has to be tapped first, since the number button fills whichever cell is selected.
inline void Enter(engine::InputDriver& driver, Sudoku::SudokuCell cell, int digit) {
  driver.TapAt(Controller()->CellScreenPoint(cell));
  driver.TapAt(Controller()->NumberScreenPoint(digit));
}

struct SudokuAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::SUDOKU; }
  // On the guide level a board alone is not enough: the guide's hand must be showing too, so play
  // does not begin before the guide has started.
  bool Ready() override {
    SudokuController* c = Controller();
    return c != nullptr && c->HasBoard() && (!c->Play().IsGuide() || c->IsGuideHandShown());
  }
  void PlayToWin(engine::InputDriver& driver) override {
    SudokuController* c = Controller();
    // Asks for the target afresh each time, as every right entry moves the guide on, and stops
    // when the target is no longer a cell.
    while (c->Play().IsGuide() && c->Play().GuideTarget().kind == Sudoku::SudokuGuideTarget::Kind::Cell) {
      const Sudoku::SudokuGuideTarget target = c->Play().GuideTarget();
      Enter(driver, target.cell, target.digit);
    }
    if (c->Play().IsGuide()) {
      driver.StepFrames(10);
      // Without a dialog on screen both taps are skipped and play goes on with the open cells.
      if (SudokuTipView* tips = engine::Object::FindFirstComponent<SudokuTipView>()) {
        driver.TapAt(engine::ScreenCenter(*tips->object().FindChild("Panel/tip1/btnContinue")->rectTransform()));
        driver.TapAt(engine::ScreenCenter(*tips->okBtn->rectTransform()));
      }
      driver.StepFrames(10);
    }
    for (int i = 0; i < Sudoku::kCells; ++i) {
      const Sudoku::SudokuCell cell = Sudoku::SudokuCell::OfIndex(i);
      // Whether a cell is open is checked just before it is played, so the cells filled during the
      // guide are passed over.
      if (Sudoku::IsOpen(c->Play().Code(cell))) Enter(driver, cell, Sudoku::AnswerOf(c->Play().Code(cell)));
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    SudokuController* c = Controller();
    for (int i = 0; i < Sudoku::kCells; ++i) {
      const Sudoku::SudokuCell cell = Sudoku::SudokuCell::OfIndex(i);
      if (Sudoku::IsOpen(c->Play().Code(cell))) {
        driver.TapAt(c->CellScreenPoint(cell));
        // Presses a wrong number without releasing it, which leaves the move half made. The digit
        // is the answer's successor, with 9 wrapping round to 1.
        driver.Down(c->NumberScreenPoint(Sudoku::AnswerOf(c->Play().Code(cell)) % 9 + 1));
        return;
      }
    }
  }
  bool Won() override { return Controller() != nullptr && Controller()->IsWon(); }
  // Leaves some room beyond the one second within which the controller test sees the completion
  // arrive.
  double WinSeconds() const override { return 1.2; }
};

}  // namespace sudoku_test
