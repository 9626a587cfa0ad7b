// plumber_levels [--out DIR] [--seed N]
// Makes the four pipe sections with the editor's model and writes them as
// DIR/plumber_<section>.json (DIR defaults to content/levels). The same seed gives the same
// files; the committed packs were made with the default seed.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "app/core/core_log.h"
#include "games/kit/cli/cli_args.h"
#include "games/pipe/plumber/cli/level_plans.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  kit::cli::Args args("plumber_levels", "Makes the four pipe sections with the editor's model.");
  args.Text("out", "content/levels", "folder of the section files");
  args.Int("seed", static_cast<long>(plumber_levels::kDefaultSeed), 0, 0x7fffffffL, "random seed");
  if (!args.Parse(argc, argv)) return args.Fail();
  // The editor's model narrates every step it takes; the tool reports what it made instead.
  CoreLog::SetGate(+[] { return false; });
  const fs::path out = args.GetText("out");
  const auto seed = static_cast<std::uint64_t>(args.GetInt("seed"));
  const fs::path scratch = fs::temp_directory_path() / ("plumber_levels_" + std::to_string(std::random_device{}()));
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
    if (!kit::cli::WriteOutput(file, plumber_levels::SectionText(*data), error)) {
      std::cerr << error << "\n";
      status = 1;
      break;
    }
    std::cout << file.string() << ": " << data->Levels.size() << " levels\n";
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return status;
}
