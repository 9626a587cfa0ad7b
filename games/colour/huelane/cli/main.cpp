// huelane_levelgen: writes one shipped section of the colour-gradient game.
//   huelane_levelgen --section N [--seed S] --out FILE
// The same section and seed give the same file on every machine; without --seed the
// section's own seed is used (the one the committed files were made with).
#include <climits>
#include <cstdio>
#include <string>

#include "games/colour/huelane/model/huelane_generator.h"
#include "games/kit/cli/cli_args.h"

int main(int argc, char** argv) {
  kit::cli::Args args("huelane_levelgen", "Writes one section of colour-gradient levels, one level a line.");
  args.Int("section", 1, 1, 4, "the section to make", /*required=*/true);
  args.Int("seed", 0, 0, INT_MAX, "random seed (the section's own when not given)");
  args.Text("out", "", "output file", /*required=*/true);
  if (!args.Parse(argc, argv)) return args.Fail();
  const int section = static_cast<int>(args.GetInt("section"));
  const std::uint64_t seed =
      args.Given("seed") ? static_cast<std::uint64_t>(args.GetInt("seed")) : Huelane::SectionSeed(section);
  const auto levels = Huelane::GenerateSection(section, seed);
  if (levels.empty()) {
    std::fprintf(stderr, "huelane_levelgen: section %d could not be made\n", section);
    return 1;
  }
  std::string error;
  if (!kit::cli::WriteOutput(args.GetText("out"), Huelane::WriteSection(levels), error)) {
    std::fprintf(stderr, "huelane_levelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("huelane_levelgen: section %d, %zu levels -> %s\n", section, levels.size(), args.GetText("out").c_str());
  return 0;
}
