// The lucky wheel's draw over every r against the weights.
#include "economy/rewards/lucky_wheel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Kinds repeat after six entries, which keeps the cast within 0 to 5 for a table of any length.
// Only the weights matter to the draw.
std::vector<LuckyWheelReward> Wheel(std::vector<int> weights) {
  std::vector<LuckyWheelReward> rewards;
  for (size_t i = 0; i < weights.size(); ++i) {
    rewards.push_back({static_cast<LuckyWheelRewardType>(i % 6), weights[i], 10});
  }
  return rewards;
}

// Trying each r from 0 to total - 1 once makes the counts exact, with no random tolerance. For {1,
// 5, 2, 8} the total is 16, and index 1 must come up exactly 5 times. In {0, 3, 0, 1} the zero
// weights must never be drawn.
TEST(LuckyWheelDraw, EveryRewardComesWithItsWeightsShare) {
  const std::vector<std::vector<int>> tables = {{10, 10, 10}, {1, 1}, {1, 5, 2, 8}, {0, 3, 0, 1}, {7}};
  for (const auto& weights : tables) {
    const auto rewards = Wheel(weights);
    const int total = LuckyWheel::WeightSum(rewards, static_cast<int>(rewards.size()));
    std::vector<int> drawn(weights.size(), 0);
    for (int r = 0; r < total; ++r) {
      const int k = LuckyWheel::IndexForDraw(rewards, r);
      // Must stop the test here: a -1 cast to size_t would index far outside `drawn`.
      ASSERT_GE(k, 0) << r;
      ++drawn[static_cast<size_t>(k)];
    }
    for (size_t k = 0; k < weights.size(); ++k) EXPECT_EQ(drawn[k], weights[k]) << "reward " << k;
  }
}

TEST(LuckyWheelDraw, WeightsThatSumToNothingDrawNothing) {
  engine::Random random(3);
  EXPECT_FALSE(LuckyWheel::PickReward(Wheel({0, 0}), random).has_value());
  EXPECT_FALSE(LuckyWheel::PickReward({}, random).has_value());
  EXPECT_FALSE(LuckyWheel::PickReward(Wheel({-4, 0}), random).has_value());
  // Weights {2, 2} accept r from 0 to 3, so 4 and -1 are the nearest values outside.
  EXPECT_EQ(LuckyWheel::IndexForDraw(Wheel({2, 2}), 4), -1);
  EXPECT_EQ(LuckyWheel::IndexForDraw(Wheel({2, 2}), -1), -1);
  const auto one = LuckyWheel::PickReward(Wheel({0, 1}), random);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(*one, 1);
}

}  // namespace
