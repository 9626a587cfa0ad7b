// glidebar_levelgen: one section of sliding-block levels from a fixed seed. Random boards are
// placed and changed one block at a time; each is measured by walking its whole set of positions
// and the hardest position is kept. Every level is solved once more by the game's solver, and a
// table of the fewest moves and the solver's moves goes to the standard output.
//
//   glidebar_levelgen --section 1..4 [--count 30] [--seed S] --out FILE
//
// make_levels.sh writes the four committed sections.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "games/gridlogic/glidebar/model/gd_levels.h"
#include "games/gridlogic/glidebar/model/gd_solver.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: glidebar_levelgen --section 1..4 [--count C] [--seed S] --out FILE\n");
  return 2;
}

bool ParseInt(const char* text, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long section = 0, count = 30, seed = 1;
  std::string out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--out") {
      out = argv[i + 1];
      continue;
    }
    long* target = arg == "--section" ? &section : arg == "--count" ? &count : arg == "--seed" ? &seed : nullptr;
    if (!target || !ParseInt(argv[i + 1], *target)) return Usage();
  }
  if (argc % 2 == 0 || section < 1 || section > 4 || count < 1 || count > 100 || out.empty()) return Usage();

  const std::vector<Glidebar::GdMadeLevel> levels =
      Glidebar::GdMakeSection(static_cast<int>(section), static_cast<std::uint64_t>(seed), static_cast<int>(count));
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
    std::fprintf(stderr, "only %zu distinct levels of %ld were found\n", levels.size(), count);
    return 1;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << Glidebar::GdSectionText(levels);
  if (!file.flush()) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
