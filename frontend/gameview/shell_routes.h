// The shell's ways out to views and services that live beside it or above it (the section and
// level lists, the settings, the unlock dialogs, the video offer, sharing, the daily missions,
// the honour badge). The app fills them at start-up; an empty route is logged and skipped, so
// the shell runs headless and in tests without them.
#pragma once

#include "frontend/shell/route_call.h"

#include <functional>
#include <string>

struct ShellRoutes {
  // The section list of the current game; newAchSectionId celebrates that section (-1: none).
  std::function<void(int newAchSectionId, bool isExtend)> pushSectionSelect;
  std::function<void()> pushLevelSelect;
  std::function<void()> pushSetting;
  // The offer of coins for a rewarded video when a hint cannot be paid ("game_tip").
  std::function<void()> pushHintVideoPromo;
  // The trial of the current game or section has run out.
  std::function<void()> pushUnlockGame;
  std::function<void(int sectionId)> pushUnlockSection;
  // A screenshot shared to ask a friend; the settlement's level picture.
  std::function<void()> shareAskFriend;
  std::function<void(bool levelUp)> shareLevelSettlement;
  // Daily mission counters.
  std::function<void()> dailyHintProgress;
  std::function<void()> dailyVideoProgress;
  // The game view's honour badge animation at the end of its entry.
  std::function<void()> showHonorChangedAnim;

  static ShellRoutes& Get();
  // Calls `route` when it is set, else logs that `what` is not wired.
  template <class F, class... A>
  static void Call(const F& route, const char* what, A&&... args) {
    CallRoute(route, what, std::forward<A>(args)...);
  }

};
