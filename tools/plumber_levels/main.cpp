// plumber_levels [--out DIR] [--seed N]
// Makes the four pipe sections with the editor's model and writes them as
// DIR/plumber_<section>.json (DIR defaults to content/levels). The same seed gives the same
// files; the committed packs were made with the default seed.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/plumber_levels/level_plans.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path out = "content/levels";
  std::uint64_t seed = plumber_levels::kDefaultSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::cerr << "usage: plumber_levels [--out DIR] [--seed N]\n";
      return 2;
    }
  }
  const fs::path scratch = fs::temp_directory_path() / ("plumber_levels_" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  fs::create_directories(out);
  int status = 0;
  for (int section = 1; section <= plumber_levels::kSections; ++section) {
    std::string error;
    auto data = plumber_levels::MakeSection(section, seed, scratch, error);
    if (!data) {
      std::cerr << error << "\n";
      status = 1;
      break;
    }
    const fs::path file = out / ("plumber_" + std::to_string(section) + ".json");
    std::ofstream(file, std::ios::binary) << plumber_levels::SectionText(*data);
    std::cout << file.string() << ": " << data->Levels.size() << " levels\n";
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return status;
}
