// The solver: the known boards, the boards with no path, the bound on its work, and a sweep of
// small boards against the plain search of fill_check.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "games/pathdraw/fill/model/fill_level.h"
#include "tests/games/pathdraw/fill/fill_check.h"
#include "tests/games/pathdraw/fill/fill_records.h"

namespace fill {
namespace {

std::vector<int> Indices(const FillGraph& g, const std::vector<FillVertex*>& path) {
  std::vector<int> out;
  for (const FillVertex* v : path) out.push_back(g.IndexOf(v));
  return out;
}

using test::Record;

struct KnownCase {
  const char* name;
  FillGraphBuilder record;
  std::vector<int> path;  // empty: no path
};

TEST(FillSolverTest, KnownBoards) {
  const KnownCase cases[] = {
      {"one cell", Record(1, 0), {0}},
      {"two by two", Record(2, 0), {0, 1, 3, 2}},
      {"start walled in", Record(4, 0, {1, 2, 4, 8}), {}},
      {"centre cross on 3x3", Record(3, 0, {}, {4}), {}},
      // (0,0) (0,1) (1,1) (1,2) (0,2) (0,3) (1,3) (2,3) (3,3) (3,2) (2,2) (2,1) (1,1) (1,0) (2,0) (3,0) (3,1)
      {"cross on 4x4", Record(4, 0, {}, {5}), {0, 1, 5, 6, 2, 3, 7, 11, 15, 14, 10, 9, 5, 4, 8, 12, 13}},
  };
  for (const KnownCase& c : cases) {
    auto g = FillGraphBuilder::Build(c.record);
    const auto path = Indices(*g, g->Solve());
    EXPECT_EQ(path, c.path) << c.name;
    EXPECT_EQ(g->LastSolve().status, c.path.empty() ? SolveStatus::NoSolution : SolveStatus::Solved) << c.name;
    if (!c.path.empty()) {
      EXPECT_EQ(check::CoveringProblem(c.record, path), "") << c.name;
    }
  }
}

TEST(FillSolverTest, AHolePairIsListedEntryThenPartnerThenExit) {
  const auto record = Record(4, 0, {}, {}, {5, 9});
  auto g = FillGraphBuilder::Build(record);
  const auto path = Indices(*g, g->Solve());
  ASSERT_EQ(path.size(), 16u);
  EXPECT_EQ(check::CoveringProblem(record, path), "");
  const auto at = std::find(path.begin(), path.end(), 5);
  ASSERT_NE(at, path.end());
  ASSERT_GT(at - path.begin(), 0);
  EXPECT_EQ(*(at - 1), 4);   // reached from (1,0)
  EXPECT_EQ(*(at + 1), 9);   // its partner (2,1)
  EXPECT_EQ(*(at + 2), 10);  // the exit (2,2)
}

// A hole that cannot be entered from its own neighbours is still covered from its partner's
// side; counted as a dead end it made the region test refuse this board's only paths, one of
// which is 2 1 5 6 10 11 7 3 4 0 12 8 9 13 14 15 11.
TEST(FillSolverTest, AHoleCoveredFromItsPartnersSideIsNoDeadEnd) {
  FillGraphBuilder b = Record(4, 2, {}, {11}, {12, 0, 3, 4});
  auto g = FillGraphBuilder::Build(b);
  const auto path = Indices(*g, g->Solve());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(check::CoveringProblem(b, path), "");
}

// Boards whose hole chains loop, or lead back into a pair already passed, are searched to the
// end without hanging and without a broken path.
TEST(FillSolverTest, LoopingHoleChainsEndTheSearch) {
  for (const FillGraphBuilder& b : {Record(4, 15, {}, {}, {5, 13, 14, 4}), Record(5, 0, {}, {}, {1, 13, 14, 12})}) {
    auto g = FillGraphBuilder::Build(b);
    const auto path = Indices(*g, g->Solve());
    EXPECT_NE(g->LastSolve().status, SolveStatus::GaveUp);
    const auto plain = check::Search(b).Run();
    EXPECT_EQ(path.empty(), !plain.has_value()) << b.ToJson();
    if (!path.empty()) {
      EXPECT_EQ(check::CoveringProblem(b, path), "");
    }
  }
}

TEST(FillSolverTest, LeavesTheBoardResetAndGivesTheSamePathAgain) {
  auto g = FillGraphBuilder::Build(Record(4, 0, {}, {5}));
  const auto first = Indices(*g, g->Solve());
  for (const auto& cell : g->Cells()) {
    EXPECT_EQ(cell->GetHead(), nullptr);
    EXPECT_EQ(cell->GetNext(), nullptr);
    EXPECT_EQ(cell->IsFilled(), cell->isStart || cell->IsBlocked()) << cell->ToString();
  }
  EXPECT_EQ(Indices(*g, g->Solve()), first);
}

TEST(FillSolverTest, NoStartCellGivesNothing) {
  auto g = FillGraphBuilder::Build(Record(3, -1));
  EXPECT_TRUE(g->Solve().empty());
  EXPECT_EQ(g->LastSolve().status, SolveStatus::NoStart);
}

// Boards that no path covers are refused by the colour count before any search: on 6x6 and 7x7
// the search alone takes hundreds of thousands of steps to prove it.
TEST(FillSolverTest, ParityRefusesBoardsWithoutSearching) {
  const FillGraphBuilder boards[] = {
      Record(6, 1),       // 18 dark and 18 light cells: a path may start on either
      Record(7, 1),       // 25 dark, 24 light: a path must start on a dark cell, (0,1) is light
      Record(6, 0, {7}),  // (1,1) blocked: 17 dark, 18 light, and the start is dark
  };
  auto open6 = FillGraphBuilder::Build(boards[0]);
  EXPECT_TRUE(open6->ParityAllows());
  for (int k = 1; k < 3; ++k) {
    auto g = FillGraphBuilder::Build(boards[k]);
    EXPECT_FALSE(g->ParityAllows()) << k;
    EXPECT_TRUE(g->Solve().empty());
    EXPECT_EQ(g->LastSolve().status, SolveStatus::NoSolution);
    EXPECT_EQ(g->LastSolve().steps, 0);
  }
}

TEST(FillSolverTest, GivesUpAtItsStepLimit) {
  auto g = FillGraphBuilder::Build(Record(7, 0, {}, {}, {}));
  const auto full = g->Solve();
  ASSERT_FALSE(full.empty());
  const long needed = g->LastSolve().steps;
  ASSERT_GT(needed, 2);
  EXPECT_TRUE(g->Solve(needed - 1).empty());
  EXPECT_EQ(g->LastSolve().status, SolveStatus::GaveUp);
  EXPECT_EQ(g->LastSolve().steps, needed - 1);
  for (const auto& cell : g->Cells()) EXPECT_EQ(cell->IsFilled(), cell->isStart) << "left reset after giving up";
  EXPECT_EQ(g->Solve(needed).size(), full.size());
}

// The solver and the plain search agree on whether small random boards have a path, and every
// path the solver gives covers its board.
TEST(FillSolverTest, AgreesWithAPlainSearchOnSmallBoards) {
  std::mt19937 random(20261230);
  int solved = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    const int n = 3 + static_cast<int>(random() % 3);
    std::vector<int> free(static_cast<std::size_t>(n * n));
    for (int a = 0; a < n * n; ++a) free[static_cast<std::size_t>(a)] = a;
    std::shuffle(free.begin(), free.end(), random);
    FillGraphBuilder b;
    b.length = n;
    std::size_t next = 0;
    b.start = free[next++];
    for (unsigned k = random() % 3; k > 0; --k) b.unfill.push_back(free[next++]);
    for (unsigned k = random() % 2; k > 0; --k) b.cross.push_back(free[next++]);
    for (unsigned k = random() % 3; k > 0; --k) {
      b.hole.push_back(free[next++]);
      b.hole.push_back(free[next++]);
    }
    bool exhausted = false;
    const auto plain = check::Search(b).Run(&exhausted);
    ASSERT_FALSE(exhausted) << b.ToJson();
    auto g = FillGraphBuilder::Build(b);
    const auto path = Indices(*g, g->Solve());
    ASSERT_NE(g->LastSolve().status, SolveStatus::GaveUp) << b.ToJson();
    EXPECT_EQ(path.empty(), !plain.has_value()) << b.ToJson();
    if (!path.empty()) {
      EXPECT_EQ(check::CoveringProblem(b, path), "") << b.ToJson();
      ++solved;
    } else {
      ++refused;
    }
  }
  // The sweep must hold both kinds of boards to mean anything.
  EXPECT_GT(solved, 20);
  EXPECT_GT(refused, 20);
}

}  // namespace
}  // namespace fill
