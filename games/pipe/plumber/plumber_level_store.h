// The pipe game's level loader: a section's pack is {"Id": n, "Levels": [ ... ]}, read and
// checked once per run by the kit's checked loader (every list filled, sides 5 ... 10, values in
// range, each level's Id its place in the section). Starting a level opens the scene
// "plumber_play", whose board lays out the level manager's level; in the running scene the board
// lays it out in place. A refused level, a missing one or an unreadable section is logged and the
// player goes back to the section list.
#pragma once

#include <memory>

#include "games/kit/checked_loader.h"
#include "games/pipe/plumber/model/level_data.h"

namespace Plumber {

class PlumberLevelStore : public kit::CheckedLoader<PlumberLevelStore, PlumberLevelData> {
 public:
  static constexpr GameType kType = GameType::PLUMBER;
  static constexpr const char* kLevelName = "pipe";

  static kit::Parsed<PlumberLevelData> ParseLevel(const kit::LevelSource& source);
};

}  // namespace Plumber

// The factory the games registry hands to the level manager for PLUMBER.
std::unique_ptr<ILevelLoader> MakePlumberLevelStore();
