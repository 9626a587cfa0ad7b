// The pipe game's level loader: the level manager calls it when the player opens a pipe level.
// In the running scene "plumber_play" the board loads the level in place; otherwise the scene
// is loaded behind the loading view and its board loads the level manager's choice itself.
#pragma once

#include <memory>

#include "data/content/level_loader.h"

namespace Plumber {

class PlumberLevelStore : public ILevelLoader {
 public:
  void LoadLevel(int section, int level) override;
};

}  // namespace Plumber

// The factory the games registry hands to the level manager for PLUMBER.
std::unique_ptr<ILevelLoader> MakePlumberLevelStore();
