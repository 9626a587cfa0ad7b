/*
 * PickReward checks the total, then maps one random number to an index through IndexForDraw, which
 * recomputes the running weight sums; nothing is kept between calls.
 */
#include "economy/rewards/lucky_wheel.h"

#include <algorithm>

#include "app/base/debug_log.h"

int LuckyWheel::WeightSum(const std::vector<LuckyWheelReward>& rewards, int count) {
  int sum = 0;
  for (int i = 0; i < count && i < static_cast<int>(rewards.size()); ++i) sum += std::max(0, rewards[static_cast<size_t>(i)].weight);
  return sum;
}

int LuckyWheel::IndexForDraw(const std::vector<LuckyWheelReward>& rewards, int r) {
  if (r < 0) return -1;
  for (int k = 0; k < static_cast<int>(rewards.size()); ++k) {
    // With weights 2, 0 and 3 the sums run 2, 2, 5: r = 1 gives index 0, r = 2 gives index 2, and
    // a zero weight can never win.
    if (r < WeightSum(rewards, k + 1)) return k;
  }
  return -1;
}

std::optional<int> LuckyWheel::PickReward(const std::vector<LuckyWheelReward>& rewards, engine::Random& random) {
  const int total = WeightSum(rewards, static_cast<int>(rewards.size()));
  if (total <= 0) {
    DebugLog::LogError("LuckyWheel: the rewards' weights sum to nothing");
    return std::nullopt;
  }
  const int k = IndexForDraw(rewards, random.Int(0, total));
  if (k < 0) return std::nullopt;
  return k;
}
