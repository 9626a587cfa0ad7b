// The timed gift's weighted draw at each boundary and its readiness around the cool-down.
#include "economy/rewards/timed_rewards.h"

#include <map>

#include "data/player/game_data.h"
#include "tests/economy/economy_fixture.h"

namespace {

class TimedRewardsTest : public EconomyFixture {
 protected:
  void SetUp() override { StartUp(); }
  const TimedRewardConfig& Table() { return *settings_->timedReward; }
};

// Draws run from 1 to 10000, and each entry's upper bound is inclusive. coin10 owns 1 to 1875, and
// coin20 owns the 2250 values from 1876 to 4125, which is its 22.5%. Both sides of several
// boundaries are tried, so an off-by-one would move a draw to its neighbour.
TEST_F(TimedRewardsTest, EachDrawFallsInItsEntrysRange) {
  const struct {
    int r;
    const char* reward;
  } cases[] = {{1, "coin10"},    {1875, "coin10"}, {1876, "coin20"}, {4125, "coin20"},  {4126, "coin30"},
               {8500, "coin45"}, {8501, "halfOff"}, {9000, "halfOff"}, {9001, "coin50"}, {10000, "coin60"}};
  for (const auto& c : cases) {
    const int idx = TimedRewards::IndexForDraw(Table(), c.r);
    ASSERT_GE(idx, 0) << c.r;
    EXPECT_EQ(Table().rewards[static_cast<size_t>(idx)].rewardStr, c.reward) << c.r;
  }
  EXPECT_EQ(TimedRewards::IndexForDraw(Table(), 0), -1);
  EXPECT_EQ(TimedRewards::IndexForDraw(Table(), 10001), -1);
  // Places count coin entries only. coin60 has place 6 here but index 7 in the full reward list,
  // because halfOff stands between coin45 and coin50.
  EXPECT_EQ(Table().IndexOfCoin(45), 4);
  EXPECT_EQ(Table().IndexOfCoin(60), 6);
  EXPECT_EQ(Table().IndexOfCoin(15), -1);
}

TEST_F(TimedRewardsTest, DrawsFollowTheWeights) {
  // The fixed seed makes the run repeatable. Of 20000 draws about 4500 should be coin20, and the
  // tolerance allows 300 either way.
  engine::Random random(7);
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) {
    int idx = -1;
    ASSERT_TRUE(TimedRewards::PickReward(Table(), idx, random).has_value());
    ++counts[idx];
  }
  // coin20 (22.5%) is drawn about 4.5 times as often as coin60 (5%).
  EXPECT_NEAR(counts[1] / 20000.0, 0.225, 0.015);
  EXPECT_NEAR(counts[7] / 20000.0, 0.05, 0.01);
  TimedRewardConfig empty;
  // Starts at a plausible index to show that a failed pick overwrites it with -1.
  int idx = 3;
  EXPECT_FALSE(TimedRewards::PickReward(empty, idx, random).has_value());
  EXPECT_EQ(idx, -1);
}

TEST_F(TimedRewardsTest, TheGiftIsReadyOnlyAfterTheWholeCoolDown) {
  EXPECT_TRUE(TimedRewards::IsReady());  // never opened
  const engine::DateTime opened = engine::WallClock::Now();
  GameData::SetLastGotReward(opened);
  EXPECT_FALSE(TimedRewards::IsReady());
  EXPECT_EQ(TimedRewards::GetRemainingText(), "04:00:00");
  clock_.Set(opened.AddSeconds(3600));
  EXPECT_EQ(TimedRewards::GetRemainingText(), "03:00:00");
  // At exactly 14400 seconds the countdown text is already empty although the gift is not ready,
  // so an empty text must not be read as readiness.
  clock_.Set(opened.AddSeconds(240 * 60));
  EXPECT_FALSE(TimedRewards::IsReady());  // exactly 240 min: not yet
  EXPECT_EQ(TimedRewards::GetRemainingText(), "");
  clock_.Set(opened.AddSeconds(240 * 60 + 1));
  EXPECT_TRUE(TimedRewards::IsReady());
  // Elapsed time is now -3600 seconds and is not clamped, so 14400 + 3600 = 18000 seconds remain,
  // more than the full cool-down.
  clock_.Set(opened.AddSeconds(-3600));  // a clock set back before the opening
  EXPECT_FALSE(TimedRewards::IsReady());
  EXPECT_EQ(TimedRewards::GetRemainingText(), "05:00:00");
}

}  // namespace
