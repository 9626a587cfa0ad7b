// The timed gift: every `time` minutes of the timed-reward settings the player may open the
// slot machine for a free spin, drawn by weight from the settings' reward table. The
// cool-down runs from GameData::LastGotReward, which the slot machine sets when it opens.
#pragma once

#include <optional>
#include <string>

#include "data/content/server_data.h"
#include "engine/base/random.h"
#include "engine/time/date_time.h"

class TimedRewards {
 public:
  // r uniform in 1..total (the last entry's endValue); the first entry with
  // beginValue < r <= endValue, its index in `idx`. None (idx -1) for an empty table or a
  // total of 0 or less (logged).
  static std::optional<RewardRange> PickReward(const TimedRewardConfig& config, int& idx,
                                               engine::Random& random = engine::Random::Default());
  // The entry a draw of r gives (PickReward's rule, for a known r).
  static int IndexForDraw(const TimedRewardConfig& config, int r);

  // The cool-down in seconds from the current settings; 0 without the section.
  static double CoolDownSeconds();
  // More than the cool-down has passed since the last timed reward (strictly).
  static bool IsReady();
  // The time left as "HH:MM:SS"; "" once it is over.
  static std::string GetRemainingText();
};
