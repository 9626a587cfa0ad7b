// numberlink_levelgen: number-link levels from a fixed seed, the generator board's placement and
// linking followed by an automatic thinning that keeps one solution. Appends to a level-list
// file (created when missing) or prints the list.
//
//   numberlink_levelgen --size 7 [--points 0] [--count 6] [--seed 1] [--double 40] [--extra 25]
//                       [--tries 200] [--out file] [--quiet]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/core/json_helper.h"
#include "games/kit/cli/cli_args.h"
#include "games/linelink/numberlink/model/generator.h"

int main(int argc, char** argv) {
  kit::cli::Args args("numberlink_levelgen", "Number-link levels from a fixed seed, appended to a level list.");
  // The 0 is only a placeholder, since the option is marked as required.
  args.Int("size", 0, NumberLink::kMinBoardSize, NumberLink::kMaxBoardSize, "board size", true);
  args.Int("points", 0, 0, 1000, "numbers to place (0: as many as fit)");
  args.Int("count", 1, 1, 1000, "levels");
  args.Int("seed", 1, 0, 0x7fffffffL, "random seed");
  args.Int("double", 40, 0, 100, "percent of double links kept");
  args.Int("extra", 25, 0, 100, "percent of extra numbers kept");
  args.Int("tries", 200, 1, 1000000, "boards tried per level");
  args.Text("out", "", "level-list file to append to (printed when none)");
  args.Flag("quiet", "no line per level");
  if (!args.Parse(argc, argv)) return args.Fail();
  const long size = args.GetInt("size"), points = args.GetInt("points"), count = args.GetInt("count");
  const long seed = args.GetInt("seed"), doubles = args.GetInt("double"), extra = args.GetInt("extra");
  const long tries = args.GetInt("tries");
  const std::string& out = args.GetText("out");
  const bool quiet = args.GetFlag("quiet");

  NumberLink::NumberLinkLevelList list;
  // An existing list is read before any level is made, so a file that does not parse stops the run
  // early and is not overwritten. A missing or empty file simply starts an empty list.
  if (!out.empty()) {
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    if (!text.str().empty()) {
      try {
        list = NumberLink::ParseLevelList(text.str());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s is not a level list: %s\n", out.c_str(), e.what());
        return 1;
      }
    }
  }

  // One random source serves all levels, so each level depends on the draws of those before it.
  // With the other options equal, --count 6 begins with the same levels that --count 3 gives.
  kit::Random random(static_cast<std::uint64_t>(seed));
  NumberLink::LevelGenerator::ThinSettings settings{static_cast<int>(doubles), static_cast<int>(extra)};
  for (long i = 0; i < count; ++i) {
    NumberLink::GeneratedLevel made = NumberLink::GenerateUniqueLevel(static_cast<int>(size), static_cast<int>(points),
                                                                      settings, random, static_cast<int>(tries));
    // One failed level ends the run before anything is written: levels already made are dropped
    // and the output file keeps its old content.
    if (!made.level) {
      std::fprintf(stderr, "level %ld: %s\n", i + 1, made.failure.c_str());
      return 1;
    }
    if (!quiet) {
      // Progress goes to stderr, so that stdout carries nothing but the JSON when no output file
      // is given.
      std::fprintf(stderr, "level %ld: %ld x %ld, %zu numbers, %d boards\n", i + 1, size, size,
                   made.level->hints.size(), made.tries);
    }
    list.list.push_back(*made.level);
  }
  // One level a line, so that the committed packs read (and diff) level by level.
  std::string text = "{\"list\":[";
  for (std::size_t i = 0; i < list.list.size(); ++i) {
    // The comma comes before each level except the first, so none is left trailing after the last
    // one.
    text += (i == 0 ? "\n" : ",\n") + JsonHelper::ToJson(list.list[i]);
  }
  text += "\n]}";
  if (out.empty()) {
    std::cout << text << "\n";
  } else {
    std::string error;
    // The text holds the old levels as well as the new ones, so appending here means replacing the
    // file's whole content.
    if (!kit::cli::WriteOutput(out, text, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
