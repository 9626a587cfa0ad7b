// The four shipped sections: what kind of level each position of a section gets (colours,
// areas, how far the limit is from the fewest moves, holder patterns), from three colours and
// loose limits in the first section to five colours and tight limits in the last, and the
// whole section made from its seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "games/colour/inkfold/model/inkfold_generator.h"

namespace Inkfold {

inline constexpr int kLevelsPerSection = 30;

// The settings of the level at `index` (from 0) of section `section` (1..4).
InkfoldMakerSettings SectionLevelSettings(int section, int index);
// The fixed seed of a section's committed file.
std::uint64_t SectionSeed(int section);
// The level list text of a section; none when a level could not be made. `report` gets one
// line per level (fewest moves, limit).
std::optional<std::string> MakeSection(int section, std::uint64_t seed, int count, std::string* report);

}  // namespace Inkfold
