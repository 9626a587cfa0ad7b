// inkfold_levelgen: writes one section of colour-flood levels from a fixed seed.
//
//   inkfold_levelgen --section N --out FILE [--seed S] [--count C]
//
// Without --seed the section's own seed is used, which made the committed files; the same
// arguments always give the same file. One line per level (its fewest moves and its limit)
// goes to stderr.
#include <climits>
#include <cstdio>
#include <string>

#include "games/colour/inkfold/model/inkfold_sections.h"
#include "games/kit/cli/cli_args.h"

int main(int argc, char** argv) {
  kit::cli::Args args("inkfold_levelgen", "Writes one section of colour-flood levels.");
  args.Int("section", 1, 1, 4, "the section, 1 (three colours, loose limits) to 4 (five colours, tight)", true);
  args.Text("out", "", "the level list file to write", true);
  args.Int("seed", 0, 0, LONG_MAX, "the random seed (default: the section's own)");
  args.Int("count", Inkfold::kLevelsPerSection, 1, 500, "levels in the section");
  if (!args.Parse(argc, argv)) return args.Fail();
  const int section = static_cast<int>(args.GetInt("section"));
  const std::uint64_t seed =
      args.Given("seed") ? static_cast<std::uint64_t>(args.GetInt("seed")) : Inkfold::SectionSeed(section);
  std::string report;
  auto text = Inkfold::MakeSection(section, seed, static_cast<int>(args.GetInt("count")), &report);
  std::fputs(report.c_str(), stderr);
  if (!text) return 1;
  std::string error;
  if (!kit::cli::WriteOutput(args.GetText("out"), *text, error)) {
    std::fprintf(stderr, "inkfold_levelgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
