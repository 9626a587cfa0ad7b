// The calls the player data makes into parts of the app that stand above it (scenes and views,
// missions, analytics, sound, the error report), filled in by the app at start-up. A hook left
// empty is skipped, so the player data runs headless in tests and tools; the one exception is
// the unlock announcement, which without hooks waits in the stored queue (see GameData).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/base/game_type.h"
#include "data/content/level_manager.h"

struct PlayerHooks {
  // An analytics event with its value and its parameters in order.
  std::function<void(std::string_view event, double value, const AnalyticsParams& params)> sendEvent;
  // The error-report hook of the application info.
  std::function<void(const std::string& message)> reportError;

  // Missions: a game added to a record of games, and one player level step.
  std::function<void(GameType gameType)> onGameUnlocked;
  std::function<void()> onPlayerLevelUp;

  // Where an unlocked game is announced: a game scene runs; the top view is the home view or
  // the unlock-game view; announce it at once (the home view turns Data_UnLockNewGame into the
  // new-game view) or queue it for later. An empty queue hook stores the name in the
  // "UnLockGame_Queue" list itself.
  std::function<bool()> isGameScene;
  std::function<bool()> isHomeOrUnlockGameViewOnTop;
  std::function<void(const std::string& name)> queueUnlockedGame;

  // The section id the unlock-section view was opened for (coin analytics of a section price).
  std::function<int()> unlockSectionViewSectionId;
  // The sound of a section opening.
  std::function<void()> playUnlockSectionSound;

  // The guide questions of the number-link and dot-line loaders for the current level.
  std::function<bool()> numberLinkNeedsGuide;
  std::function<bool()> dotLineNeedsGuide;

  static PlayerHooks& Get() {
    static PlayerHooks hooks;
    return hooks;
  }
  static void Reset() { Get() = PlayerHooks{}; }
};

namespace player_hooks {

inline void SendEvent(std::string_view event, double value, const AnalyticsParams& params) {
  if (const auto& send = PlayerHooks::Get().sendEvent) send(event, value, params);
}

inline void ReportError(const std::string& message) {
  if (const auto& report = PlayerHooks::Get().reportError) report(message);
}

}  // namespace player_hooks
