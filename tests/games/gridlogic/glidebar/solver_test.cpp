// The sliding-block solver and its heap: the order boards leave the queue, the hand-backs, the
// search on its own copy, solved and unsolvable boards.
#include <gtest/gtest.h>

#include <string>

#include "games/gridlogic/glidebar/model/gd_solver.h"

namespace Glidebar {
namespace {

GdBoardState Board(const char* line) {
  std::optional<GdBoardState> board = GdBoardState::Parse(line);
  EXPECT_TRUE(board.has_value()) << line;
  return board ? *board : GdBoardState(6);
}

struct Item {
  int priority = 0;
  char name = ' ';
  int CompareTo(const Item& o) const { return priority == o.priority ? 0 : priority > o.priority ? 1 : -1; }
};

std::string Drain(PriorityQueue<Item>& queue) {
  std::string order;
  while (!queue.IsEmpty()) {
    order += queue.Top().name;
    queue.Pop();
  }
  return order;
}

TEST(GdSolverTest, TheHeapGrowsByDoublingAndKeepsItsOrder) {
  PriorityQueue<Item> queue;
  EXPECT_EQ(queue.Capacity(), 16u);
  const int priorities[] = {5, 17, 3, 9, 12, 1, 16, 8, 2, 14, 7, 11, 4, 15, 6, 13, 10};
  for (const int p : priorities) queue.Push({p, static_cast<char>('a' + p)});
  EXPECT_EQ(queue.Count(), 17u);
  EXPECT_EQ(queue.Capacity(), 32u);
  std::string want;
  for (int p = 17; p >= 1; --p) want += static_cast<char>('a' + p);
  EXPECT_EQ(Drain(queue), want);
}

TEST(GdSolverTest, EqualPrioritiesLeaveInTheOrderTheSiftRulesGive) {
  // Equal to its parent stays put on the way up; a child equal to its parent is swapped up on
  // the way down: a b c d leave as a b d c.
  PriorityQueue<Item> queue;
  for (const char c : std::string("abcd")) queue.Push({1, c});
  EXPECT_EQ(Drain(queue), "abdc");
  for (const char c : std::string("abc")) queue.Push({1, c});
  EXPECT_EQ(Drain(queue), "abc");
}

TEST(GdSolverTest, AnEmptyQueueRefusesTopAndPop) {
  PriorityQueue<Item> queue;
  try {
    queue.Top();
    FAIL() << "Top on an empty queue";
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "优先队列为空时无法执行返回队首操作");
  }
  try {
    queue.Pop();
    FAIL() << "Pop on an empty queue";
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "优先队列为空时无法执行出队操作");
  }
}

TEST(GdSolverTest, ASolvedBoardIsAnsweredOnTheSecondResumptionWithNoMoves) {
  GdSolver solver;
  solver.Start(Board("6,0|2|0|2,1|3|3|3"));
  EXPECT_EQ(solver.Resume(), GdSolver::Status::Searching) << "the first resumption only hands back";
  EXPECT_EQ(solver.Resume(), GdSolver::Status::Solved);
  EXPECT_EQ(solver.Moves(), 0);
  EXPECT_EQ(solver.Path().size(), 1u);
}

TEST(GdSolverTest, AnUnsolvableBoardEndsWithoutAResult) {
  // A horizontal block in the target's row, right of it, can never leave the row.
  GdSolver solver;
  solver.Start(Board("6,0|2|0|2,0|2|3|2,1|0|0|2"));
  EXPECT_EQ(solver.Run(), GdSolver::Status::NoSolution);
  EXPECT_EQ(solver.Result(), nullptr);
  EXPECT_EQ(solver.Moves(), -1);
  EXPECT_TRUE(solver.Path().empty());
}

TEST(GdSolverTest, AMoveSlidesABlockSeveralCellsAtOnce) {
  GdSolver solver;
  const GdBoardState start = Board("6,0|2|0|2,1|0|3|3,1|0|5|3");
  solver.Start(start);
  ASSERT_EQ(solver.Run(), GdSolver::Status::Solved);
  const std::vector<GdBoardState> path = solver.Path();
  ASSERT_EQ(path.size(), 3u);
  EXPECT_TRUE(path[0].Equals(start));
  EXPECT_EQ(path[1].ToLine(), "6,0|2|0|2,1|3|3|3,1|0|5|3") << "block 2 down three cells in one move";
  EXPECT_EQ(path[2].ToLine(), "6,0|2|0|2,1|3|3|3,1|3|5|3");
  EXPECT_TRUE(path[2].IsSolved());
  for (const GdBoardState& b : path) EXPECT_EQ(b.parent(), nullptr);
}

TEST(GdSolverTest, TheSearchHandsBackEveryHundredExpansionsAndWorksOnItsOwnCopy) {
  // A board that takes the search a few hundred expansions.
  GdBoardState board = Board("6,0|2|0|2,0|5|0|2,1|1|2|2,0|3|3|2,1|3|0|2,1|0|0|2,1|1|5|2,0|3|1|2,1|1|4|2,0|5|2|2,0|4|2|2,0|0|2|3");
  GdSolver solver;
  solver.Start(board);
  const GdBoardState original = board;
  board = GdBoardState(6);  // the caller's board changes during the search
  int resumptions = 0;
  while (solver.Resume() == GdSolver::Status::Searching) {
    ++resumptions;
    EXPECT_LE(solver.Expanded(), GdSolver::kExpansionsPerResume * resumptions);
  }
  ASSERT_EQ(solver.status(), GdSolver::Status::Solved);
  EXPECT_GT(solver.Expanded(), GdSolver::kExpansionsPerResume) << "pick a board that takes longer";
  EXPECT_TRUE(solver.Path().front().Equals(original));
  // Consecutive boards differ by one block moved along its axis.
  const std::vector<GdBoardState> path = solver.Path();
  for (std::size_t i = 1; i < path.size(); ++i) {
    int moved = 0;
    for (std::size_t k = 0; k < path[i].blocks().size(); ++k) {
      const GdBlock& before = path[i - 1].blocks()[k];
      const GdBlock& after = path[i].blocks()[k];
      if (before.first == after.first) continue;
      ++moved;
      EXPECT_TRUE(before.CanMoveAlong(after.first - before.first));
      EXPECT_TRUE(path[i - 1].CanMove(before, after.first - before.first));
    }
    EXPECT_EQ(moved, 1) << i;
  }
}

TEST(GdSolverTest, ARestartForgetsTheOldSearch) {
  GdSolver solver;
  solver.Start(Board("6,0|2|0|2,0|2|3|2,1|0|0|2"));
  solver.Resume();
  solver.Resume();
  solver.Start(Board("6,0|2|0|2,1|0|3|3"));
  EXPECT_EQ(solver.Run(), GdSolver::Status::Solved);
  EXPECT_EQ(solver.Moves(), 1);
}

}  // namespace
}  // namespace Glidebar
