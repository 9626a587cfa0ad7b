// unrollball_levelgen: rolling-ball levels from a fixed seed, made by the game's level generator
// the way a designer makes them (start, track, hand locks, fill, shuffle) and kept only when a
// search over slides wins them in at least the chosen number of slides. The choices run evenly
// from their first value to their "-to" value across the levels, so a section can grow in
// board size, track length and locks.
//
//   unrollball_levelgen --size 4 --size-to 5 --path 5 --path-to 10 --count 30 --seed 1 --out FILE
//
// A level that cannot be made within --tries rounds ends the run with an error, and nothing is
// written.
#include <algorithm>
#include <cstdio>
#include <string>

#include "games/gridlogic/unrollball/model/unrollball_generator.h"
#include "games/kit/cli/cli_args.h"

namespace {

struct Choice {
  const char* name;
  long fallback, min, max;
  const char* help;
  int UnrollBall::GenerateOptions::*field;
};

constexpr Choice kChoices[] = {
    {"size", 4, 4, 8, "cells a side", &UnrollBall::GenerateOptions::size},
    {"blanks", 2, 2, 20, "empty cells after the fill", &UnrollBall::GenerateOptions::blanks},
    {"path", 6, 4, 40, "cells on the track, start and end included", &UnrollBall::GenerateOptions::pathLength},
    {"fillers", 2, 0, 20, "filler tiles that carry a track piece", &UnrollBall::GenerateOptions::fillers},
    {"locks", 0, 0, 40, "empty cells locked by hand before the fill", &UnrollBall::GenerateOptions::locks},
    {"min-slides", 1, 0, 100, "fewest slides a kept level needs", &UnrollBall::GenerateOptions::minSlides},
};

}  // namespace

int main(int argc, char** argv) {
  kit::cli::Args args("unrollball_levelgen", "Writes rolling-ball levels as a level list.");
  for (const Choice& c : kChoices) {
    args.Int(c.name, c.fallback, c.min, c.max, c.help);
    args.Int(std::string(c.name) + "-to", c.fallback, c.min, c.max, std::string("the last level's ") + c.help);
  }
  args.Int("tries", 200, 1, 100000, "rounds per level before the run gives up");
  args.Int("boards", static_cast<long>(UnrollBall::kDefaultSolveLimit), 1, 50000000,
           "boards the search may hold before a level counts as unproven");
  args.Int("seed", 1, 0, 2147483647, "random seed");
  args.Int("count", 30, 1, 1000, "levels");
  args.Text("out", "", "output file", /*required=*/true);
  if (!args.Parse(argc, argv)) return args.Fail();

  UnrollBall::SectionPlan plan;
  plan.count = static_cast<int>(args.GetInt("count"));
  for (const Choice& c : kChoices) {
    const int first = static_cast<int>(args.GetInt(c.name));
    const std::string to = std::string(c.name) + "-to";
    plan.first.*c.field = first;
    plan.last.*c.field = args.Given(to) ? static_cast<int>(args.GetInt(to)) : first;
  }
  for (UnrollBall::GenerateOptions* o : {&plan.first, &plan.last}) {
    o->tries = static_cast<int>(args.GetInt("tries"));
    o->solveLimit = static_cast<std::size_t>(args.GetInt("boards"));
  }

  const UnrollBall::GeneratedSection section =
      UnrollBall::GenerateSection(plan, static_cast<std::uint64_t>(args.GetInt("seed")));
  if (!section.error.empty()) {
    std::fprintf(stderr, "unrollball_levelgen: %s\n", section.error.c_str());
    return 1;
  }
  std::string error;
  if (!kit::cli::WriteOutput(args.GetText("out"), UnrollBall::WriteLevelList(section.levels), error)) {
    std::fprintf(stderr, "unrollball_levelgen: %s\n", error.c_str());
    return 1;
  }
  int most = 0;
  for (int s : section.slides) most = std::max(most, s);
  std::printf("%zu levels, up to %d slides, in %s\n", section.levels.list.size(), most, args.GetText("out").c_str());
  return 0;
}
