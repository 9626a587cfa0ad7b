/*
 * Turns the list of hooks into registered games, passing over a bad entry so that the ones after
 * it still register.
 */
#include "games/registry/game_loaders.h"

#include "engine/base/log.h"
#include "games/kit/game_module.h"

namespace games {

int RegisterAll(std::span<const ModuleHook> hooks) {
  int registered = 0;
  for (const ModuleHook& hook : hooks) {
    if (hook.make == nullptr) {
      engine::Log::Errorf("games registry: the line for game number {} has no module", static_cast<int>(hook.type));
      continue;
    }
    GameModule module = hook.make();
    if (module.type != hook.type) {
      engine::Log::Errorf("games registry: the module listed for game number {} is of game number {}",
                          static_cast<int>(hook.type), static_cast<int>(module.type));
      continue;
    }
    // The count rises only when RegisterModule returns true, so the result can be smaller than the
    // number of hooks.
    if (RegisterModule(module)) ++registered;
  }
  return registered;
}

}  // namespace games
