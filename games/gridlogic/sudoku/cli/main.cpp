// sudoku_levelgen: sudoku puzzles from a fixed seed. Each puzzle is a fresh full board from the
// board generator, dug by the digger to the number of empty cells asked (a puzzle with one
// solution); with --to the counts run evenly from --empty to --to over the puzzles. The lines
// are the level packs' (givens 1..9, open cells 11..19).
//
//   sudoku_levelgen --empty N [--to M] [--count 30] [--seed S] --out FILE
//
// make_levels.sh writes the four committed sections.
#include <climits>
#include <cstdio>
#include <string>

#include "games/gridlogic/sudoku/model/sudoku_generator.h"
#include "games/kit/cli/cli_args.h"

int main(int argc, char** argv) {
  kit::cli::Args args("sudoku_levelgen", "Writes sudoku puzzles with one solution each.");
  args.Int("empty", 40, 0, Sudoku::SudokuPuzzleDigger::kMaxEmpty, "empty cells of each puzzle (of the first with --to)", true);
  args.Int("to", -1, -1, Sudoku::SudokuPuzzleDigger::kMaxEmpty, "empty cells of the last puzzle");
  args.Int("count", 30, 1, 500, "puzzles");
  args.Int("seed", 1, 0, INT_MAX, "random seed");
  args.Int("attempts", Sudoku::SudokuPuzzleDigger::kDefaultAttempts, 1, 10000000, "digging attempts per puzzle");
  args.Text("out", "", "output file", true);
  if (!args.Parse(argc, argv)) return args.Fail();

  const int from = static_cast<int>(args.GetInt("empty"));
  const int to = args.GetInt("to") < 0 ? from : static_cast<int>(args.GetInt("to"));
  const int count = static_cast<int>(args.GetInt("count"));
  std::string error;
  const std::optional<std::string> text = Sudoku::MakeSection(from, to, count, static_cast<std::uint64_t>(args.GetInt("seed")),
                                                             &error, static_cast<int>(args.GetInt("attempts")));
  if (!text) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!kit::cli::WriteOutput(args.GetText("out"), *text, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
