// New-player rewards: one reward a day from the series the settings list, claimed in the
// dialog that opens by itself (a start-up dialog). A series must be finished within as many
// calendar days as it has rewards, counted from its first claim; with cycling on, a finished
// or lapsed series starts again at day 1.
//
// Days are local calendar dates: the next day's reward comes at local midnight, across a
// month's end and a new year alike; a clock set back before the last claim offers nothing
// until that date has passed again. A player who never claimed starts a series with the first
// claim, with cycling on or off.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/base/component_singleton.h"
#include "app/views/base_context.h"
#include "app/views/ui_type.h"

class NewPlayerRewardsViewContext : public BaseContext {
 public:
  NewPlayerRewardsViewContext() : BaseContext(UIType::NewPlayerRewardsView) {}
  // The rewarded video started from this dialog has earned its reward.
  bool watchVideo = false;
};

class NewPlayerRewardLogic : public BaseComponentSingleton<NewPlayerRewardLogic> {
 public:
  // The day rewards (0-based day index to reward text); the start-up sequence hands over the
  // settings' NewPlayerRewardConfig::GetPlayerRewards.
  // The wake-up hook of the base keeps its name next to this overload.
  using BaseComponentSingleton<NewPlayerRewardLogic>::Initialize;
  void Initialize(std::map<int, std::string> rewards);

  // Whether a reward can be claimed now. May restart a finished or lapsed series (in memory;
  // the claim saves).
  bool HasRewards();
  bool NeedShow() { return HasRewards(); }
  // Opens the dialog over the home view or the game view; false when it did not.
  bool Show();
  // The reward text of the day to claim; none when the series has no such day.
  std::optional<std::string> GetRewards() const;

  bool IsInitialized() const { return mNewPlayerRewards.has_value(); }

 private:
  std::optional<std::map<int, std::string>> mNewPlayerRewards;
};
