// Calls the video payers make into parts that are not part of the services: the daily video
// task of the missions and the coin shop's "the player did something" flag. Filled by those
// parts at start-up; an empty hook is skipped.
#pragma once

#include <functional>

struct VideoRewardHooks {
  // One watched rewarded video counted toward the daily video task.
  std::function<void()> countDailyVideo;
  // The coin shop's flag that the player acted in it (a video from the shop).
  std::function<void()> markShopUserAction;

  static VideoRewardHooks& Get() {
    static VideoRewardHooks hooks;
    return hooks;
  }
  static void Reset() { Get() = VideoRewardHooks{}; }

  static void CountDailyVideo() {
    if (Get().countDailyVideo) Get().countDailyVideo();
  }
  static void MarkShopUserAction() {
    if (Get().markShopUserAction) Get().markShopUserAction();
  }
};
