// glidebar_levelgen: one section of sliding-block levels from a fixed seed. Random boards are
// placed and changed one block at a time; each is measured by walking its whole set of positions
// and the hardest position is kept. Every level is solved once more by the game's solver, and a
// table of the fewest moves and the solver's moves goes to the standard output.
//
//   glidebar_levelgen --section 1..4 [--count 30] [--seed S] --out FILE
//
// make_levels.sh writes the four committed sections.
#include <climits>
#include <cstdio>
#include <string>

#include "games/gridlogic/glidebar/model/gd_levels.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"
#include "games/kit/cli/cli_args.h"

int main(int argc, char** argv) {
  kit::cli::Args args("glidebar_levelgen", "Writes one section of sliding-block levels, easy to hard.");
  args.Int("section", 1, 1, 4, "the section: 1 easy .. 4 the hardest boards found", true);
  args.Int("count", 30, 1, 100, "levels");
  args.Int("seed", 1, 0, INT_MAX, "random seed");
  args.Text("out", "", "output file", true);
  if (!args.Parse(argc, argv)) return args.Fail();

  const int count = static_cast<int>(args.GetInt("count"));
  const std::vector<Glidebar::GdMadeLevel> levels = Glidebar::GdMakeSection(
      static_cast<int>(args.GetInt("section")), static_cast<std::uint64_t>(args.GetInt("seed")), count);
  int fewest = 0;
  std::printf("level fewest solver\n");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    Glidebar::GdSolver solver;
    solver.Start(levels[i].board);
    if (solver.Run() != Glidebar::GdSolver::Status::Solved) {
      std::fprintf(stderr, "level %zu: the solver finds no answer: %s\n", i, levels[i].board.ToLine().c_str());
      return 1;
    }
    fewest += solver.Moves() == levels[i].fewestMoves;
    std::printf("%5zu %6d %6d\n", i, levels[i].fewestMoves, solver.Moves());
  }
  std::printf("the solver finds the fewest moves on %d of %zu levels\n", fewest, levels.size());
  if (levels.size() < static_cast<std::size_t>(count)) {
    std::fprintf(stderr, "only %zu distinct levels of %d were found\n", levels.size(), count);
    return 1;
  }
  std::string error;
  if (!kit::cli::WriteOutput(args.GetText("out"), Glidebar::GdSectionText(levels), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
