// The level loaders: every game has one object that prepares a level and shows it. This file
// holds the interface the level manager calls and the serialisable level list of the JSON level
// packs (the tools' level files). The games' loaders are the kit's checked loader
// (games/kit/checked_loader.h).
#pragma once

#include <tuple>
#include <vector>

#include "app/core/json_fields.h"

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // Section id and 0-based level index.
  virtual void LoadLevel(int section, int level) = 0;
  // The game's own guide-level test of the level manager's current position, asked by the
  // level manager after its first-level test; most games have none.
  virtual bool IsGuideLevel() { return false; }
  // Whether the game still owes the player its guide at the current position (the save data
  // asks it once the game has completed levels).
  virtual bool NeedsGuide() { return false; }
};

// One section's levels as a JSON level pack stores them: {"list": [ ... ]}.
template <class T>
struct LevelList {
  std::vector<T> list;

  static constexpr auto JsonFields() { return std::tuple{JsonField("list", &LevelList::list)}; }
};
