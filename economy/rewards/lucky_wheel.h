// The lucky wheel's rewards and its weighted draw. Each reward comes with its weight's share:
// r runs over 0..total-1 and the reward drawn is the first k with r < WeightSum(k + 1).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/core/enum_names.h"
#include "engine/base/random.h"

enum class LuckyWheelRewardType { SmallCoin = 0, BigCoin = 1, LargeCoin = 2, AdVideo = 3, HalfOff = 4, Free = 5 };

inline constexpr EnumEntry<LuckyWheelRewardType> kLuckyWheelRewardTypeEntries[] = {
    {LuckyWheelRewardType::SmallCoin, "SmallCoin"}, {LuckyWheelRewardType::BigCoin, "BigCoin"},
    {LuckyWheelRewardType::LargeCoin, "LargeCoin"}, {LuckyWheelRewardType::AdVideo, "AdVideo"},
    {LuckyWheelRewardType::HalfOff, "HalfOff"},     {LuckyWheelRewardType::Free, "Free"},
};
constexpr EnumInfo<LuckyWheelRewardType> DescribeEnum(LuckyWheelRewardType) {
  return {"LuckyWheelRewardType", kLuckyWheelRewardTypeEntries, LuckyWheelRewardType::SmallCoin};
}

struct LuckyWheelReward {
  LuckyWheelRewardType type = LuckyWheelRewardType::SmallCoin;
  int weight = 0;
  // Coins for the coin kinds, seconds for Free; 1 once a rewarded AdVideo has paid.
  int value = 0;
};

class LuckyWheel {
 public:
  // Sum of the weights of the first `count` rewards (negative weights count as 0).
  static int WeightSum(const std::vector<LuckyWheelReward>& rewards, int count);
  // The reward for a draw r in 0..total-1; -1 when r is outside.
  static int IndexForDraw(const std::vector<LuckyWheelReward>& rewards, int r);
  // A weighted draw; none (logged) when the weights sum to 0 or less.
  static std::optional<int> PickReward(const std::vector<LuckyWheelReward>& rewards,
                                       engine::Random& random = engine::Random::Default());
};
