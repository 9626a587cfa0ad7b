// The pruned search: its answers are solutions, it never refuses end points that the level
// order search can join, it runs in honest slices, and its set-up refusals and limits.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "games/linelink/flow/model/flow_graph.h"
#include "games/linelink/flow/model/flow_search.h"
#include "games/linelink/flow/model/level_order_search.h"

namespace flow {
namespace {

// Lines of at least three cells between side neighbours, joining exactly the given pairs in
// order and covering every cell once.
::testing::AssertionResult Solves(int side, const std::vector<int>& ends, const std::vector<std::vector<int>>& paths) {
  // `ends` is a flat list: pair k sits at positions 2k and 2k+1, so there must be one path for
  // every two entries. This also keeps the lookups below in range.
  if (paths.size() * 2 != ends.size()) return ::testing::AssertionFailure() << paths.size() << " paths";
  std::set<int> seen;
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const std::vector<int>& p = paths[k];
    if (p.size() < 3) return ::testing::AssertionFailure() << "a line of " << p.size() << " cells";
    // Direction counts: a line that runs from the second end point to the first is refused.
    if (p.front() != ends[k * 2] || p.back() != ends[k * 2 + 1]) return ::testing::AssertionFailure() << "pair " << k << " not joined";
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The one set spans all lines, so a failed insert catches a line crossing itself as well as
      // two lines sharing a cell.
      if (p[i] < 0 || p[i] >= side * side || !seen.insert(p[i]).second) return ::testing::AssertionFailure() << "cell " << p[i];
      // Row distance plus column distance must be 1. On side 3, cells 2 and 3 have neighbouring
      // numbers but lie at row 0 column 2 and row 1 column 0, distance 3, so that step is a jump.
      if (i > 0 && std::abs(p[i] / side - p[i - 1] / side) + std::abs(p[i] % side - p[i - 1] % side) != 1) {
        return ::testing::AssertionFailure() << "a jump to " << p[i];
      }
    }
  }
  // Every cell in the set is on the board and counted once, so an equal count proves full cover.
  if (seen.size() != static_cast<std::size_t>(side * side)) return ::testing::AssertionFailure() << "cells left free";
  return ::testing::AssertionSuccess();
}

std::vector<std::string> SectionLines(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/flow_" + std::to_string(section) + ".txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Flattens the first and last cell of each stored path, in answer order. The cells between are
// dropped, so the search has to find its own lines.
std::vector<int> EndsOf(const FlowGraph& graph) {
  std::vector<int> ends;
  for (const Path& p : graph.answer) {
    ends.push_back(p.Get(0)->Index());
    ends.push_back(p.Get(-1)->Index());
  }
  return ends;
}

TEST(FlowPrunedSearch, SolvesEveryShippedLevel) {
  // One search object serves all levels, so Start has to clear whatever the previous board left
  // behind.
  FlowSearch search;
  for (int section = 1; section <= 4; ++section) {
    for (const std::string& line : SectionLines(section)) {
      auto graph = FlowGraph::Parse(line);
      ASSERT_TRUE(graph);
      const std::vector<int> ends = EndsOf(*graph);
      // A zero switches that limit off: here steps are capped and time is not. Running into the
      // cap gives a status other than kSolved and fails the test.
      search.SetLimits(2000000, 0);
      ASSERT_TRUE(search.Start(graph->Side(), ends));
      ASSERT_EQ(search.Run(), SearchStatus::kSolved) << line;
      EXPECT_TRUE(Solves(graph->Side(), ends, search.Paths())) << line;
    }
  }
}

TEST(FlowPrunedSearch, AgreesWithTheLevelOrderOnRandomSmallBoards) {
  // The level order search, without a limit, settles these boards; its answer is a proof either
  // way, so the pruned search must solve what it solves, and may refuse only what it refuses.
  std::mt19937 random(5);
  FlowSearch pruned;
  LevelOrderSearch order;
  int solvable = 0;
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    // Sides run from 3 to 6 and pairs from 1 to the side, so the end points always fit: at the
    // tightest, side 3 with three pairs uses 6 of 9 cells.
    const int side = 3 + static_cast<int>(random() % 4);
    const int pairs = 1 + static_cast<int>(random() % static_cast<unsigned>(side));
    std::vector<int> cells(static_cast<std::size_t>(side * side));
    for (int i = 0; i < side * side; ++i) cells[static_cast<std::size_t>(i)] = i;
    // Taking the front of a shuffled list of all cells gives distinct end points, which Start
    // needs to accept the list.
    std::shuffle(cells.begin(), cells.end(), random);
    const std::vector<int> ends(cells.begin(), cells.begin() + pairs * 2);

    ASSERT_TRUE(pruned.Start(side, ends));
    const SearchStatus found = pruned.Run();
    ASSERT_TRUE(found == SearchStatus::kSolved || found == SearchStatus::kNoSolution);
    // A refusal by the set-up skips Run and counts as not solved.
    const bool orderSolves = order.Start(side, ends) == LevelOrderSearch::Setup::kReady &&
                             order.Run() == SearchStatus::kSolved;
    // The check goes one way. A board that the pruned search alone solves is accepted if its lines
    // pass Solves below.
    if (orderSolves) {
      EXPECT_EQ(found, SearchStatus::kSolved) << "side " << side << " pairs " << pairs << " round " << round;
    }
    if (found == SearchStatus::kSolved) {
      ++solvable;
      EXPECT_TRUE(Solves(side, ends, pruned.Paths()));
    } else {
      ++refused;
    }
  }
  // Both kinds of board were met.
  EXPECT_GT(solvable, 20);
  EXPECT_GT(refused, 20);
}

TEST(FlowPrunedSearch, SlicesTakeNoMoreThanTheirBudgetAndResumeToTheSameAnswer) {
  auto graph = FlowGraph::Parse(SectionLines(4).back());  // a 9x9 with four pairs
  ASSERT_TRUE(graph);
  const std::vector<int> ends = EndsOf(*graph);
  FlowSearch whole;
  whole.Start(graph->Side(), ends);
  ASSERT_EQ(whole.Run(), SearchStatus::kSolved);
  // With three steps or fewer, the first slice below could finish the search and nothing would be
  // resumed.
  ASSERT_GT(whole.steps(), 3);

  FlowSearch sliced;
  sliced.Start(graph->Side(), ends);
  int slices = 0;
  while (true) {
    // steps() is a running total over all slices, so one slice's share is the difference.
    const long before = sliced.steps();
    const SearchStatus status = sliced.Run(3);
    EXPECT_LE(sliced.steps() - before, 3);
    ++slices;
    if (status != SearchStatus::kRunning) break;
  }
  EXPECT_EQ(sliced.status(), SearchStatus::kSolved);
  // Equal totals show that no step is lost or repeated where one slice ends and the next begins.
  EXPECT_EQ(sliced.steps(), whole.steps());
  EXPECT_EQ(sliced.Paths(), whole.Paths());
  EXPECT_GT(slices, 1);
}

TEST(FlowPrunedSearch, RefusesBadPairListsAndHopelessEndPointsAtOnce) {
  // `wellFormed` is the expected return of Start. A well-formed list can still be hopeless: Start
  // then returns true with the status already at kNoSolution.
  struct Case {
    int side;
    std::vector<int> ends;
    bool wellFormed;
    const char* why;
  };
  // Colour cells by the parity of row plus column. On side 4, cells 0 and 5 are both dark, so
  // their line has one dark cell too many; 3 is light and 7 dark, so theirs is balanced. The board
  // has eight of each, so the two lines cannot cover it.
  const Case cases[] = {
      {3, {0, 8, 4}, false, "odd list"},
      {3, {0, 9}, false, "off the board"},
      {3, {0, 4, 4, 8}, false, "a cell twice"},
      {2, {0, 3, 1, 2}, true, "the two diagonals cross on the rim"},
      {4, {0, 5, 3, 7}, true, "the chessboard colours of the lines do not add up to the board's"},
      {3, {0, 1}, true, "nine cells, five dark, cannot be one line between a dark and a light cell"},
  };
  for (const Case& c : cases) {
    FlowSearch search;
    EXPECT_EQ(search.Start(c.side, c.ends), c.wellFormed) << c.why;
    EXPECT_EQ(search.status(), SearchStatus::kNoSolution) << c.why;
    EXPECT_EQ(search.Run(), SearchStatus::kNoSolution) << c.why;
    // Zero steps after Run shows that the refusal was settled in Start, before any searching.
    EXPECT_EQ(search.steps(), 0) << c.why;
  }
}

TEST(FlowPrunedSearch, StepAndTimeLimitsEndTheSearch) {
  auto graph = FlowGraph::Parse(SectionLines(4).back());
  ASSERT_TRUE(graph);
  FlowSearch search;
  search.SetLimits(2, 0);
  search.Start(graph->Side(), EndsOf(*graph));
  EXPECT_EQ(search.Run(), SearchStatus::kStepLimit);
  EXPECT_EQ(search.steps(), 2);
  // A search that gave up hands out no partial lines.
  EXPECT_TRUE(search.Paths().empty());
  EXPECT_STREQ(DescribeStatus(search.status()), "gave up: step limit");

  // The same object again, now with the step cap off, so only the clock can end the run and the
  // earlier kStepLimit must not linger.
  search.SetLimits(0, 1e-9);
  search.Start(graph->Side(), EndsOf(*graph));
  EXPECT_EQ(search.Run(), SearchStatus::kTimeLimit);
  EXPECT_STREQ(DescribeStatus(search.status()), "gave up: time limit");
}

TEST(FlowLevelOrder, SolveFailsAtOnceWhereThePrunedSearchProvesNoAnswer) {
  // A 7x7 whose colours cannot add up: without the proof the level order would search on.
  std::vector<std::string> log;
  SetLogSink([&](const std::string& line) { log.push_back(line); });
  auto graph = FlowGraph::CreateGrid(7);
  // Each pair joins a dark cell to a light one, so each line holds as many of one as of the other,
  // but 49 cells split 25 to 24.
  EXPECT_TRUE(graph->Solve({"8", "1", "12", "5", "36", "41"}).empty());
  // The sink refers to the local `log`, so it is removed before an ASSERT can leave the test.
  SetLogSink(nullptr);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "logic fail");
  // The extra one is the step that trips the limit, which is counted too.
  EXPECT_LE(graph->LastSolveSteps(), FlowGraph::kFirstStretch * 49 + 1);
}

}  // namespace
}  // namespace flow
