// The board's rules: layout, pre-solved levels, hints, reset, the guide and the lock at the win.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_fixture.h"

namespace {

using namespace plumber_test;

// Drives a PlumberBoard through loading, play and the win, and checks what it then reports. A test
// builds a level, loads it, acts through taps, hints, the guide or a reset, and reads the cells,
// the tiles or an attached RecordingListener. Snake(n) supplies a board of 25 cells with n wrong
// pipes, and WrongPipes reads that number back as the count of hint candidates. A listener has to
// be attached before Load, because a level that loads solved is won inside that call.
int WrongPipes(const PlumberBoard& board) { return static_cast<int>(board.HintCandidates().size()); }

// Empty cells keep canClick true, so they do not add to the count: a won Snake board gives 12 of
// its 25 cells.
int LockedCells(const PlumberBoard& board) {
  int locked = 0;
  for (int cell = 0; cell < board.MaxRow() * board.MaxCell(); ++cell) {
    if (!board.Cell(cell).canClick) ++locked;
  }
  return locked;
}

TEST(PlumberBoard, ANewLevelReplacesTheOldBoard) {
  PlumberBoard board;
  board.Load(Snake(3), 0, false);
  PlumberLevelData big = LevelBuilder(6, 6).Source(0, front::EndEast, PipeColorType::Blue)
                             .Pipe(3, 1, front::StraightEW).Destination(2, front::EndWest, PipeColorType::Blue).Build();
  ASSERT_EQ(board.Load(big, 0, false).eElevelStatu, LevelStatus::Success);
  EXPECT_EQ(board.MaxRow() * board.MaxCell(), 36);
  EXPECT_EQ(board.Tiles().size(), 3u);
  // The snake reached past cell 2, so a tile left over from the old board would break this bound.
  for (const auto& tile : board.Tiles()) EXPECT_LE(tile->Vertex, 2);
}

TEST(PlumberBoard, RefusedLevelsLeaveNoTiles) {
  PlumberBoard board;
  PlumberLevelData level = Snake(2);
  // 99 lies beyond the 25 cells. The three pipes before index 3 are untouched, so this also
  // catches a loader that leaves the tiles of the good ones behind.
  level.Pipes[3].Value = 99;
  const LevelLoadResult result = board.Load(level, 0, false);
  EXPECT_EQ(result.eElevelStatu, LevelStatus::LoadLevelFailure);
  EXPECT_NE(result.param.find("Value 99"), std::string::npos);
  EXPECT_TRUE(board.Tiles().empty());
  EXPECT_EQ(board.MaxRow() * board.MaxCell(), 25) << "an empty grid of the level's size";
  // Loaded over the 25-cell grid above, a level without a size has to shrink it to nothing, not
  // keep the previous one.
  PlumberLevelData unsized;
  EXPECT_EQ(board.Load(unsized, 0, false).eElevelStatu, LevelStatus::LoadLevelFailure);
  EXPECT_EQ(board.MaxRow() * board.MaxCell(), 0);
}

TEST(PlumberBoard, APreSolvedLevelCompletesAtOnce) {
  RecordingListener listener;
  PlumberBoard board;
  board.SetListener(&listener);
  board.Load(Snake(0), 0, false);
  EXPECT_TRUE(board.IsCompleted());
  EXPECT_EQ(listener.completed, 1);
  EXPECT_FALSE(board.HasLevelChecker()) << "the checker is dropped at the win";
  EXPECT_EQ(LockedCells(board), 12) << "every pipe's cell is locked";
  EXPECT_FALSE(board.Cell(1).lockedBackground) << "the win keeps backgrounds";
  board.Tap(1);
  EXPECT_EQ(listener.tapped, 0);
}

TEST(PlumberBoard, TapsTurnNormalPipesOnly) {
  RecordingListener listener;
  PlumberBoard board;
  board.SetListener(&listener);
  board.Load(Snake(1), 0, false);
  board.Tap(0);  // the source
  EXPECT_EQ(listener.tapped, 0);
  EXPECT_EQ(board.TilesInCell(0)[0]->GetBasePipe().CurrentFront(), front::EndEast);
  board.Tap(12);  // an empty cell
  // -1 and 25 sit just outside the valid cells 0 to 24.
  board.Tap(-1);
  board.Tap(25);
  EXPECT_EQ(listener.tapped, 0);
  board.Tap(1);
  EXPECT_EQ(listener.tapped, 1);
  EXPECT_TRUE(board.IsCompleted()) << "a straight a quarter off fits again after one turn";
  board.Tap(1);
  EXPECT_EQ(listener.tapped, 1) << "the won board is locked";
}

TEST(PlumberBoard, HintFixesEveryWrongPipeUpToFive) {
  struct Case { int wrong; int fixed; bool completes; };
  // The hint mends the smaller of the wrong pipes and the limit: 3 wrong are all mended and win
  // the level, while 8 wrong leave 8 - 5 = 3.
  for (const Case c : {Case{3, 3, true}, Case{8, 5, false}}) {
    PlumberBoard board;
    // Always taking the middle of the range makes the hint's picks the same on every run.
    board.SetRandom([](int lo, int hi) { return (lo + hi) / 2; });
    board.Load(Snake(c.wrong), 0, false);
    ASSERT_EQ(WrongPipes(board), c.wrong);
    board.RandomHintPipes(5);
    EXPECT_EQ(WrongPipes(board), c.wrong - c.fixed) << c.wrong;
    EXPECT_EQ(board.IsCompleted(), c.completes) << c.wrong;
    // A win locks all the pipes, which would hide how many the hint locked, so locks are counted
    // only on the unfinished board. Source and destination do not show up in that count, so their
    // refusal to turn does not come from canClick.
    if (!c.completes) {
      EXPECT_EQ(LockedCells(board), c.fixed);
      int grey = 0;
      for (int cell = 0; cell < 25; ++cell) grey += board.Cell(cell).lockedBackground ? 1 : 0;
      EXPECT_EQ(grey, c.fixed);
    }
  }
}

TEST(PlumberBoard, HintSkipsStraightsThatAlreadyFit) {
  PlumberLevelData level = Snake(0);
  // StraightEW is 1, so these get front 3, half a turn away with the same two openings. Candidates
  // must be chosen by openings, not by front number, or the count below would be 4.
  for (int i : {1, 2, 8}) level.Pipes[static_cast<size_t>(i)].CurrentFront = front::StraightEW + 2;  // same openings
  level.Pipes[4].CurrentFront = front::StraightEW;                                                     // really wrong
  PlumberBoard board;
  board.Load(level, 0, false);
  ASSERT_FALSE(board.IsCompleted());
  ASSERT_EQ(WrongPipes(board), 1);
  board.RandomHintPipes(5);
  EXPECT_TRUE(board.IsCompleted());
  EXPECT_EQ(board.Tiles()[2]->GetBasePipe().CurrentFront(), 3) << "a fitting straight is left alone";
}

TEST(PlumberBoard, ResetKeepsHintedPipes) {
  PlumberBoard board;
  board.SetRandom([](int lo, int) { return lo; });
  board.Load(Snake(8), 0, false);
  board.RandomHintPipes(5);
  std::vector<PipeTile*> locked, free;
  for (PipeTile* tile : board.TilesInCellOrder()) {
    // At this point a normal pipe that cannot be clicked is one the hint has fixed, which is how
    // the two groups are told apart.
    if (tile->GetBasePipe().IsNormal()) (board.CanClick(*tile) ? free : locked).push_back(tile);
  }
  ASSERT_EQ(locked.size(), 5u);
  // Turning the free pipes first gives the reset something to undo.
  for (PipeTile* tile : free) board.Tap(tile->Vertex);
  board.ResetPipesFront();
  for (PipeTile* tile : locked) {
    EXPECT_EQ(tile->GetBasePipe().CurrentFront(), tile->GetBasePipe().TargetFront()) << tile->Vertex;
  }
  for (PipeTile* tile : free) EXPECT_EQ(tile->GetBasePipe().CurrentFront(), tile->mDefaultFront) << tile->Vertex;
}

TEST(PlumberBoard, GuideQueueLeadsTapByTap) {
  PlumberLevelData level = TopRow().Build();
  for (auto& pipe : level.Pipes) {
    // Fronts run from 1 to 4 and a tap adds one, wrapping round. Target 1 gives (1 + 2) % 4 + 1 =
    // 4, and one tap brings it back to 1.
    if (pipe.PipeNumber == 3) pipe.CurrentFront = (pipe.TargetFront + 2) % 4 + 1;  // one tap short
  }
  RecordingListener listener;
  PlumberBoard board;
  board.SetListener(&listener);
  board.Load(level, 0, true);
  board.OnLevelLoaded(true);
  board.StartGuide();
  // The queue holds the normal pipes of cells 1 to 3 and not the two ends.
  ASSERT_EQ(board.GuideQueue().size(), 3u);
  EXPECT_EQ(listener.hand, board.TilesInCell(1)[0]);
  EXPECT_TRUE(board.Cell(1).canClick);
  EXPECT_FALSE(board.Cell(2).canClick);
  EXPECT_FALSE(board.Cell(2).lockedBackground) << "the guide level keeps its backgrounds";
  board.Tap(2);
  EXPECT_EQ(board.TilesInCell(2)[0]->GetBasePipe().CurrentFront(), 4) << "a locked cell does not turn";
  board.Tap(1);
  EXPECT_FALSE(board.Cell(1).canClick);
  EXPECT_TRUE(board.Cell(2).canClick);
  EXPECT_EQ(listener.hand, board.TilesInCell(2)[0]);
  board.Tap(2);
  board.Tap(3);
  EXPECT_TRUE(board.IsCompleted()) << "one tap per normal pipe in record order solves the guide level";
  EXPECT_EQ(listener.hand, nullptr);
}

TEST(PlumberBoard, SkippingTheGuideFreesEveryPipe) {
  PlumberLevelData level = TopRow().Build();
  for (auto& pipe : level.Pipes) {
    if (pipe.PipeNumber == 3) pipe.CurrentFront = front::StraightSN;
  }
  RecordingListener listener;
  PlumberBoard board;
  board.SetListener(&listener);
  board.Load(level, 0, true);
  board.OnLevelLoaded(true);
  board.StartGuide();
  // One guided tap puts the skip in the middle of the queue, when cell 3 is still locked, so the
  // last check shows that skipping unlocks it.
  board.Tap(1);
  board.SkipNewbieGuide();
  EXPECT_TRUE(board.GuideQueue().empty());
  EXPECT_EQ(listener.hand, nullptr);
  EXPECT_TRUE(board.Cell(2).canClick && board.Cell(3).canClick);
}

TEST(PlumberBoard, OutsideTheGuideLevelTheHandIsHidden) {
  RecordingListener listener;
  PlumberBoard board;
  board.SetListener(&listener);
  board.Load(Snake(2), 0, false);
  board.OnLevelLoaded(true);
  // The count shows that the board did call the listener, so the null hand is an order to hide and
  // not mere silence.
  EXPECT_EQ(listener.handCalls, 1);
  EXPECT_EQ(listener.hand, nullptr);
  EXPECT_TRUE(board.GuideQueue().empty());
}

}  // namespace
