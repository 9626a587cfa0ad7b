// flow_levelgen: makes colour-flow levels from a seed and appends them as level lines.
//
//   flow_levelgen --size 7 --pairs 5 --seed 1 --count 10 [--out FILE] [--data-dir DIR]
//                 [--tries 50000] [--steps 20000] [--prune-steps 500] [--seconds 0] [--level-order] [--quiet]
//
// --level-order makes a try count only when the level order search (the one of the game's
// solver) finishes within --steps: the committed sections are made that way. --seconds caps a
// level's generation in time (0: no cap).
// Without --out the lines are appended to "flow/data.txt" in the folder given by --data-dir. Each level is checked before it is written: it
// parses back to the same line and its stored paths cover the board. Exits with 1 when a level
// could not be made within the caps, having written the levels made before it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "games/kit/cli/cli_args.h"
#include "games/linelink/flow/model/level_generator.h"

int main(int argc, char** argv) {
  kit::cli::Args args("flow_levelgen", "Colour-flow levels from a fixed seed, appended one a line to a file.");
  args.Int("size", 5, 2, 14, "board size");
  args.Int("pairs", 4, 1, 30, "colour pairs");
  args.Int("seed", 1, 0, 0x7fffffffL, "random seed");
  args.Int("count", 1, 1, 100000, "levels");
  args.Int("tries", flow::GeneratorSettings{}.maxTries, 1, 100000000, "boards tried per level");
  args.Int("steps", static_cast<long>(flow::GeneratorSettings{}.maxSteps), 1, 0x7fffffffL, "search steps per board");
  args.Text("out", "", "file to append to (default: <data-dir>/flow/data.txt)");
  args.Text("data-dir", "", "folder of the default file");
  args.Int("prune-steps", flow::GeneratorSettings{}.pruneSteps, 1, 0x7fffffffL, "pruned search steps per board");
  args.Int("seconds", 0, 0, 86400, "time cap per level (0: none)");
  args.Flag("level-order", "count a try only when the level order search finishes");
  args.Flag("quiet", "no progress lines");
  if (!args.Parse(argc, argv)) return args.Fail();
  struct {
    flow::GeneratorSettings settings;
    std::uint64_t seed = 1;
    int count = 1;
    std::string out;
    bool quiet = false;
  } options;
  options.settings.rectLength = static_cast<int>(args.GetInt("size"));
  options.settings.colorPairCount = static_cast<int>(args.GetInt("pairs"));
  options.settings.maxTries = static_cast<int>(args.GetInt("tries"));
  options.settings.maxSteps = args.GetInt("steps");
  options.settings.maxSeconds = static_cast<double>(args.GetInt("seconds"));
  options.settings.pruneSteps = args.GetInt("prune-steps");
  options.settings.levelOrderOnly = args.GetFlag("level-order");
  options.seed = static_cast<std::uint64_t>(args.GetInt("seed"));
  options.count = static_cast<int>(args.GetInt("count"));
  options.quiet = args.GetFlag("quiet");
  options.out = args.GetText("out");
  if (options.out.empty()) {
    if (args.GetText("data-dir").empty()) {
      std::fprintf(stderr, "flow_levelgen: give --out FILE or --data-dir DIR\n");
      return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(args.GetText("data-dir")) / "flow";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    options.out = (folder / "data.txt").string();
  }
  if (!options.quiet) {
    flow::SetLogSink([](const std::string& line) {
      if (line != "failed try again!") std::fprintf(stderr, "flow_levelgen: %s\n", line.c_str());
    });
  }

  flow::GeneratorRandom random(options.seed);
  auto begin = std::chrono::steady_clock::now();
  int made = 0;
  for (; made < options.count; ++made) {
    flow::GeneratorResult result = flow::LevelGenerator::Generate(options.settings, random);
    if (!result.level) {
      std::fprintf(stderr, "flow_levelgen: level %d of %d: %s\n", made + 1, options.count, result.failure.c_str());
      break;
    }
    std::string line = flow::FlowGraph::Serialize(*result.level);
    auto back = flow::FlowGraph::Parse(line);
    if (!back || flow::FlowGraph::Serialize(*back) != line || !back->CoversAll(back->answer)) {
      std::fprintf(stderr, "flow_levelgen: level %d does not read back: %s\n", made + 1, line.c_str());
      break;
    }
    if (!result.level->AppendToFile(options.out)) {
      std::fprintf(stderr, "flow_levelgen: cannot write %s\n", options.out.c_str());
      return 1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::fprintf(stderr, "flow_levelgen: %d level(s) %dx%d with %d pairs appended to %s in %.2f s\n", made,
               options.settings.rectLength, options.settings.rectLength, options.settings.colorPairCount,
               options.out.c_str(), seconds);
  return made == options.count ? 0 : 1;
}
