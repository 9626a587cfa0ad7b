// fill_levelgen: makes one section of fill levels from a seed and writes them as level lines.
//
//   fill_levelgen --section N --count C --seed S --out FILE
//
// Section 1 opens with a plain board for the guide; blocked cells come from section 1, cross
// cells from section 2, hole pairs from section 3. Every level is read back through the game's
// reader before the file is written (through a temporary file and a rename). Exits with 1 when
// the section could not be made, writing nothing.
#include <climits>
#include <cstdio>
#include <string>

#include "games/kit/cli/cli_args.h"
#include "games/pathdraw/fill/model/fill_generator.h"

int main(int argc, char** argv) {
  kit::cli::Args args("fill_levelgen", "Writes one section of fill levels, each with its answer.");
  args.Int("section", 1, 1, 4, "the section (1..4): its board sizes and special cells", true);
  args.Int("count", 30, 1, 500, "levels");
  args.Int("seed", 1, 0, INT_MAX, "random seed");
  args.Text("out", "", "output file", true);
  if (!args.Parse(argc, argv)) return args.Fail();
  const int section = static_cast<int>(args.GetInt("section"));
  std::string error;
  const auto levels = fill::MakeSection(section, static_cast<int>(args.GetInt("count")),
                                        static_cast<std::uint64_t>(args.GetInt("seed")), section == 1, &error);
  if (levels.empty()) {
    std::fprintf(stderr, "fill_levelgen: section %d: %s\n", section, error.c_str());
    return 1;
  }
  std::string text;
  for (const auto& level : levels) {
    const std::string line = level.ToJson();
    if (!fill::ParseFillLevel(line, &error)) {
      std::fprintf(stderr, "fill_levelgen: a made level does not read back (%s): %s\n", error.c_str(), line.c_str());
      return 1;
    }
    text += line + "\n";
  }
  if (!kit::cli::WriteOutput(args.GetText("out"), text, error)) {
    std::fprintf(stderr, "fill_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu levels\n", args.GetText("out").c_str(), levels.size());
  return 0;
}
