// onestroke_levelgen: one-stroke chapters from a fixed seed, made by the level designer's model
// (a random walk pressed into the designer with its wormholes, triggers and one-way lines
// marked, then saved). Every level is checked by the game's rules (its steps replay to a win)
// before it is written.
//
//   onestroke_levelgen --section N [--count 30] [--seed S] --out FILE
//
// The section (1 .. 4) sets the size of the figures and which kinds of line and node they use.
#include <climits>
#include <cstdio>

#include "games/kit/cli/cli_args.h"
#include "games/pathdraw/onestroke/model/onestroke_generator.h"

int main(int argc, char** argv) {
  kit::cli::Args args("onestroke_levelgen", "Writes a one-stroke chapter (one section's levels).");
  args.Int("section", 1, 1, 4, "section (chapter) number", /*required=*/true);
  args.Int("count", 30, 1, 200, "levels");
  args.Int("seed", 1, 0, INT_MAX, "random seed");
  args.Text("out", "", "output file", /*required=*/true);
  if (!args.Parse(argc, argv)) return args.Fail();
  const long section = args.GetInt("section");
  const long seed = args.GetInt("seed");
  auto chapter = OneStroke::GenerateChapter(static_cast<int>(section), static_cast<int>(args.GetInt("count")),
                                            static_cast<std::uint32_t>(seed));
  if (!chapter) {
    std::fprintf(stderr, "onestroke_levelgen: no chapter for section %ld with seed %ld\n", section, seed);
    return 1;
  }
  std::string error;
  if (!kit::cli::WriteOutput(args.GetText("out"), OneStroke::WriteChapter(*chapter), error)) {
    std::fprintf(stderr, "onestroke_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu levels\n", args.GetText("out").c_str(), chapter->levels->size());
  return 0;
}
