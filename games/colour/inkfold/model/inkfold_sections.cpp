/*
 * Turns a section number and level position into generator settings, and runs the level maker once
 * per position to build a section's text. MakeSection asks SectionLevelSettings for each index in
 * order, collects the finished levels and writes them out together at the end. One level that
 * cannot be made ends the whole section, so no partial list is returned.
 */
#include "games/colour/inkfold/model/inkfold_sections.h"

#include <vector>

namespace Inkfold {

InkfoldMakerSettings SectionLevelSettings(int section, int index) {
  InkfoldMakerSettings s;
  s.palette = index % 3;
  const bool late = index >= kLevelsPerSection / 2;
  switch (section) {
    case 1:
      s.colors = 3;
      // The first three levels get 4, 5 and 6 seeds; from index 3 the count starts at 7 and grows
      // by one every six levels, reaching 11 at index 24.
      s.seeds = index < 3 ? 4 + index : 7 + index / 6;
      s.minAreas = index < 3 ? 3 : 5;
      s.maxAreas = index < 3 ? 5 : 12;
      s.minFewest = 2;
      s.maxFewest = 8;
      s.slack = late ? 1 : 2;
      break;
    case 2:
      s.colors = 4;
      s.seeds = 10 + index / 6;
      s.minAreas = 9;
      s.maxAreas = 16;
      s.minFewest = 4;
      s.maxFewest = 10;
      s.slack = 1;
      s.holes = index % 4 == 3 ? 1 : 0;
      break;
    case 3:
      s.colors = late ? 5 : 4;
      s.seeds = 14 + index / 6;
      s.minAreas = 13;
      s.maxAreas = 22;
      s.minFewest = 5;
      s.maxFewest = 11;
      s.slack = late ? 0 : 1;
      s.holes = index % 3 == 2 ? 2 : 0;
      break;
    default:
      s.colors = 5;
      s.seeds = 17 + index / 6;
      s.minAreas = 17;
      s.maxAreas = 26;
      s.minFewest = index < kLevelsPerSection / 3 ? 6 : 7;
      s.maxFewest = 12;
      s.slack = 0;
      s.holes = index % 3 == 1 ? 2 : 0;
      break;
  }
  return s;
}

// MakeSection multiplies this by 1000003 before adding the level index, so the level seeds of two
// sections do not overlap.
std::uint64_t SectionSeed(int section) { return 0x1F0D0000ull + static_cast<std::uint64_t>(section) * 7919ull; }

std::optional<std::string> MakeSection(int section, std::uint64_t seed, int count, std::string* report) {
  std::vector<InkfoldLevelZip> levels;
  for (int i = 0; i < count; ++i) {
    // Each level has a seed of its own, so that changing one level's settings leaves the others.
    InkfoldLevelMaker maker(seed * 1000003ull + static_cast<std::uint64_t>(i));
    std::string why;
    auto made = maker.Make(SectionLevelSettings(section, i), 400, &why);
    if (!made) {
      // The report keeps the lines of the levels made before the failing one.
      if (report) *report += "section " + std::to_string(section) + " level " + std::to_string(i + 1) + ": " + why + "\n";
      return std::nullopt;
    }
    if (report) {
      *report += "section " + std::to_string(section) + " level " + std::to_string(i + 1) + ": fewest " +
                 std::to_string(made->fewest) + ", limit " + std::to_string(made->limit) + "\n";
    }
    levels.push_back(std::move(made->zip));
  }
  return WriteLevelList(levels);
}

}  // namespace Inkfold
