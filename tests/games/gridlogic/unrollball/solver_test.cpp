// The search for the fewest slides, and its win walk held to the board's on every kind of board.
#include <gtest/gtest.h>

#include "games/gridlogic/unrollball/model/unrollball_guide.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"
#include "tests/games/gridlogic/unrollball/board_picture.h"

namespace UnrollBall {
namespace {

using testing::BoardFromRows;

TEST(UnrollBallSolverTest, TheGuideLevelTakesItsTwoSteps) {
  const SolveResult result = SolveLevel(ParseLevel(kGuideLevelText));
  ASSERT_TRUE(result.Solved());
  const UnrollBallBoard board = BoardFromRows({"....", "....", "....", "...."}, {0, 0}, {0, 0});
  ASSERT_EQ(result.slides.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(board.PointToIndex(result.slides[i].from), kGuideSteps[i].from);
    EXPECT_EQ(board.PointToIndex(result.slides[i].to), kGuideSteps[i].to);
  }
}

TEST(UnrollBallSolverTest, FindsTheFewestSlidesAndReplaysThem) {
  // The missing straight sits three cells below its place; the other straight is in use.
  UnrollBallBoard board = BoardFromRows({"R.-L", "#.##", "#.##", "#-##"}, {0, 0}, {3, 0}, {{0, 0}, {3, 0}});
  const SolveResult result = SolveBoard(board);
  ASSERT_TRUE(result.Solved());
  for (const Slide& s : result.slides) {
    ASSERT_TRUE(board.CanSlide(s));
    EXPECT_FALSE(board.CheckLevelConnection()) << "won before the last slide";
    board.Apply(s);
  }
  EXPECT_TRUE(board.CheckLevelConnection());
  EXPECT_EQ(result.slides.size(), 3u);
}

TEST(UnrollBallSolverTest, AnswersForBoardsWonAlreadyUnwinnableAndTooLarge) {
  const SolveResult won = SolveBoard(BoardFromRows({"R-L", "...", "..."}, {0, 0}, {2, 0}));
  EXPECT_TRUE(won.Solved());
  EXPECT_TRUE(won.slides.empty());
  // The missing straight's cell is a locked hole: nothing can ever fill it.
  const SolveResult locked = SolveBoard(BoardFromRows({"R.L", "-..", "..."}, {0, 0}, {2, 0}, {{1, 0}}));
  EXPECT_EQ(locked.status, SolveResult::Status::Unsolvable);
  // No straight on the board at all.
  EXPECT_EQ(SolveBoard(BoardFromRows({"R.L", "#..", "..."}, {0, 0}, {2, 0})).status, SolveResult::Status::Unsolvable);
  // A bound of one board cannot see past the first.
  EXPECT_EQ(SolveBoard(BoardFromRows({"R.L", "-..", "..."}, {0, 0}, {2, 0}), 1).status, SolveResult::Status::Unknown);
  EXPECT_EQ(SolveBoard(UnrollBallBoard(9)).status, SolveResult::Status::Unknown) << "more cells than the search packs";
  UnrollBallLevel bad;
  bad.items = {1, 2, 3};
  EXPECT_EQ(SolveLevel(bad).status, SolveResult::Status::Unknown);
}

// The search walks the track on packed values by open sides; the board walks it by the tile
// rules. On random boards (random tiles, start and end anywhere) the two must agree.
TEST(UnrollBallSolverTest, ItsWinWalkAgreesWithTheBoardsOnRandomBoards) {
  Random random(11);
  int wins = 0;
  for (int round = 0; round < 40000; ++round) {
    const int n = random.IntInclusive(2, 4);
    UnrollBallBoard board(n);
    // Mostly track tiles, so that some boards win.
    for (int i = 0; i < n * n; ++i) board.SetValue(board.IndexToPoint(i), random.Int(0, 6) == 0 ? random.Int(0, 2) : random.Int(2, 12));
    board.startPoint = board.IndexToPoint(random.Int(0, n * n));
    board.endPoint = board.IndexToPoint(random.Int(0, n * n));
    const bool byBoard = board.CheckLevelConnection().has_value();
    const SolveResult searched = SolveBoard(board, 1);
    const bool bySearch = searched.Solved() && searched.slides.empty();
    ASSERT_EQ(byBoard, bySearch) << "round " << round;
    wins += byBoard;
  }
  EXPECT_GT(wins, 20);
}

}  // namespace
}  // namespace UnrollBall
