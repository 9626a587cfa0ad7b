// The level tools' lists: ticks that stay with positions, saves of exactly 50 or 100 levels in
// list order, reordering with bad numbers refused, and the editor's working grid.
#include <gtest/gtest.h>

#include "games/shapes/blocks/model/blocks_pieces.h"
#include "games/shapes/blocks/model/blocks_tools.h"

namespace Blocks {
namespace {

// A level of one cell whose value serves as its name, so a test can follow it through sorting and
// moving.
BlocksLevelData Numbered(int n) {
  BlocksLevelData level;
  level.setCellsStatus({{n}});
  return level;
}

BlocksLevelSelector SelectorOf(int count) {
  BlocksLevelSelector selector;
  // Names start at 1 and positions at 0: position i holds level i + 1.
  for (int i = 1; i <= count; ++i) selector.levels.push_back(Numbered(i));
  return selector;
}

std::vector<int> Numbers(const BlocksLevelSelector& selector) {
  std::vector<int> out;
  for (const auto& level : selector.levels) out.push_back(level.cellsStatusArray.front());
  return out;
}

TEST(BlocksSelectorTest, OnlyFiftyOrAHundredTickedLevelsAreSavedInListOrder) {
  BlocksLevelSelector selector = SelectorOf(120);
  // One below the smaller allowed size, one above the larger, and none at all. The list of 120 is
  // long enough for each tick to land on a real level.
  for (int ticked : {49, 101, 0}) {
    selector.selectedIndex.clear();
    for (int i = 0; i < ticked; ++i) selector.SetTicked(i, true);
    std::string message;
    EXPECT_FALSE(selector.ChapterToSave("3", &message)) << ticked;
    EXPECT_EQ(message, kSelectFiftyText);
  }
  for (int ticked : {50, 100}) {
    selector.selectedIndex.clear();
    // Ticked from the back: the chapter still holds them in list order.
    for (int i = ticked; i >= 1; --i) selector.SetTicked(i + 5, true);
    std::string message;
    auto chapter = selector.ChapterToSave("3", &message);
    ASSERT_TRUE(chapter) << ticked;
    EXPECT_EQ(chapter->chapterIndex, 3);
    ASSERT_EQ(static_cast<int>(chapter->levels.size()), ticked);
    for (int i = 0; i < ticked; ++i) EXPECT_EQ(chapter->levels[i].cellsStatusArray.front(), i + 7);
  }
  // The 100 ticks of the last round are still set, so it is the chapter text "x" that causes the
  // refusal. A null message pointer has to be accepted here.
  EXPECT_FALSE(selector.ChapterToSave("x", nullptr));
}

TEST(BlocksSelectorTest, TickingAndTheListOperations) {
  BlocksLevelSelector selector = SelectorOf(30);
  // Asking for more than the list holds ticks the whole list. The next call with 10 replaces these
  // ticks instead of adding to them.
  selector.selectFront(100);
  EXPECT_EQ(selector.selectedIndex.size(), 30u);
  selector.selectFront(10);
  EXPECT_EQ(selector.selectedIndex.size(), 10u);
  selector.SetTicked(3, false);
  // Repeating a tick or an untick changes nothing, so the count goes from 10 to 9 and back to 10.
  selector.SetTicked(3, false);
  selector.SetTicked(20, true);
  selector.SetTicked(20, true);
  EXPECT_EQ(selector.selectedIndex.size(), 10u);
  selector.showOnlySelected();
  // Position 3 (level 4) was unticked and position 20 (level 21) ticked. The levels that remain
  // are all still ticked, though level 21 now stands at position 9.
  EXPECT_EQ(Numbers(selector), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 21}));
  EXPECT_EQ(selector.selectedIndex.size(), 10u);

  BlocksChapterData chapter;
  chapter.levels = SelectorOf(100).levels;
  // Loading ticks all the levels it brings in; with 100 of them the save rule is met without
  // further clicks.
  selector.Load(chapter);
  EXPECT_EQ(selector.levels.size(), 100u);
  EXPECT_TRUE(selector.ChapterToSave("1", nullptr));  // a loaded chapter can be saved again at once
  selector.clear();
  EXPECT_TRUE(selector.levels.empty());
  EXPECT_TRUE(selector.selectedIndex.empty());
}

TEST(BlocksSelectorTest, ExchangeAndInsertMoveLevelsNotTicks) {
  BlocksLevelSelector selector = SelectorOf(6);
  selector.SetTicked(0, true);
  // The texts are places counted from 1, while SetTicked counts from 0. The tick stays on position
  // 0, where level 3 now stands.
  ASSERT_TRUE(selector.exchange("1", "3"));
  EXPECT_EQ(Numbers(selector), (std::vector<int>{3, 2, 1, 4, 5, 6}));
  EXPECT_TRUE(selector.IsTicked(0));

  selector = SelectorOf(6);
  ASSERT_TRUE(selector.insert("5", "2"));
  EXPECT_EQ(Numbers(selector), (std::vector<int>{1, 5, 2, 3, 4, 6}));
  selector = SelectorOf(6);
  // The moved level goes in front of the one standing at the target place. Moving forward, its own
  // removal shifts the rest down by one, so level 2 ends in place 4, just before level 5.
  ASSERT_TRUE(selector.insert("2", "5"));
  EXPECT_EQ(Numbers(selector), (std::vector<int>{1, 3, 4, 2, 5, 6}));
  ASSERT_TRUE(selector.insert("4", "4"));
  EXPECT_EQ(Numbers(selector), (std::vector<int>{1, 3, 4, 2, 5, 6}));

  // Below the first place, past the last of six, not a number, and empty. Both operations must
  // refuse and leave the list as it was, which the check after the loop confirms.
  for (auto [a, b] : {std::pair{"0", "2"}, std::pair{"1", "7"}, std::pair{"x", "1"}, std::pair{"1", ""}}) {
    EXPECT_FALSE(selector.exchange(a, b)) << a << " " << b;
    EXPECT_FALSE(selector.insert(a, b)) << a << " " << b;
  }
  EXPECT_EQ(Numbers(selector), (std::vector<int>{1, 3, 4, 2, 5, 6}));
}

TEST(BlocksSelectorTest, GenerateAppendsABatchAndABadShapeMeansRandom) {
  kit::Random random(4);
  BlocksLevelGenerator generator(random);
  BlocksLevelSelector selector;
  EXPECT_EQ(selector.generateNewData(generator, "6", ""), "");
  EXPECT_EQ(selector.levels.size(), 50u);
  for (const auto& level : selector.levels) EXPECT_EQ(generatePieceData(level).size(), 6u);
  selector.generateNewData(generator, "4", "3");
  ASSERT_EQ(selector.levels.size(), 100u);
  // The second batch is appended, so it fills positions 50 to 99. Shape "3" has 59 board cells,
  // whichever way they are cut into pieces.
  for (int i = 50; i < 100; ++i) {
    int cells = 0;
    for (int v : selector.levels[i].cellsStatusArray) cells += v != STATUS_NO_CELL;
    EXPECT_EQ(cells, 59);
  }
  // A piece count that is not a whole number changes nothing.
  selector.generateNewData(generator, "six", "");
  EXPECT_EQ(selector.levels.size(), 100u);
  EXPECT_TRUE(selector.selectedIndex.empty());
}

TEST(BlocksModifyTest, TheEditorPaintsCellsWithTheChosenValue) {
  BlocksLevelModify modify;
  modify.refresh(4, {{1, 1, 2}, {5, 2, 2}, {-1, 2, 2}});
  EXPECT_EQ(modify.itemIndex, 4);
  // The choices run from 1 to the largest value in the grid, so 3 and 4 are offered although no
  // cell holds them; -1 comes last, for taking a cell off the board.
  EXPECT_EQ(modify.Choices(), (std::vector<int>{1, 2, 3, 4, 5, -1}));
  EXPECT_EQ(modify.currenModifyCellStatus, 1);
  // Cells are numbered row by row: in a grid of side 3, 2 is row 0, column 2 and 4 is row 1,
  // column 1. Number 99 is past the ninth cell and is ignored.
  modify.changeCellStatusToCurrentModify(2);  // row 0, column 2
  modify.Choose(-1);
  modify.changeCellStatusToCurrentModify(4);  // row 1, column 1
  modify.changeCellStatusToCurrentModify(99);
  EXPECT_EQ(modify.copyedCellsStatus, (CellGrid{{1, 1, 1}, {5, -1, 2}, {-1, 2, 2}}));
  // Painting touches the working copy alone; the grid given to refresh keeps its 2.
  EXPECT_EQ(modify.oriCellsStatus[0][2], 2);

  EXPECT_TRUE(modify.setCellCount("7", "4"));
  EXPECT_EQ(modify.Side(), 7);
  EXPECT_EQ(modify.Choices(), (std::vector<int>{1, 2, 3, 4, -1}));
  for (const auto& row : modify.copyedCellsStatus)
    for (int v : row) EXPECT_EQ(v, STATUS_NO_CELL);
  // Side zero, a count that is no number, a side too large and a count too large. A refusal must
  // leave the 7 x 7 grid in place.
  for (auto [n, k] : {std::pair{"0", "3"}, std::pair{"7", "x"}, std::pair{"99", "3"}, std::pair{"5", "40"}}) {
    EXPECT_FALSE(modify.setCellCount(n, k)) << n << " " << k;
  }
  EXPECT_EQ(modify.Side(), 7);
  modify.changeCellStatusToCurrentModify(0);
  modify.clear();
  EXPECT_EQ(modify.copyedCellsStatus[0][0], STATUS_NO_CELL);
}

TEST(BlocksToolsTest, NumbersColoursAndFileNames) {
  EXPECT_EQ(ReadWholeNumber("12"), 12);
  // Spaces around the number are allowed. The result is an optional, so -1 is a real answer and
  // differs from a refused text; the eleven-digit number is refused because it does not fit an
  // int.
  EXPECT_EQ(ReadWholeNumber(" -1 "), -1);
  EXPECT_FALSE(ReadWholeNumber(""));
  EXPECT_FALSE(ReadWholeNumber("1.5"));
  EXPECT_FALSE(ReadWholeNumber("99999999999"));
  EXPECT_EQ(getColor(STATUS_NO_CELL), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(getColor(1), (Rgba{0xfc, 0x4c, 0x4c, 0xff}));
  EXPECT_EQ(getColor(18), (Rgba{0x5f, 0xa4, 0x91, 0xff}));
  // The palette covers 1 to 18. The values just outside it on either side share one colour.
  EXPECT_EQ(getColor(0), getColor(19));
  EXPECT_EQ(ChapterFileName(3), "BlocksChapterData_3.json");
}

}  // namespace
}  // namespace Blocks
