// The sudoku controller through the shell: a wrong digit marked, the double tap, a hint, the
// win's timing, a reset, and the guide with its tips dialog and the order of its posted.
#include "data/content/level_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "tests/games/gridlogic/sudoku/game/sudoku_adapter.h"

namespace {

using Sudoku::SudokuCell;
using sudoku_test::Controller;

class SudokuGame : public game_kit_test::GameRoad {
 protected:
  // An ASSERT in a helper returns only from the helper, so callers wrap this in
  // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on with a board that never became ready.
  void Open(int section, int level) {
    LevelManager::StartLevel(GameType::SUDOKU, section, level);
    StepSeconds(1.0);
    ASSERT_TRUE(WaitReady(adapter));
  }
  // Reads the live codes in index order, row by row, so front() is the topmost, leftmost open
  // cell. A cell that a hint or its right digit has filled is no longer open, so two calls can
  // differ; tests that need the starting cells keep the first result.
  std::vector<SudokuCell> OpenCells() {
    std::vector<SudokuCell> cells;
    for (int i = 0; i < Sudoku::kCells; ++i) {
      if (Sudoku::IsOpen(Controller()->Play().Code(SudokuCell::OfIndex(i)))) cells.push_back(SudokuCell::OfIndex(i));
    }
    return cells;
  }
  int Answer(SudokuCell c) { return Sudoku::AnswerOf(Controller()->Play().Code(c)); }
  // Compares red, green and blue and leaves alpha out, so a fade does not count as another colour.
  bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  sudoku_test::SudokuAdapter adapter;
};

TEST_P(SudokuGame, AWrongDigitThatRepeatsAGivenMarksBoth) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 3));
  const SudokuCell cell = OpenCells().front();
  // A digit given in the cell's row.
  SudokuCell given{cell.row, 0};
  // Runs through the whole row without a break, so the rightmost given is kept. The column 0 set
  // above is only a starting value: the test needs a row with at least one given.
  for (int c = 0; c < 9; ++c) {
    if (Sudoku::IsGiven(Controller()->Play().Code({cell.row, c}))) given = {cell.row, c};
  }
  // The code of a given is the digit itself, so it can be entered as it stands. Repeating it in
  // the same row is what makes the entry wrong.
  const int digit = Controller()->Play().Code(given);
  sudoku_test::Enter(driver, cell, digit);
  EXPECT_EQ(Controller()->Digit(cell)->text, std::to_string(digit));
  EXPECT_TRUE(SameColour(Controller()->Digit(cell)->color, Controller()->txtWrong));
  EXPECT_TRUE(SameColour(Controller()->Digit(given)->color, Controller()->txtWrong));
  // The text colour carries the mistake and the background carries the selection: the tapped cell
  // has the select colour, while the given, being in its row, has the region colour.
  EXPECT_TRUE(SameColour(Controller()->Background(cell)->color, Controller()->cellSelect));
  EXPECT_TRUE(SameColour(Controller()->Background(given)->color, Controller()->cellRegion));
  Shot("SUDOKU_wrong_" + Size());
  // Two quick taps on the cell empty it, and the mark goes.
  driver.TapAt(Controller()->CellScreenPoint(cell));
  // One tap was enough here because Enter had already tapped this cell once before the number
  // button.
  EXPECT_EQ(Controller()->Digit(cell)->text, "");
  EXPECT_TRUE(SameColour(Controller()->Digit(given)->color, Controller()->txtNormal));
}

TEST_P(SudokuGame, AHintRevealsOneOpenCellForGood) {
  ASSERT_NO_FATAL_FAILURE(Open(3, 0));
  const std::size_t open = OpenCells().size();
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  runtime.StepFrames(3);
  ASSERT_EQ(OpenCells().size(), open - 1);
  ASSERT_EQ(Controller()->Play().hintCache().size(), 1u);
  const SudokuCell hinted = Controller()->Play().hintCache().front();
  EXPECT_EQ(Controller()->Digit(hinted)->text, std::to_string(Answer(hinted)));
  EXPECT_TRUE(SameColour(Controller()->Background(hinted)->color, Controller()->cellHint));
  Shot("SUDOKU_hint_" + Size());
  // Neither another digit nor a double tap changes it.
  sudoku_test::Enter(driver, hinted, Answer(hinted) % 9 + 1);
  driver.TapAt(Controller()->CellScreenPoint(hinted));
  EXPECT_EQ(Controller()->Digit(hinted)->text, std::to_string(Answer(hinted)));
}

TEST_P(SudokuGame, TheLastEntryDisablesTheButtonsAtOnceAndCompletesAfterTheWinSequence) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 4));
  int disabled = 0;
  // The listener refers to a local counter and is registered under this fixture, so it has to be
  // removed before the test returns.
  UIEventCenter::Instance().AddListener(UIEventType::UI_Disable_GameViewButtons, this, [&](UIEvent&) { ++disabled; });
  std::vector<SudokuCell> cells = OpenCells();
  // One cell is held back, so the loop below fills everything else with right answers and must not
  // yet set off the win.
  const SudokuCell last = cells.back();
  cells.pop_back();
  for (const SudokuCell c : cells) sudoku_test::Enter(driver, c, Answer(c));
  EXPECT_EQ(disabled, 0);
  const int before = completions;
  // The last entry is made by hand instead of with Enter, so that the checks follow straight after
  // the release and see the state of that very frame.
  driver.TapAt(Controller()->CellScreenPoint(last));
  driver.Down(Controller()->NumberScreenPoint(Answer(last)));
  driver.Up();  // the entry: this frame
  EXPECT_EQ(disabled, 1) << "the shell's buttons go off with the last entry";
  EXPECT_TRUE(Controller()->IsWon());
  // The two half-second steps bracket the completion: none has come after 0.5 seconds, exactly one
  // after 1.0.
  StepSeconds(0.5);
  Shot("SUDOKU_winsequence_" + Size());
  EXPECT_EQ(completions, before) << "not before the win sequence ends";
  StepSeconds(0.5);
  EXPECT_EQ(completions, before + 1);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Disable_GameViewButtons, this);
  // A reset after the win is ignored.
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  runtime.Step();
  // A reset that took effect would bring the open cells back, so an empty list shows that the won
  // board was left alone.
  EXPECT_TRUE(OpenCells().empty());
}

TEST_P(SudokuGame, AResetBringsTheLevelBackAsLoaded) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 6));
  const std::vector<SudokuCell> open = OpenCells();
  // Two kinds of change are made before the reset, a digit entered by the player and a cell
  // revealed by a hint; both must be undone for the count of open cells to match again.
  sudoku_test::Enter(driver, open[0], Answer(open[0]));
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  runtime.StepFrames(2);
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  runtime.StepFrames(2);
  EXPECT_EQ(OpenCells().size(), open.size());
  EXPECT_TRUE(Controller()->Play().hintCache().empty()) << "hints are gone with the reset";
}

TEST_P(SudokuGame, TheGuideEndsWithTheTipsDialogAndItsEventsInOrder) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 0));
  ASSERT_TRUE(Controller()->Play().IsGuide());
  // Both listeners append to one list, which is what lets the test check the order of the two
  // events and not just that each was sent.
  std::vector<std::string> posted;
  UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Skip, this, [&](UIEvent&) { posted.push_back("skip"); });
  UIEventCenter::Instance().AddListener(UIEventType::UI_Skip_NewbieGuide, this,
                                        [&](UIEvent&) { posted.push_back("guide"); });
  // A tap elsewhere is ignored while the guide runs.
  const std::vector<SudokuCell> open = OpenCells();
  const Sudoku::SudokuGuideTarget first = Controller()->Play().GuideTarget();
  // Finds the first open cell that is not the guide's target, taps it and stops; a selection left
  // empty means the tap was refused.
  for (const SudokuCell c : open) {
    if (c == first.cell) continue;
    driver.TapAt(Controller()->CellScreenPoint(c));
    EXPECT_FALSE(Controller()->Play().selectedPos().has_value());
    break;
  }
  // The target is read again on each pass because a right entry moves the guide on. Both passes
  // must find a cell; after them the guide has left its cell steps and the dialog can open.
  for (int k = 0; k < 2; ++k) {
    const Sudoku::SudokuGuideTarget target = Controller()->Play().GuideTarget();
    ASSERT_EQ(target.kind, Sudoku::SudokuGuideTarget::Kind::Cell);
    sudoku_test::Enter(driver, target.cell, target.digit);
  }
  StepSeconds(0.6);
  SudokuTipView* tips = engine::Object::FindFirstComponent<SudokuTipView>();
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(TopIs(UIType::SudokuTipView));
  EXPECT_TRUE(tips->tip1->IsActiveSelf());
  EXPECT_FALSE(tips->tip2->IsActiveSelf());
  EXPECT_FALSE(tips->okBtn->IsActiveSelf());
  Shot("SUDOKU_tips_" + Size());
  driver.TapAt(engine::ScreenCenter(*tips->object().FindChild("Panel/tip1/btnContinue")->rectTransform()));
  EXPECT_TRUE(tips->tip2->IsActiveSelf());
  EXPECT_TRUE(tips->okBtn->IsActiveSelf());
  // Going from the first tip to the second posts nothing; the events belong to closing the dialog
  // with its OK button.
  EXPECT_TRUE(posted.empty());
  driver.TapAt(engine::ScreenCenter(*tips->okBtn->rectTransform()));
  StepSeconds(0.5);
  EXPECT_EQ(posted, (std::vector<std::string>{"skip", "guide"}));
  EXPECT_FALSE(Controller()->Play().IsGuide());
  EXPECT_TRUE(TopIs(UIType::GameView));
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Skip, this);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Skip_NewbieGuide, this);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SudokuGame, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
