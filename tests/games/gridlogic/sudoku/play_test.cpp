// The play of a sudoku level: entries, duplicate marks, the double tap, hints, the completion of
// lines and of the puzzle, the sweeps' order and the guide's four steps.
#include <gtest/gtest.h>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"
#include "games/gridlogic/sudoku/model/sudoku_play.h"

namespace Sudoku {
namespace {

// A level from a seeded full board with the given cells opened.
SudokuGrid Level(const std::vector<SudokuCell>& open, SudokuGrid* full = nullptr) {
  // The fixed seed gives the same full board on every call, so a test may call Level twice and
  // compare the results. Adding 10 turns a given 7 into an open 17 that still carries its answer.
  // The cells in the list must be distinct, since a second 10 would push the code out of the open
  // range.
  kit::Random random(21);
  SudokuBoardGenerator generator(random);
  const SudokuGrid board = generator.Generate();
  if (full) *full = board;
  SudokuGrid level = board;
  for (const SudokuCell c : open) level[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] += 10;
  return level;
}

int Answer(const SudokuPlay& play, SudokuCell c) { return AnswerOf(play.Code(c)); }
// Stays in 1..9 and never equals the answer: 4 becomes 5, and 9 wraps round to 1.
int Wrong(const SudokuPlay& play, SudokuCell c) { return Answer(play, c) % 9 + 1; }

TEST(SudokuPlayTest, ACorrectEntrySolvesTheCellAndAWrongOneStaysOpen) {
  SudokuPlay play;
  const SudokuCell a{0, 0}, b{0, 1};
  play.BuildBoard(Level({a, b}));
  EXPECT_EQ(play.Shown(a), 0);
  EXPECT_EQ(play.Shown({5, 5}), play.Code({5, 5}));
  EXPECT_FALSE(play.InputNumber(3, false).applied) << "nothing selected";
  play.SelectCell(a, 0);
  const SudokuInput wrong = play.InputNumber(Wrong(play, a), false);
  // A wrong digit still counts as applied and asks for its sound; only correct tells the two
  // outcomes apart.
  EXPECT_TRUE(wrong.applied && wrong.sound && !wrong.correct);
  EXPECT_TRUE(IsOpen(play.Code(a)));
  EXPECT_EQ(play.Shown(a), Wrong(play, a));
  const SudokuInput right = play.InputNumber(Answer(play, a), false);
  EXPECT_TRUE(right.correct);
  EXPECT_TRUE(IsSolvedCode(play.Code(a)));
  EXPECT_FALSE(right.rowDone) << "b is still open";
  // Another digit in a solved cell opens it again.
  play.InputNumber(Wrong(play, a), false);
  // The answer survives the change between solved and open, which is why Wrong and Answer can be
  // asked again at any stage.
  EXPECT_TRUE(IsOpen(play.Code(a)));
  // Entering the digit shown empties the cell.
  play.InputNumber(Wrong(play, a), false);
  EXPECT_EQ(play.Shown(a), 0);
  // A given cell does not change.
  play.SelectCell({4, 4}, 10);
  // The digit tried next differs from the given one, so an unchanged cell really means the entry
  // was refused.
  const int given = play.Code({4, 4});
  play.InputNumber(given % 9 + 1, false);
  EXPECT_EQ(play.Shown({4, 4}), given);
}

TEST(SudokuPlayTest, DuplicatesAreMarkedInPairsAndClearedAtOnce) {
  SudokuPlay play;
  const SudokuCell a{0, 0};
  play.BuildBoard(Level({a}));
  // A digit given elsewhere in row 0.
  const int other = play.Code({0, 4});
  // Row 0 holds each digit once, so the digit at column 4 cannot be the answer at column 0. The
  // two cells share neither column nor box, so the row alone makes them a pair.
  play.SelectCell(a, 0);
  play.InputNumber(other, false);
  EXPECT_EQ(play.InkOf(a), SudokuInk::Wrong);
  EXPECT_EQ(play.InkOf({0, 4}), SudokuInk::Wrong) << "both digits of the pair";
  EXPECT_EQ(play.InkOf({5, 5}), SudokuInk::Normal);
  // Entering 0 empties the cell, and the mark on its partner must go with it. Otherwise a given
  // digit would stay marked with no duplicate left.
  play.InputNumber(0, false);
  EXPECT_EQ(play.InkOf({0, 4}), SudokuInk::Normal);
  play.InputNumber(Answer(play, a), false);
  EXPECT_EQ(play.InkOf(a), SudokuInk::Input) << "an entered digit keeps the input colour";
  EXPECT_EQ(play.InkOf({0, 4}), SudokuInk::Normal);
}

TEST(SudokuPlayTest, TheSelectionTintsItsRowColumnAndBox) {
  SudokuPlay play;
  play.BuildBoard(Level({{4, 4}}));
  play.SelectCell({4, 4}, 0);
  EXPECT_EQ(play.TintOf({4, 4}), SudokuTint::Select);
  // The next three cells each share exactly one unit with the selection: the row, then the column,
  // then the box.
  EXPECT_EQ(play.TintOf({4, 0}), SudokuTint::Region);
  EXPECT_EQ(play.TintOf({0, 4}), SudokuTint::Region);
  EXPECT_EQ(play.TintOf({3, 5}), SudokuTint::Region);
  EXPECT_EQ(play.TintOf({0, 0}), SudokuTint::Normal);
  play.SelectCell({0, 0}, 2);
  // This cell was tinted for row 4 before and is now tinted for column 0, so its tint has to be
  // worked out anew from the current selection.
  EXPECT_EQ(play.TintOf({4, 0}), SudokuTint::Region);
  EXPECT_EQ(play.TintOf({4, 4}), SudokuTint::Normal);
}

TEST(SudokuPlayTest, ASecondTapWithinHalfASecondEmptiesTheCell) {
  SudokuPlay play;
  const SudokuCell a{2, 3};
  // The second open cell keeps the puzzle unfinished. With only one, the correct entry below would
  // complete the level, and a completed level takes no more input.
  play.BuildBoard(Level({a, {7, 7}}));
  play.SelectCell(a, 1.0);
  play.InputNumber(Answer(play, a), false);
  // The caller passes the time in seconds, so no real waiting is needed: 1.4 - 1.0 = 0.4 lies
  // inside the half second.
  EXPECT_EQ(play.SelectCell(a, 1.4), SudokuPlay::Select::DoubleTap);
  EXPECT_EQ(play.Shown(a), 0) << "a solved digit is cleared too";
  EXPECT_TRUE(IsOpen(play.Code(a)));
  play.InputNumber(Wrong(play, a), false);
  // The gap is measured from the previous tap at 1.4, which makes 1.1 seconds.
  EXPECT_EQ(play.SelectCell(a, 2.5), SudokuPlay::Select::Selected) << "too late for a double tap";
  EXPECT_EQ(play.Shown(a), Wrong(play, a));
  // Only 0.1 seconds have passed, but a double tap needs the same cell twice.
  EXPECT_EQ(play.SelectCell({0, 0}, 2.6), SudokuPlay::Select::Selected) << "another cell";
}

TEST(SudokuPlayTest, AHintRevealsARandomOpenCellForGood) {
  SudokuPlay play;
  const std::vector<SudokuCell> open{{0, 0}, {3, 3}, {8, 8}};
  play.BuildBoard(Level(open));
  kit::Random random(4);
  const std::optional<SudokuCell> cell = play.Hint(random, 0);
  ASSERT_TRUE(cell);
  EXPECT_NE(std::find(open.begin(), open.end(), *cell), open.end());
  EXPECT_TRUE(play.IsHintCell(*cell));
  EXPECT_TRUE(IsSolvedCode(play.Code(*cell)));
  EXPECT_EQ(play.TintOf(*cell), SudokuTint::Hint);
  // A hint cell cannot be changed or emptied.
  play.SelectCell(*cell, 5);
  play.InputNumber(Wrong(play, *cell), false);
  EXPECT_EQ(play.Shown(*cell), Answer(play, *cell));
  // The tap is still reported as a double tap although the cell keeps its digit, so a caller
  // cannot take DoubleTap to mean that the cell was emptied.
  EXPECT_EQ(play.SelectCell(*cell, 5.1), SudokuPlay::Select::DoubleTap);
  EXPECT_EQ(play.Shown(*cell), Answer(play, *cell));
  // Hints reveal every open cell, each once; then there is none to give.
  SudokuInput last;
  // Two of the three open cells remain, so these two calls use them up. The last one finishes the
  // puzzle and reports that through the optional output, just as an entry does.
  ASSERT_TRUE(play.Hint(random, 10, &last));
  ASSERT_TRUE(play.Hint(random, 20, &last));
  EXPECT_TRUE(last.completed);
  EXPECT_EQ(play.hintCache().size(), 3u);
  EXPECT_FALSE(play.Hint(random, 30));
  // The draw is uniform over the open cells in row order: a seed picks the same cell.
  SudokuPlay again;
  // The same level and a fresh generator with the same seed must repeat the first draw. Changing
  // the order in which open cells are gathered, or drawing an extra number before the choice, can
  // break this.
  again.BuildBoard(Level(open));
  kit::Random same(4);
  EXPECT_EQ(again.Hint(same, 0), cell);
}

TEST(SudokuPlayTest, CompletingLinesAndThePuzzle) {
  SudokuPlay play;
  // The two cells share row 0 but lie in different columns and boxes. Solving the first therefore
  // finishes column 0 and its box while the row still waits for the second.
  const SudokuCell a{0, 0}, b{0, 8};
  play.BuildBoard(Level({a, b}));
  play.SelectCell(a, 0);
  const SudokuInput first = play.InputNumber(Answer(play, a), false);
  EXPECT_FALSE(first.rowDone);
  EXPECT_TRUE(first.columnDone);
  EXPECT_TRUE(first.boxDone);
  EXPECT_FALSE(first.completed);
  play.SelectCell(b, 2);
  const SudokuInput last = play.InputNumber(Answer(play, b), false);
  EXPECT_TRUE(last.rowDone && last.completed);
  EXPECT_TRUE(play.completed());
  EXPECT_FALSE(play.InputNumber(1, false).applied) << "input ends with the puzzle";
  EXPECT_FALSE(play.Reset(Level({a, b}))) << "a reset after the win is ignored";
  // Reset refuses once the puzzle is won, whereas ReloadData takes the level regardless and clears
  // the completed state.
  play.ReloadData(Level({a, b}));
  EXPECT_FALSE(play.completed());
  EXPECT_TRUE(IsOpen(play.Code(a)));
}

TEST(SudokuPlayTest, SweepsRunOutwardsFromTheEnteredCell) {
  const auto row = SudokuPlay::RowSweep({3, 2});
  // One entry per distance from the cell: from column 2 the farthest is column 8, six away, so
  // distances 0 to 6 make seven steps.
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[0], (std::vector<SudokuCell>{{3, 2}, {3, 2}})) << "the cell flashes twice";
  // Each step holds the cells at that distance, left one first: columns 0 and 4 at distance 2. At
  // distance 3 the left side would be column -1, so only column 5 remains.
  EXPECT_EQ(row[2], (std::vector<SudokuCell>{{3, 0}, {3, 4}}));
  EXPECT_EQ(row[3], (std::vector<SudokuCell>{{3, 5}}));
  const auto col = SudokuPlay::ColumnSweep({8, 1});
  ASSERT_EQ(col.size(), 9u);
  EXPECT_EQ(col[8], (std::vector<SudokuCell>{{0, 1}}));
  const auto box = SudokuPlay::BoxSweep({4, 4});
  // A box sweep has two steps wherever it starts. The first takes the entered cell with its
  // neighbours inside the box, diagonals included; from a corner that is four cells, which leaves
  // five for the second.
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0].size(), 9u) << "the centre's neighbours are the whole box";
  const auto corner = SudokuPlay::BoxSweep({0, 0});
  EXPECT_EQ(corner[0], (std::vector<SudokuCell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(corner[1].size(), 5u);
}

TEST(SudokuPlayTest, TheGuideWalksTwoCellsAndTheirDigitsThenOpensTheTips) {
  SudokuPlay play;
  // The guide's cells are the first open ones from the bottom row up.
  const SudokuCell low{8, 2}, high{1, 5};
  // The list order does not matter, since the guide picks by position. The third open cell stays
  // unsolved, so the guide's second digit does not complete the puzzle and a selection is still
  // possible at the end.
  play.BuildBoard(Level({high, low, {0, 0}}));
  play.StartGuide();
  ASSERT_EQ(play.GuideStep(), 1);
  ASSERT_EQ(play.GuideTarget().kind, SudokuGuideTarget::Kind::Cell);
  EXPECT_EQ(play.GuideTarget().cell, low);
  EXPECT_EQ(play.SelectCell(high, 0), SudokuPlay::Select::Ignored) << "only the shown cell";
  EXPECT_EQ(play.SelectCell(low, 0.1), SudokuPlay::Select::Selected);
  ASSERT_EQ(play.GuideTarget().kind, SudokuGuideTarget::Kind::Number);
  // The refused digit must not move the guide on, or the correct one below would be turned down.
  EXPECT_FALSE(play.InputNumber(Wrong(play, low), false).applied) << "only the shown digit";
  EXPECT_TRUE(play.InputNumber(Answer(play, low), false).correct);
  ASSERT_EQ(play.GuideTarget().kind, SudokuGuideTarget::Kind::Cell);
  EXPECT_EQ(play.GuideTarget().cell, high);
  play.SelectCell(high, 0.2);
  play.InputNumber(Answer(play, high), false);
  EXPECT_EQ(play.GuideTarget().kind, SudokuGuideTarget::Kind::Tips);
  // Cell, number, cell, number are steps 1 to 4, so the tips come up as step 5.
  EXPECT_EQ(play.GuideStep(), 5);
  play.SkipGuide();
  EXPECT_FALSE(play.IsGuide());
  EXPECT_EQ(play.SelectCell({0, 0}, 3), SudokuPlay::Select::Selected);
}

}  // namespace
}  // namespace Sudoku
