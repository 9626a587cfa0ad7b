// The calls the player data makes into parts of the app that stand above it and are built
// later (missions, the pending-show queue, the unlock-section view, the error report, the
// error report), filled in by the app at start-up. A hook left empty is
// skipped, so the player data runs headless in tests and tools. Analytics, the scene flow, the
// context stack and sounds it calls itself.
#pragma once

#include <functional>
#include <string>

#include "app/core/game_type.h"

struct PlayerHooks {
  // The error-report hook of the application info.
  std::function<void(const std::string& message)> reportError;

  // Missions: a game added to a record of games, and one player level step.
  std::function<void(GameType gameType)> onGameUnlocked;
  std::function<void()> onPlayerLevelUp;

  // An unlocked game that cannot be announced at once waits for later: an empty hook stores
  // the name in the "UnLockGame_Queue" list itself.
  std::function<void(const std::string& name)> queueUnlockedGame;

  // The section id the unlock-section view was opened for (coin analytics of a section price).
  std::function<int()> unlockSectionViewSectionId;

  static PlayerHooks& Get() {
    static PlayerHooks hooks;
    return hooks;
  }
  static void Reset() { Get() = PlayerHooks{}; }
};

namespace player_hooks {

inline void ReportError(const std::string& message) {
  if (const auto& report = PlayerHooks::Get().reportError) report(message);
}

}  // namespace player_hooks
