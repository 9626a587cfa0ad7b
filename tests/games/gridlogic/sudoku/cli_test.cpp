// The sudoku level tool from the command line: a file of puzzles with the count of empty cells
// asked, one solution each, the same file for the same seed, and its refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"

namespace Sudoku {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both output streams are thrown away, so a test learns only whether the exit status was 0; what
// the tool wrote has to be read back from its file.
int RunTool(const std::string& arguments) {
  return std::system((std::string(SUDOKU_LEVELGEN) + " " + arguments + " > /dev/null 2>&1").c_str());
}

TEST(SudokuLevelgenTest, WritesUniquePuzzlesWithTheEmptyCellsAsked) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sudoku_levelgen_test";
  // Clears what an earlier run left. The folder is not made again here, so the runs below also
  // show that the tool creates the parent folder of --out.
  std::filesystem::remove_all(dir);
  const std::string out = (dir / "a.txt").string(), again = (dir / "b.txt").string();
  ASSERT_EQ(RunTool("--empty 44 --count 3 --seed 9 --out " + out), 0);
  ASSERT_EQ(RunTool("--empty 44 --count 3 --seed 9 --out " + again), 0);
  const std::string text = Read(out);
  EXPECT_EQ(text, Read(again));
  std::vector<std::string> errors;
  const auto levels = ParseSection(text, &errors);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_TRUE(errors.empty());
  for (const auto& level : levels) {
    SudokuGrid puzzle{};
    int open = 0;
    for (std::size_t r = 0; r < 9; ++r)
      for (std::size_t c = 0; c < 9; ++c) {
        // A level code holds the answer even for an open cell. Open cells are turned into 0 so
        // that the counter sees only the givens; passing the codes through would give the solution
        // away.
        puzzle[r][c] = IsGiven((*level)[r][c]) ? (*level)[r][c] : 0;
        open += IsOpen((*level)[r][c]);
      }
    EXPECT_EQ(open, 44);
    EXPECT_EQ(CountSolutions(puzzle), 1);
  }
  EXPECT_NE(RunTool("--empty 70 --out " + out), 0) << "past the most empty cells";
  EXPECT_NE(RunTool("--count 3 --out " + out), 0) << "the count of empty cells is required";
  // Fails after the arguments are read: two attempts at a board with 62 empty cells and a single
  // solution. The next check shows that the file is not created before a puzzle exists.
  EXPECT_NE(RunTool("--empty 62 --count 1 --attempts 2 --out " + (dir / "c.txt").string()), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "c.txt")) << "a failed run writes nothing";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Sudoku
