// HuelaneLevelStore: the colour-gradient game's level loader, the kit's checked loader over
// level lines. A line that does not read, or that no board can be built from (an unknown kind,
// a cell or a clone link outside the grid, a colour that is not six hex digits), is refused
// with its reason and the player goes back to the section list. A good level loads the scene
// "HuelaneGame" or, when it runs already, is rebuilt in place with the hint record cleared.
#pragma once

#include <memory>

#include "games/colour/huelane/model/huelane_level.h"
#include "games/kit/checked_loader.h"

namespace Huelane {

class HuelaneLevelStore : public kit::CheckedLoader<HuelaneLevelStore, HuelaneLevel> {
 public:
  static constexpr GameType kType = GameType::HUELANE;
  static constexpr const char* kLevelName = "huelane";

  static kit::Parsed<HuelaneLevel> ParseLevel(const kit::LevelSource& source);
};

}  // namespace Huelane
