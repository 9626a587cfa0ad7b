#include "games/registry/game_loaders.h"

#include <set>

#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "engine/base/log.h"
#include "games/kit/game_module.h"
#include "games/kit/model/game_registry.h"

namespace games {

int RegisterLevelLoaders(std::span<const LoaderHook> hooks) {
  std::set<GameType> seen;
  int registered = 0;
  for (const LoaderHook& hook : hooks) {
    const int number = static_cast<int>(hook.type);
    if (Find(hook.type) == nullptr) {
      engine::Log::Errorf("games registry: a level loader for game number {}, which has no row", number);
      continue;
    }
    if (hook.factory == nullptr) {
      engine::Log::Errorf("games registry: the level loader of {} has no factory", Find(hook.type)->storedName);
      continue;
    }
    if (!seen.insert(hook.type).second) {
      engine::Log::Errorf("games registry: a second level loader for {} is ignored", Find(hook.type)->storedName);
      continue;
    }
    LevelManager::RegisterLoader(hook.type, hook.factory);
    ++registered;
  }
  return registered;
}

int RegisterAll() {
  int registered = 0;
  for (const ModuleHook& hook : BuiltModules()) {
    if (hook.make == nullptr) continue;
    GameModule module = hook.make();
    if (module.type != hook.type) {
      engine::Log::Errorf("games registry: the module listed for game number {} is of game number {}",
                          static_cast<int>(hook.type), static_cast<int>(module.type));
      continue;
    }
    if (RegisterModule(module)) ++registered;
  }
  return registered + RegisterLevelLoaders();
}

}  // namespace games
