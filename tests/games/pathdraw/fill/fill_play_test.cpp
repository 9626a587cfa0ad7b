// Playing a board: drawing, cutting back, holes and crosses on the lines, the ignored touches,
// the full board, the tutorial's gate and the hint's schedule.
#include <gtest/gtest.h>

#include "games/pathdraw/fill/model/fill_level.h"
#include "games/pathdraw/fill/model/fill_play.h"
#include "tests/games/pathdraw/fill/fill_records.h"

namespace fill {
namespace {

FillBoardPlay Play(const FillGraphBuilder& record) { return FillBoardPlay(FillGraphBuilder::Build(record)); }
using test::Record;

// The lines as lists of cell indices.
std::vector<std::vector<int>> Lines(const FillBoardPlay& p) {
  std::vector<std::vector<int>> out;
  for (const auto& line : p.Lines()) {
    out.emplace_back();
    for (const FillVertex* v : line->points) out.back().push_back(p.Board().IndexOf(v));
  }
  return out;
}

void Drag(FillBoardPlay& p, std::initializer_list<int> cells) {
  auto it = cells.begin();
  p.OnPointerDown(p.Board().At(*it), false);
  for (++it; it != cells.end(); ++it) p.OnPointerMove(p.Board().At(*it), false);
  p.OnPointerUp(p.Board().At(*(cells.end() - 1)), false);
}

TEST(FillPlayTest, ADragAlongARowAddsOneCellPerEnteredCellWithItsSound) {
  auto p = Play(Record(4, 0));
  int sounds = 0;
  p.onLink = [&] { ++sounds; };
  Drag(p, {0, 1, 2, 3});
  EXPECT_EQ(sounds, 3);
  EXPECT_EQ(p.Current(), p.Board().At(3));
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1, 2, 3}}));
  // Entering a cell that is not a neighbour of the end does nothing.
  p.OnPointerDown(p.Board().At(3), false);
  EXPECT_EQ(p.OnPointerMove(p.Board().At(12), false), TouchResult::Nothing);
}

TEST(FillPlayTest, EnteringTheDrawnPathCutsItBack) {
  auto p = Play(Record(4, 0));
  Drag(p, {0, 1, 2, 3, 7});
  EXPECT_EQ(p.OnPointerDown(p.Board().At(1), false), TouchResult::Undone);
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1}}));
  EXPECT_FALSE(p.Board().At(2)->IsFilled());
  p.OnPointerUp(nullptr, false);
  EXPECT_EQ(p.OnPointerDown(p.Board().start, false), TouchResult::Undone);
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0}}));
  EXPECT_EQ(p.Current(), p.Board().start);
}

TEST(FillPlayTest, AHolePairBreaksTheLineAndOneCutRemovesItWhole) {
  // 4x4: start (1,0); holes (2,1) and (0,3): from (1,1) down, out onto (1,3).
  auto p = Play(Record(4, 4, {}, {}, {9, 3}));
  Drag(p, {4, 5, 9});
  EXPECT_EQ(p.Current(), p.Board().At(7));
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{4, 5, 9}, {3, 7}}));
  // A hole on the path is no place to cut back to.
  p.OnPointerDown(p.Board().At(7), false);
  EXPECT_EQ(p.OnPointerMove(p.Board().At(3), false), TouchResult::Nothing);
  EXPECT_EQ(p.OnPointerMove(p.Board().At(9), false), TouchResult::Nothing);
  // Cutting back past the exit cell takes both holes and their line.
  EXPECT_EQ(p.OnPointerMove(p.Board().At(5), false), TouchResult::Undone);
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{4, 5}}));
  for (int a : {9, 3, 7}) EXPECT_FALSE(p.Board().At(a)->IsFilled()) << a;
}

TEST(FillPlayTest, ACrossCellTakesTwoPassesAndACutBeforeTheSecondKeepsTheFirst) {
  auto p = Play(Record(4, 0, {}, {5}));
  Drag(p, {0, 1, 5, 6, 2, 3, 7, 11, 15, 14, 10, 9, 5, 4});
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1, 5, 6, 2, 3, 7, 11, 15, 14, 10, 9, 5, 4}}));
  EXPECT_TRUE(p.Board().At(5)->IsFilled());
  p.OnPointerDown(p.Board().At(10), false);  // cut back to (2,2): the second pass goes
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1, 5, 6, 2, 3, 7, 11, 15, 14, 10}}));
  const FillCrossVertex* x = p.Board().At(5)->AsCross();
  EXPECT_EQ(x->connectedVertex.size(), 2u);
  EXPECT_EQ(x->GetHead(), p.Board().At(1));
  EXPECT_EQ(x->GetNext(), p.Board().At(6));
  // Touching the cross cuts back to its first pass.
  EXPECT_EQ(p.OnPointerMove(p.Board().At(5), false), TouchResult::Undone);
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1, 5}}));
}

TEST(FillPlayTest, IgnoredTouches) {
  auto p = Play(Record(3, 0));
  // No press yet: a move is not a drag.
  EXPECT_EQ(p.OnPointerMove(p.Board().At(1), false), TouchResult::Ignored);
  p.multiTouch = true;
  EXPECT_EQ(p.OnPointerDown(p.Board().At(0), false), TouchResult::Ignored);
  p.multiTouch = false;
  p.isHint = true;
  EXPECT_EQ(p.OnPointerDown(p.Board().At(0), false), TouchResult::Ignored);
  EXPECT_EQ(p.OnPointerDown(p.Board().At(0), true), TouchResult::Nothing);
  EXPECT_EQ(p.OnPointerMove(p.Board().At(1), true), TouchResult::Stepped);
  EXPECT_EQ(p.OnPointerMove(p.Board().At(2), false), TouchResult::Ignored);
}

TEST(FillPlayTest, TheLastCellCompletesTheBoardOnceAndLaterTouchesChangeNothing) {
  auto p = Play(Record(2, 0));
  int completed = 0;
  p.onCompleted = [&] { ++completed; };
  Drag(p, {0, 1, 3, 2});
  EXPECT_TRUE(p.IsCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(p.OnPointerDown(p.Board().At(1), false), TouchResult::Ignored);
  EXPECT_EQ(p.OnPointerDown(p.Board().At(1), true), TouchResult::Ignored);
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{0, 1, 3, 2}}));
}

TEST(FillPlayTest, ResetLeavesTheBareStartWithAFreshLine) {
  auto p = Play(Record(3, 4));
  Drag(p, {4, 1, 2});
  p.ResetState();
  EXPECT_EQ(Lines(p), (std::vector<std::vector<int>>{{4}}));
  EXPECT_EQ(p.Current(), p.Board().start);
  for (const auto& cell : p.Board().Cells()) EXPECT_EQ(cell->IsFilled(), cell->isStart);
}

TEST(FillPlayTest, TheTutorialLetsOnlyTheNextGuidedCellBeTouched) {
  auto p = Play(Record(3, 0));
  auto path = p.Board().Solve();
  ASSERT_EQ(path.size(), 9u);
  p.StartGuide(path);
  EXPECT_EQ(p.GuideRemaining().size(), 9u);
  const FillVertex* second = path[1];
  // A neighbour of the start that is not the next guided cell does nothing.
  FillVertex* other = second == p.Board().At(1) ? p.Board().At(3) : p.Board().At(1);
  EXPECT_EQ(p.OnPointerDown(p.Board().start, false), TouchResult::Nothing);
  EXPECT_EQ(p.OnPointerMove(other, false), TouchResult::Ignored);
  EXPECT_EQ(p.OnPointerMove(path[1], false), TouchResult::Stepped);
  EXPECT_EQ(p.GuideCurrentIndex(), 1);
  p.OnPointerUp(nullptr, false);
  EXPECT_EQ(p.GuideRemaining().front(), path[1]);
  // The cell reached may be pressed again to go on from there.
  EXPECT_EQ(p.OnPointerDown(path[1], false), TouchResult::Nothing);
  for (std::size_t k = 2; k < path.size(); ++k) EXPECT_EQ(p.OnPointerMove(path[k], false), TouchResult::Stepped) << k;
  EXPECT_TRUE(p.IsCompleted());
  EXPECT_FALSE(p.IsGuide());
}

TEST(FillPlayTest, HintsOfATwelveCellAnswerGiveFiveFiveAndOne) {
  auto p = Play(Record(4, 0));
  struct Step {
    int redraw, end;
  };
  const Step expected[] = {{1, 6}, {6, 11}, {11, 12}};
  for (const Step& s : expected) {
    const auto plan = p.PlanHint(12);
    EXPECT_EQ(plan.redraw, s.redraw);
    EXPECT_EQ(plan.end, s.end);
    p.hintSteps = plan.end;
  }
  EXPECT_EQ(p.PlanHint(0).end, 0);
}

// A hint replays the stored answer, else the solver's path; with neither there is no hint (the
// controller turns the button off before a coin is spent), and no tutorial either.
TEST(FillPlayTest, TheHintsAnswerIsTheStoredOneTheSolversOrNone) {
  FillGraphBuilder stored = Record(2, 0);
  stored.answer = {0, 2, 3, 1};
  auto withAnswer = Play(stored);
  EXPECT_EQ(withAnswer.HintAnswer(), (std::vector<int>{0, 2, 3, 1}));

  auto solvable = Play(Record(2, 0));
  Drag(solvable, {0, 1});
  EXPECT_EQ(solvable.HintAnswer(), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(Lines(solvable), (std::vector<std::vector<int>>{{0}}));  // back to the bare start

  auto unsolvable = Play(Record(3, 0, {}, {4}));
  EXPECT_TRUE(unsolvable.HintAnswer().empty());
  EXPECT_EQ(unsolvable.PlanHint(0).end, 0);
  unsolvable.StartGuide(unsolvable.Board().Solve());
  EXPECT_FALSE(unsolvable.IsGuide());
  EXPECT_TRUE(unsolvable.GuideRemaining().empty());
  // Without a guide every neighbour may be entered.
  EXPECT_EQ(unsolvable.OnPointerDown(unsolvable.Board().start, false), TouchResult::Nothing);
  EXPECT_EQ(unsolvable.OnPointerMove(unsolvable.Board().At(1), false), TouchResult::Stepped);
}

}  // namespace
}  // namespace fill
