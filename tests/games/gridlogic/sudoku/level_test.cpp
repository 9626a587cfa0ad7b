// The sudoku level line: 81 codes, given 1..9 or open 11..19, read and written back.
#include <gtest/gtest.h>

#include "games/gridlogic/sudoku/model/sudoku_level.h"

namespace Sudoku {
namespace {

// Builds a line of kCells fields in which odd positions are open and even ones given. The defaults
// produce 5|11|1|11|...|1. The digits repeat freely and form no legal board, so these tests
// exercise the format alone, not the sudoku rules.
std::string Line(int firstCode = 5, int fill = 1) {
  std::string line = std::to_string(firstCode);
  for (int i = 1; i < kCells; ++i) line += "|" + std::to_string(i % 2 ? fill + 10 : fill);
  return line;
}

TEST(SudokuLevelTest, LinesRoundTrip) {
  const std::string line = Line();
  const std::optional<SudokuGrid> grid = ParseLevelLine(line);
  ASSERT_TRUE(grid);
  EXPECT_EQ((*grid)[0][0], 5);
  EXPECT_EQ((*grid)[0][1], 11);
  // Field 80 is at an even position, so it carries the plain fill of 1.
  EXPECT_EQ((*grid)[8][8], 1);
  EXPECT_EQ(WriteLevelLine(*grid), line);
}

TEST(SudokuLevelTest, LinesThatAreNot81CodesAreRefused) {
  const std::string good = Line();
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 2),   // 80 fields
      good + "|1",                       // 82
      Line(0),                           // 0 does not occur
      Line(10),                          // nor 10
      Line(20),                          // nor a solved code
      Line(21),
      "x" + good.substr(1),
      " " + good,
      good + "|",
      Line(-1),
  };
  // Each line differs from the good one in one respect, so a refusal can be traced to that field
  // or separator. A refusal must also fill in the error text.
  for (const std::string& line : cases) {
    std::string error;
    EXPECT_FALSE(ParseLevelLine(line, &error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

TEST(SudokuLevelTest, SectionsSplitAtEveryLineEndAndKeepRefusedLinesInPlace) {
  const std::string a = Line(5), b = Line(6);
  for (const std::string& text : {a + "\r\n" + b + "\r\n", a + "\n\n" + b, a + "\r" + b + "\r\r"}) {
    std::vector<std::string> errors;
    const auto levels = ParseSection(text, &errors);
    // Blank stretches between line ends add neither a level nor an error.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ((*levels[1])[0][0], 6);
    EXPECT_TRUE(errors.empty());
  }
  std::vector<std::string> errors;
  const auto levels = ParseSection(a + "\nbad\n" + b, &errors);
  // The refused line keeps its slot as an empty optional, so the level after it stays at index 2.
  // The error counts from zero too.
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_FALSE(levels[1]);
  EXPECT_TRUE(levels[2]);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("level 1"), std::string::npos);
}

TEST(SudokuLevelTest, CellsCompareByValueAndMeasureTheirDistance) {
  EXPECT_EQ((SudokuCell{3, 4}), (SudokuCell{3, 4}));
  EXPECT_EQ(SudokuCellHash()({3, 4}), SudokuCellHash()({3, 4}));
  EXPECT_DOUBLE_EQ(SudokuCell::Distance({0, 0}, {3, 4}), 5.0);
  // Boxes count from zero in row order: 4 / 3 * 3 + 7 / 3 = 3 + 2 = 5.
  EXPECT_EQ((SudokuCell{4, 7}).Box(), 5);
}

}  // namespace
}  // namespace Sudoku
