// flow_levelgen: makes colour-flow levels from a seed and appends them as level lines.
//
//   flow_levelgen --size 7 --pairs 5 --seed 1 --count 10 [--out FILE] [--data-dir DIR]
//                 [--tries 50000] [--steps 20000] [--quiet]
//
// Without --out the lines are appended to "flow/data.txt" in the app's data folder (the
// --data-dir argument, else the usual place). Each level is checked before it is written: it
// parses back to the same line and its stored paths cover the board. Exits with 1 when a level
// could not be made within the caps, having written the levels made before it.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/data_folder.h"
#include "games/linelink/flow/model/level_generator.h"

namespace {

struct Options {
  flow::GeneratorSettings settings;
  std::uint64_t seed = 1;
  int count = 1;
  std::string out;
  bool quiet = false;
};

bool ReadNumber(const char* text, long long& value) {
  try {
    std::size_t used = 0;
    value = std::stoll(text, &used);
    return used == std::string_view(text).size();
  } catch (...) {
    return false;
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: flow_levelgen --size N --pairs P --seed S --count C [--out FILE] [--data-dir DIR]\n"
               "                     [--tries T] [--steps S] [--quiet]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    long long number = 0;
    if (flag == "--out") {
      options.out = value;
    } else if (flag == "--data-dir") {
      // Read again below through the data folder's own argument parser.
    } else if (ReadNumber(value, number)) {
      if (flag == "--size") {
        options.settings.rectLength = static_cast<int>(number);
      } else if (flag == "--pairs") {
        options.settings.colorPairCount = static_cast<int>(number);
      } else if (flag == "--seed") {
        options.seed = static_cast<std::uint64_t>(number);
      } else if (flag == "--count") {
        options.count = static_cast<int>(number);
      } else if (flag == "--tries") {
        options.settings.maxTries = static_cast<int>(number);
      } else if (flag == "--steps") {
        options.settings.maxSteps = number;
      } else {
        std::fprintf(stderr, "flow_levelgen: unknown option %s\n", argv[i - 1]);
        return Usage();
      }
    } else {
      std::fprintf(stderr, "flow_levelgen: %s needs a whole number, not \"%s\"\n", argv[i - 1], value);
      return Usage();
    }
  }
  if (options.count < 1) return Usage();

  if (options.out.empty()) {
    auto root = engine::DataFolder::ChooseRoot(engine::DataFolder::FindDataDirArgument(argc, argv));
    std::error_code ignored;
    std::filesystem::create_directories(root / "flow", ignored);
    options.out = (root / "flow" / "data.txt").string();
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
