// The cells' step rules: holes and their exits, chains of holes, cross cells and their two
// passes, undo, and cell identity.
#include <gtest/gtest.h>

#include <unordered_set>

#include "games/pathdraw/fill/model/fill_level.h"
#include "tests/games/pathdraw/fill/fill_records.h"

namespace fill {
namespace {

std::unique_ptr<FillGraph> Board(int n, int start, std::vector<int> unfill = {}, std::vector<int> cross = {},
                                 std::vector<int> hole = {}) {
  return FillGraphBuilder::Build(test::Record(n, start, std::move(unfill), std::move(cross), std::move(hole)));
}

// Steps the path along `cells` (each a neighbour of the path's end) and returns the end.
FillVertex* Walk(FillGraph& g, std::initializer_list<int> cells) {
  FillVertex* end = g.start;
  for (int a : cells) {
    EXPECT_TRUE(g.At(a)->CanEnterFrom(end)) << end->ToString() << " -> " << g.At(a)->ToString();
    end = end->LinkTo(g.At(a));
  }
  return end;
}

TEST(FillVertexTest, AHoleIsEnteredOnlyWhenItsExitIsOnTheBoard) {
  // 4x4, holes at (2,1) and (0,3).
  auto g = Board(4, 15, {}, {}, {9, 3});
  FillHoleVertex* hole = g->At(2, 1)->AsHole();
  ASSERT_NE(hole, nullptr);
  EXPECT_FALSE(hole->CanEnterFrom(g->At(2, 0)));  // exit (0,4): off the board
  EXPECT_FALSE(hole->CanEnterFrom(g->At(3, 1)));  // moving up, exit (-1,3)
  EXPECT_TRUE(hole->CanEnterFrom(g->At(1, 1)));   // moving down, exit (1,3)
  EXPECT_EQ(hole->GetExit(g->At(1, 1)), g->At(1, 3));
  EXPECT_FALSE(hole->CanEnterFrom(nullptr));
}

TEST(FillVertexTest, ASteppedHolePairLinksFourCellsAndOneUndoUnlinksThem) {
  auto g = Board(4, 4, {}, {}, {9, 3});  // start (1,0)
  FillVertex* end = Walk(*g, {5});        // (1,1)
  end = end->LinkTo(g->At(9));            // down into (2,1), out of (0,3) onto (1,3)
  ASSERT_EQ(end, g->At(1, 3));
  EXPECT_EQ(g->At(5)->GetNext(), g->At(9));
  EXPECT_EQ(g->At(9)->GetNext(), g->At(3));
  EXPECT_EQ(g->At(3)->GetNext(), g->At(7));
  EXPECT_EQ(end->GetHead(), g->At(3));
  EXPECT_TRUE(g->At(9)->IsFilled() && g->At(3)->IsFilled());
  EXPECT_EQ(end->StepBack(), g->At(5));
  for (int a : {9, 3, 7}) EXPECT_FALSE(g->At(a)->IsFilled()) << a;
  EXPECT_EQ(g->At(5)->GetNext(), nullptr);
}

TEST(FillVertexTest, AHoleWhoseExitIsCoveredRefuses) {
  auto g = Board(4, 3, {}, {}, {9, 6});  // start (0,3); holes (2,1) and (1,2)
  Walk(*g, {7});                          // (1,3)
  // From (1,1) down into (2,1): the exit is below (1,2), that is (2,2) - free; from (2,0)
  // right: the exit is right of (1,2), (1,3), which is covered.
  EXPECT_FALSE(g->At(9)->CanEnterFrom(g->At(2, 0)));
  EXPECT_TRUE(g->At(9)->CanEnterFrom(g->At(1, 1)));
}

TEST(FillVertexTest, AChainOfHolesIsPassedInOneStepAndUndoneInOne) {
  // Row 0 of a 5x5 board: start (0,0), holes (0,1)-(2,1) and (2,2)-(4,1): into (0,1) moving
  // right, out of (2,1) onto (2,2), which is a hole again, out of (4,1) onto (4,2).
  auto g = Board(5, 0, {}, {}, {1, 11, 12, 21});
  FillVertex* end = g->start->LinkTo(g->At(1));
  ASSERT_EQ(end, g->At(4, 2));
  EXPECT_EQ(end->GetHead(), g->At(21));
  for (int a : {1, 11, 12, 21}) EXPECT_TRUE(g->At(a)->IsFilled()) << a;
  EXPECT_EQ(end->StepBack(), g->start);
  for (int a : {1, 11, 12, 21, 22}) EXPECT_FALSE(g->At(a)->IsFilled()) << a;
  EXPECT_EQ(g->start->GetNext(), nullptr);
}

TEST(FillVertexTest, AChainThatComesBackToItsOwnPairsIsRefusedAndLinksNothing) {
  // 4x4: (1,1)-(3,1) and (3,2)-(1,0). Asked from the hole (1,0) moving right, the exits lead
  // (3,1) -> (3,2) -> (1,0) -> (1,1) round and round.
  auto loop = Board(4, 15, {}, {}, {5, 13, 14, 4});
  EXPECT_FALSE(loop->At(5)->CanEnterFrom(loop->At(4)));
  // 5x5: (0,1)-(2,3) and (2,4)-(2,2). From (0,0): out of (2,3) onto the hole (2,4), out of
  // (2,2) onto (2,3), a hole of the first pair: linking half of it would leave the path broken.
  auto back = Board(5, 0, {}, {}, {1, 13, 14, 12});
  EXPECT_FALSE(back->At(1)->CanEnterFrom(back->start));
  EXPECT_EQ(back->start->LinkTo(back->At(1)), nullptr);
  for (const auto& cell : back->Cells()) EXPECT_EQ(cell->IsFilled(), cell->isStart) << cell->ToString();
  EXPECT_EQ(back->start->StepBack(), nullptr);
}

TEST(FillVertexTest, ACrossCellOnTheBorderIsFullAfterThreeLinks) {
  auto g = Board(3, 0, {}, {1});  // cross (0,1): neighbours (0,2), (1,1), (0,0)
  FillCrossVertex* x = g->At(1)->AsCross();
  FillVertex* end = Walk(*g, {1, 2, 5, 4});
  EXPECT_FALSE(x->IsFilled());
  end = end->LinkTo(x);  // second pass from (1,1)
  EXPECT_EQ(end, x);
  EXPECT_TRUE(x->IsFilled());
  EXPECT_FALSE(x->CanEnterFrom(g->At(0)));
}

TEST(FillVertexTest, ACrossCellNextToABlockedCellIsNeverFull) {
  auto g = Board(3, 0, {7}, {4});
  FillCrossVertex* x = g->At(4)->AsCross();
  EXPECT_EQ(x->Edges.size(), 4u);
  Walk(*g, {1, 4, 5, 2});
  EXPECT_FALSE(x->IsFilled());
}

TEST(FillVertexTest, TheSecondPassOfACrossCell) {
  auto g = Board(4, 0, {}, {5});
  FillCrossVertex* x = g->At(5)->AsCross();
  FillVertex* end = Walk(*g, {1, 5, 6, 2, 3, 7, 11, 15, 14, 10, 9});
  // (1,1) is linked to (0,1) and (1,2): not from either again, but from (2,1).
  EXPECT_FALSE(x->CanEnterFrom(g->At(1)));
  EXPECT_FALSE(x->CanEnterFrom(g->At(6)));
  EXPECT_TRUE(x->CanEnterFrom(end));
  end = end->LinkTo(x);
  EXPECT_EQ(x->GetHead(), g->At(9));
  EXPECT_EQ(x->GetNext(), nullptr);  // the second pass has not left yet
  EXPECT_TRUE(x->HasAnyLink());
  end = x->LinkTo(g->At(4));
  EXPECT_EQ(x->GetNext(), g->At(4));
  EXPECT_TRUE(x->IsFilled());
  // Undo the second pass: the first stays.
  EXPECT_EQ(end->StepBack(), x);
  EXPECT_EQ(x->StepBack(), g->At(9));
  EXPECT_EQ(x->GetHead(), g->At(1));
  EXPECT_EQ(x->GetNext(), g->At(6));
  EXPECT_EQ(x->connectedVertex.size(), 2u);
}

TEST(FillVertexTest, CellsAreTheSameCellByPosition) {
  FillVertex a(2, 3), b(2, 3), c(3, 2);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a.Equals(c));
  EXPECT_EQ(a.ToString(), "2,3");
  EXPECT_EQ(a.HashKey(), "2_3");
  std::unordered_set<const FillVertex*, FillVertexHash, FillVertexEqual> set{&a};
  EXPECT_TRUE(set.count(&b));
  EXPECT_FALSE(set.count(&c));
}

TEST(FillVertexTest, CandidatesFollowEdgeOrderAndTheTriedList) {
  auto g = Board(3, 4);  // centre start: up, right, down, left
  auto names = [](const std::vector<FillVertex*>& l) {
    std::vector<std::string> out;
    for (auto* v : l) out.push_back(v->ToString());
    return out;
  };
  EXPECT_EQ(names(g->start->GetCandidates(false)), (std::vector<std::string>{"0,1", "1,2", "2,1", "1,0"}));
  g->start->LinkTo(g->At(1));
  g->At(1)->StepBack();
  EXPECT_EQ(names(g->start->GetCandidates(false)), (std::vector<std::string>{"1,2", "2,1", "1,0"}));
  EXPECT_EQ(g->start->GetCandidates(true).size(), 4u);
}

}  // namespace
}  // namespace fill
