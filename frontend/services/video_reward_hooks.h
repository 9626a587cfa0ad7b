// The call the video payers make into the coin shop, which stands above the services: its
// "the player did something" flag. Filled by the shop at start-up; an empty hook is skipped.
#pragma once

#include <functional>

struct VideoRewardHooks {
  // The coin shop's flag that the player acted in it (a video from the shop).
  std::function<void()> markShopUserAction;

  static VideoRewardHooks& Get() {
    static VideoRewardHooks hooks;
    return hooks;
  }
  static void Reset() { Get() = VideoRewardHooks{}; }

  static void MarkShopUserAction() {
    if (Get().markShopUserAction) Get().markShopUserAction();
  }
};
