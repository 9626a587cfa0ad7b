// The level loaders of the games that have been built, as games/registry/CMakeLists.txt lists
// them (its `cogmere_game_loader` lines), and their registration with the level manager.
#pragma once

#include <memory>
#include <span>

#include "app/base/game_type.h"

class ILevelLoader;

namespace games {

struct LoaderHook {
  GameType type = GameType::UNKNOW;
  std::unique_ptr<ILevelLoader> (*factory)() = nullptr;
};

// The list made from the registry's CMakeLists.txt.
std::span<const LoaderHook> BuiltLoaders();

// Hands every hook's factory to LevelManager::RegisterLoader. A hook whose type has no row in
// the registry, that has no factory, or whose type came earlier in the list is logged as an
// error and skipped. Returns the number of loaders registered.
int RegisterLevelLoaders(std::span<const LoaderHook> hooks);
inline int RegisterLevelLoaders() { return RegisterLevelLoaders(BuiltLoaders()); }

}  // namespace games
