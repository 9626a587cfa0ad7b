// Calls from the economy's views into the front end above them, filled in by the front end
// (the home view) at start-up. A hook left empty is skipped.
#pragma once

#include <functional>

#include "app/core/game_type.h"

struct EconomyViewHooks {
  // Scrolls the home list to the game's card and opens its section list or its unlock view
  // (the home view's LocalteTheUnlockGameType).
  std::function<void(GameType gameType)> locateUnlockGameType;

  static EconomyViewHooks& Get() {
    static EconomyViewHooks hooks;
    return hooks;
  }
  static void Reset() { Get() = EconomyViewHooks{}; }
};
