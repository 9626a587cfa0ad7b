// The games that have been built, as games/registry/CMakeLists.txt lists them (its
// `cogmere_game` lines), and their registration: games::RegisterAll(), called once by the
// program at start-up, after its runtime exists (the scenes are the runtime's).
#pragma once

#include <span>

#include "app/core/game_type.h"

namespace games {

struct GameModule;

struct ModuleHook {
  GameType type = GameType::UNKNOW;
  GameModule (*make)() = nullptr;
};

// The modules listed by the registry's cogmere_game lines.
std::span<const ModuleHook> BuiltModules();

// Registers the module of every hook (games::RegisterModule: loader, scene, tools). A hook
// without a factory, or whose module states another game type than its line, is logged and
// skipped. Returns the number of games registered.
int RegisterAll(std::span<const ModuleHook> hooks);
inline int RegisterAll() { return RegisterAll(BuiltModules()); }

}  // namespace games
