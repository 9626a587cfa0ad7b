// Every built game registered afresh in the test's runtime, as the program registers them at
// start-up: loaders, scenes and tools (the scenes belong to the runtime, which tests renew).
#pragma once

#include "games/kit/game_module.h"
#include "games/registry/game_loaders.h"

namespace test_support {

inline int RegisterGames() {
  games::ForgetRegisteredModules();
  return games::RegisterAll();
}

}  // namespace test_support
