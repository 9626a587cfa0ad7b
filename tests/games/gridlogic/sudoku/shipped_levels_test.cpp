// Every shipped sudoku puzzle: 81 codes read by hand, exactly one solution by a counter written
// here (plain backtracking, apart from the digger's), the open cells' answers completing a valid
// full board, the sections graded from many givens to few; and the level tool, run again with
// the committed seeds, gives the same files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"

namespace Sudoku {
namespace {

// A file that cannot be opened reads as an empty string, so the failure shows up later as too few
// lines or as a text that differs.
std::string ReadSection(int section) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/levels/sudoku_" + std::to_string(section) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Skips empty lines, so the line end that closes a file does not count as a puzzle.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The cell at this index must hold 0 when v is tried, or it would clash with itself. For at = 40
// the row and column are both 4, and the box walk starts at 3 * 9 + 3 = 30.
bool Fits(const int (&g)[81], int at, int v) {
  const int r = at / 9, c = at % 9;
  for (int i = 0; i < 9; ++i) {
    if (g[r * 9 + i] == v || g[i * 9 + c] == v) return false;
    if (g[(r / 3 * 3 + i / 3) * 9 + c / 3 * 3 + i % 3] == v) return false;
  }
  return true;
}

// Counts solutions up to two, filling cells in order.
int CountByHand(int (&g)[81], int from = 0) {
  // Zero marks an empty cell. Cells before the start are already filled, so the recursion goes on
  // from at + 1. Each try is undone afterwards, which leaves the caller's array as it was.
  int at = from;
  while (at < 81 && g[at] != 0) ++at;
  if (at == 81) return 1;
  int found = 0;
  // Stopping once two are found is enough, because the test only asks whether the count is exactly
  // one.
  for (int v = 1; v <= 9 && found < 2; ++v) {
    if (!Fits(g, at, v)) continue;
    g[at] = v;
    found += CountByHand(g, at + 1);
    g[at] = 0;
  }
  return found;
}

TEST(SudokuShippedLevelsTest, EveryPuzzleIsUniqueAndItsAnswersCompleteTheBoard) {
  int previousEmpty = 0;
  for (int section = 1; section <= 4; ++section) {
    const std::vector<std::string> lines = Lines(ReadSection(section));
    ASSERT_GE(lines.size(), 30u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string where = std::to_string(section) + "/" + std::to_string(i);
      std::stringstream in(lines[i]);
      int puzzle[81] = {}, answers[81] = {}, fields = 0, empty = 0;
      for (std::string field; std::getline(in, field, '|'); ++fields) {
        // Must come before the arrays are written, as a field too many would land past their end.
        ASSERT_LT(fields, 81) << where;
        const int code = std::stoi(field);
        ASSERT_TRUE((code >= 1 && code <= 9) || (code >= 11 && code <= 19)) << where << " " << code;
        // An open 17 leaves a 0 in the puzzle, a 7 in the answers and adds one to the empty count;
        // a given 7 puts 7 in both arrays.
        puzzle[fields] = code < 10 ? code : 0;
        answers[fields] = code % 10;
        empty += code > 10;
      }
      ASSERT_EQ(fields, 81) << where;
      for (int at = 0; at < 81; ++at) {
        const int v = answers[at];
        // Lifted out while it is checked, since Fits would otherwise find the digit in its own
        // cell.
        answers[at] = 0;
        EXPECT_TRUE(Fits(answers, at, v)) << where << ": the answers break a rule at " << at;
        answers[at] = v;
      }
      EXPECT_EQ(CountByHand(puzzle), 1) << where;
      // The count carries over from one section to the next, so the order must hold across the
      // files as well as inside each.
      EXPECT_GE(empty, previousEmpty) << where << ": out of order";
      previousEmpty = empty;
      if (section == 1 && i == 0) {
        EXPECT_GE(empty, 2) << "the guide opens two cells";
      }
      EXPECT_TRUE(ParseLevelLine(lines[i]).has_value()) << where;
    }
  }
  EXPECT_GE(previousEmpty, 55) << "the last section at the fewest givens the digger reaches";
}

struct SectionPlan {
  int section, from, to;
  std::uint64_t seed;
};

class SudokuLevelToolTest : public ::testing::TestWithParam<SectionPlan> {};

TEST_P(SudokuLevelToolTest, RunAgainWithTheCommittedSeedItWritesTheSameSection) {
  // The runs of games/gridlogic/sudoku/cli/make_levels.sh.
  const SectionPlan p = GetParam();
  const std::optional<std::string> text = MakeSection(p.from, p.to, 30, p.seed);
  ASSERT_TRUE(text);
  // Compares the whole text, so a generator that draws its random numbers in another order fails
  // here even if its puzzles are just as valid. Such a change means running the tool again and
  // committing its files.
  EXPECT_EQ(*text, ReadSection(p.section));
}

INSTANTIATE_TEST_SUITE_P(Sections, SudokuLevelToolTest,
                         ::testing::Values(SectionPlan{1, 10, 38, 101}, SectionPlan{2, 40, 47, 202},
                                           SectionPlan{3, 48, 54, 303}, SectionPlan{4, 55, 56, 404}));

}  // namespace
}  // namespace Sudoku
