/*
 * Draws the free spin's reward and tells how long the player must wait for the next one. The
 * cool-down is computed afresh from the current settings at each call, so changed settings take
 * effect at once, even on a running wait.
 */
#include "economy/rewards/timed_rewards.h"

#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/time/time_span.h"
#include "engine/time/wall_clock.h"

int TimedRewards::IndexForDraw(const TimedRewardConfig& config, int r) {
  for (size_t i = 0; i < config.rewards.size(); ++i) {
    // Ranges exclude their begin and include their end: with 0..30 and 30..100, r = 30 gives the
    // first entry and r = 31 the second.
    if (config.rewards[i].beginValue < r && r <= config.rewards[i].endValue) return static_cast<int>(i);
  }
  return -1;
}

std::optional<RewardRange> TimedRewards::PickReward(const TimedRewardConfig& config, int& idx, engine::Random& random) {
  idx = -1;
  if (config.rewards.empty() || config.rewards.back().endValue <= 0) {
    DebugLog::LogError("TimedRewards: the reward table has no weights to draw from");
    return std::nullopt;
  }
  const int r = random.IntInclusive(1, config.rewards.back().endValue);
  idx = IndexForDraw(config, r);
  // A gap between the ranges can leave a draw without an entry.
  if (idx < 0) return std::nullopt;
  return config.rewards[static_cast<size_t>(idx)];
}

double TimedRewards::CoolDownSeconds() {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->timedReward ? settings->timedReward->time * 60.0 : 0.0;
}

bool TimedRewards::IsReady() {
  const engine::DateTime last = GameData::LastGotReward();
  // Both times are taken in UTC, so a time zone change does not shift the wait; a last time in the
  // future gives a negative elapsed time, which is not ready.
  const double elapsed = (engine::WallClock::UtcNow() - last.ToUniversalTime()).TotalSeconds();
  return elapsed > CoolDownSeconds();
}

std::string TimedRewards::GetRemainingText() {
  const engine::DateTime last = GameData::LastGotReward().ToUniversalTime();
  const engine::TimeSpan left = last.AddSeconds(CoolDownSeconds()) - engine::WallClock::UtcNow();
  if (left.TotalSeconds() <= 0) return {};
  return CommonUtils::FormatHms(left);
}
