// The sudoku board generator, the solution counter and the digger.
#include <gtest/gtest.h>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"

namespace Sudoku {
namespace {

// Collects the digits of each row, column and box as bits. Digits 1 to 9 set bits 1 to 9, which is
// 0x3FE. A repeated digit leaves another bit unset, and an empty cell sets bit 0, so either one
// fails the comparison.
bool EveryDigitOnceEverywhere(const SudokuGrid& g) {
  for (int i = 0; i < kSize; ++i) {
    int row = 0, col = 0, box = 0;
    for (int k = 0; k < kSize; ++k) {
      row |= 1 << g[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
      col |= 1 << g[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
      // Here i picks the box and k the cell within it: i = 4, k = 5 gives row 3 + 1 = 4 and column
      // 3 + 2 = 5.
      box |= 1 << g[static_cast<std::size_t>(i / 3 * 3 + k / 3)][static_cast<std::size_t>(i % 3 * 3 + k % 3)];
    }
    if (row != 0x3FE || col != 0x3FE || box != 0x3FE) return false;
  }
  return true;
}

int Empty(const SudokuGrid& g) {
  int n = 0;
  for (const auto& row : g)
    for (const int v : row) n += v == 0;
  return n;
}

TEST(SudokuGeneratorTest, EveryFullBoardHasEachDigitOnceInEachRowColumnAndBox) {
  kit::Random random(11);
  SudokuBoardGenerator generator(random);
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(EveryDigitOnceEverywhere(generator.Generate())) << i;
  // Two separate sources with the same seed are needed, since each board drawn moves its source
  // on.
  kit::Random a(3), b(3);
  SudokuBoardGenerator ga(a), gb(b);
  EXPECT_EQ(ga.Generate(), gb.Generate()) << "one seed, one board";
}

TEST(SudokuGeneratorTest, TheCounterStopsAtTwo) {
  kit::Random random(5);
  SudokuBoardGenerator generator(random);
  const SudokuGrid full = generator.Generate();
  EXPECT_EQ(CountSolutions(full), 1);
  SudokuGrid empty{};
  // The default limit is two, so a result of 2 means more than one solution, not exactly two; a
  // higher limit counts further.
  EXPECT_EQ(CountSolutions(empty), 2);
  EXPECT_EQ(CountSolutions(empty, 5), 5);
  // Two interchangeable digits in a rectangle of four cells: two completions.
  SudokuGrid g = full;
  bool found = false;
  for (int r1 = 0; r1 < 9 && !found; ++r1)
    for (int r2 = r1 / 3 * 3; r2 < r1 / 3 * 3 + 3 && !found; ++r2)
      for (int c1 = 0; c1 < 9 && !found; ++c1)
        for (int c2 = c1 + 1; c2 < 9 && !found; ++c2) {
          if (r2 == r1) continue;
          const auto& f = full;
          // Looks for the pattern a b over b a. Both rows lie in the same band of boxes, so
          // swapping the two digits keeps every row, column and box valid, and emptying the four
          // cells leaves exactly two ways to fill them.
          if (f[r1][c1] == f[r2][c2] && f[r1][c2] == f[r2][c1]) {
            g[r1][c1] = g[r2][c2] = g[r1][c2] = g[r2][c1] = 0;
            found = true;
          }
        }
  ASSERT_TRUE(found) << "the seeded board has such a rectangle";
  EXPECT_EQ(CountSolutions(g), 2);
  SudokuGrid broken = full;
  // The first row now repeats a digit among its givens, so the count must be 0 although no cell is
  // empty.
  broken[0][0] = broken[0][1];
  EXPECT_EQ(CountSolutions(broken), 0);
}

TEST(SudokuGeneratorTest, DiggingKeepsOneSolutionAndTheCountAsked) {
  kit::Random random(7);
  SudokuBoardGenerator generator(random);
  const SudokuGrid full = generator.Generate();
  SudokuPuzzleDigger digger(full, random);
  EXPECT_EQ(*digger.Dig(0), full);
  // One digger serves all the counts, so each Dig has to start from the full board again and not
  // from the last puzzle.
  for (const int n : {1, 20, 40, 50}) {
    const std::optional<SudokuGrid> puzzle = digger.Dig(n);
    ASSERT_TRUE(puzzle) << n;
    EXPECT_EQ(Empty(*puzzle), n);
    EXPECT_EQ(CountSolutions(*puzzle), 1) << n;
    for (int i = 0; i < kCells; ++i) {
      const auto r = static_cast<std::size_t>(i / 9), c = static_cast<std::size_t>(i % 9);
      if ((*puzzle)[r][c] != 0) {
        EXPECT_EQ((*puzzle)[r][c], full[r][c]);
      }
    }
  }
  std::string error;
  EXPECT_FALSE(digger.Dig(65, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(digger.Dig(-1, &error));
  // Unlike 65 and -1, this count fails by running out of attempts, as the message checked below
  // shows.
  EXPECT_FALSE(digger.Dig(62, &error, 3)) << "three attempts do not reach 62";
  EXPECT_NE(error.find("3 attempts"), std::string::npos);
}

TEST(SudokuGeneratorTest, CandidatesAndPlacingFollowRowColumnAndBox) {
  SudokuGrid g{};
  g[0][0] = 1;
  g[4][1] = 2;
  g[2][2] = 3;
  // The arguments are row, column, digit and grid. The three refusals each have one cause: the 1
  // in row 0, the 2 in column 1, and the 3 in the top left box.
  EXPECT_FALSE(SudokuPuzzleDigger::CanPlace(0, 5, 1, g));
  EXPECT_FALSE(SudokuPuzzleDigger::CanPlace(8, 1, 2, g));
  EXPECT_FALSE(SudokuPuzzleDigger::CanPlace(1, 1, 3, g));
  EXPECT_TRUE(SudokuPuzzleDigger::CanPlace(1, 5, 3, g));
  // Cell (1, 1) shares its box with the 1 and the 3 and its column with the 2, which leaves 4 to 9
  // in rising order.
  EXPECT_EQ(SudokuPuzzleDigger::Candidates(1, 1, g), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace Sudoku
