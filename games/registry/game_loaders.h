// The games that have been built, as games/registry/CMakeLists.txt lists them: their modules
// (its `cogmere_game` lines) and, for games that have no module yet, their level loaders (its
// `cogmere_game_loader` lines). RegisterAll() registers all of them once, at start-up.
#pragma once

#include <memory>
#include <span>

#include "app/core/game_type.h"

class ILevelLoader;

namespace games {

struct GameModule;

struct ModuleHook {
  GameType type = GameType::UNKNOW;
  GameModule (*make)() = nullptr;
};

// The modules listed by the registry's cogmere_game lines.
std::span<const ModuleHook> BuiltModules();
// Registers every listed module (games::RegisterModule) and every listed level loader; a hook
// whose module states another game type than its line is logged and skipped. Returns the
// number of games registered.
int RegisterAll();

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
