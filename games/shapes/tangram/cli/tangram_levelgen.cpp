// tangram_levelgen: tangram chapters from a fixed seed, cut by the game's random generator.
// Every level is snapped to the grid and checked to tile it as the game judges pieces before it
// is kept; a chapter of 50 or 100 levels is picked through the level selector's model.
//
//   tangram_levelgen --pieces P [--max-pieces Q] --seed S --count N --out FILE
//                    [--obstacles A] [--max-obstacles B] [--chapter C] [--attempts M]
//
// Pieces (and obstacles) ramp from the first number to the second over the chapter. Each level
// gets at most M tries; a level that does not come out in them stops the tool with the reason,
// and nothing is written.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "games/kit/cli/cli_args.h"
#include "games/shapes/tangram/model/tangram_sections.h"

int main(int argc, char** argv) {
  kit::cli::Args args("tangram_levelgen", "Tangram chapters from a fixed seed.");
  args.Int("pieces", 0, 1, Tangram::kMaxPieces, "pieces of the first level", true);
  args.Int("max-pieces", 0, 0, Tangram::kMaxPieces, "pieces of the last level (0: as --pieces)");
  args.Int("obstacles", 0, 0, 16, "obstacles of the first level");
  args.Int("max-obstacles", -1, -1, 16, "obstacles of the last level (-1: as --obstacles)");
  args.Int("seed", 1, 0, INT_MAX, "random seed", true);
  args.Int("count", 50, 1, 1000, "levels", true);
  args.Int("chapter", 1, 0, INT_MAX, "the chapter's number");
  args.Int("attempts", 1000, 1, 1000000, "tries per level");
  args.Text("out", "", "chapter file", true);
  if (!args.Parse(argc, argv)) return args.Fail();

  Tangram::ChapterPlan plan;
  plan.minPieces = static_cast<int>(args.GetInt("pieces"));
  plan.maxPieces = std::max(plan.minPieces, static_cast<int>(args.GetInt("max-pieces")));
  plan.minObstacles = static_cast<int>(args.GetInt("obstacles"));
  plan.maxObstacles = std::max(plan.minObstacles, static_cast<int>(args.GetInt("max-obstacles")));
  plan.count = static_cast<int>(args.GetInt("count"));
  plan.chapterIndex = static_cast<int>(args.GetInt("chapter"));
  plan.attemptsPerLevel = static_cast<int>(args.GetInt("attempts"));
  const std::string& out = args.GetText("out");

  Tangram::RandomSource random(static_cast<std::uint64_t>(args.GetInt("seed")));
  Tangram::ChapterResult result = Tangram::MakeChapter(plan, random);
  if (!result.chapter) {
    std::fprintf(stderr, "tangram_levelgen: %s\n", result.error.c_str());
    return 1;
  }
  std::string error;
  if (!kit::cli::WriteOutput(out, Tangram::WriteChapter(*result.chapter), error)) {
    std::fprintf(stderr, "tangram_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu levels written to %s (%d tries, %d refused by the snap, %d that did not tile)\n", result.chapter->levels.size(),
              out.c_str(), result.report.attempts, result.report.failures - result.report.untiled, result.report.untiled);
  return 0;
}
