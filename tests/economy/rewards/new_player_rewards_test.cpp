// New-player rewards over days on the test wall clock: the days of a series, a missed day, a
// month's end, a new year, a clock set back, cycling on and off, and a first claim.
#include "economy/rewards/new_player_rewards.h"

#include "app/views/context_manager.h"
#include "tests/economy/economy_fixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Local(int y, int mo, int d, int h = 10) { return DateTime(y, mo, d, h, 0, 0, DateTimeKind::Local); }

class NewPlayerRewardsTest : public EconomyFixture {
 protected:
  void SetUp() override {
    StartUp();
    NewPlayerRewardLogic::Instance()->Initialize(settings_->newPlayerReward->GetPlayerRewards());
  }
  NewPlayerRewardLogic& Logic() { return *NewPlayerRewardLogic::Instance(); }
  // Claims the offered day at `when`, as the dialog's claim does.
  void ClaimAt(const DateTime& when) {
    clock_.Set(when);
    ASSERT_TRUE(Logic().HasRewards()) << when.ToIsoString();
    GameData::RecordNewPlayerReward(engine::WallClock::Now());
  }
  void Cycling(bool on) {
    settings_->newPlayerReward->circleSwitch = on ? "ON" : "off";
  }
};

TEST_F(NewPlayerRewardsTest, AFirstClaimStartsASeriesWithCyclingOnOrOff) {
  for (bool on : {false, true}) {
    GameData::Unload();
    prefs_->DeleteAll();
    StartUp();
    Cycling(on);
    clock_.Set(Local(2026, 3, 10));
    EXPECT_TRUE(Logic().HasRewards()) << on;
    EXPECT_EQ(Logic().GetRewards(), std::optional<std::string>("coin20"));
    GameData::RecordNewPlayerReward(engine::WallClock::Now());
    EXPECT_FALSE(Logic().HasRewards()) << on;  // claimed today
    EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 1);
  }
}

TEST_F(NewPlayerRewardsTest, OneRewardPerCalendarDayAcrossAMonthAndAYear) {
  Cycling(false);
  const DateTime days[] = {Local(2026, 12, 28, 23), Local(2026, 12, 29, 0), Local(2026, 12, 30, 8),
                           Local(2026, 12, 31, 23), Local(2027, 1, 1, 0),  Local(2027, 1, 2, 12),
                           Local(2027, 1, 3, 7)};
  for (const DateTime& day : days) {
    ClaimAt(day);
    // Later the same day nothing more.
    clock_.Set(day.AddSeconds(30));
    EXPECT_FALSE(Logic().HasRewards()) << day.ToIsoString();
  }
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 7);
  clock_.Set(Local(2027, 1, 4));
  EXPECT_FALSE(Logic().HasRewards());  // the series is done and does not cycle
  EXPECT_FALSE(Logic().GetRewards().has_value());
}

TEST_F(NewPlayerRewardsTest, AFinishedSeriesStartsAgainOnlyWithCycling) {
  Cycling(true);
  for (int d = 1; d <= 7; ++d) ClaimAt(Local(2026, 3, d));
  clock_.Set(Local(2026, 3, 7, 18));  // the same day as the seventh claim: restarted at once
  EXPECT_TRUE(Logic().HasRewards());
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 0);
  EXPECT_EQ(Logic().GetRewards(), std::optional<std::string>("coin20"));
}

TEST_F(NewPlayerRewardsTest, AMissedDayStillOffersTheNextDayUntilTheSeriesLapses) {
  Cycling(false);
  ClaimAt(Local(2026, 3, 1));
  ClaimAt(Local(2026, 3, 2));
  clock_.Set(Local(2026, 3, 5));  // two days missed: day 3 is offered
  EXPECT_TRUE(Logic().HasRewards());
  EXPECT_EQ(Logic().GetRewards(), std::optional<std::string>("halfOff"));
  GameData::RecordNewPlayerReward(engine::WallClock::Now());
  clock_.Set(Local(2026, 3, 8));  // seven days after the first claim: lapsed
  EXPECT_FALSE(Logic().HasRewards());
  Cycling(true);
  EXPECT_TRUE(Logic().HasRewards());  // lapsed with cycling: day 1 again
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 0);
}

TEST_F(NewPlayerRewardsTest, AClockSetBackOffersNothingUntilTheDatePassesAgain) {
  Cycling(true);
  ClaimAt(Local(2026, 3, 10));
  clock_.Set(Local(2026, 3, 8));
  EXPECT_FALSE(Logic().HasRewards());
  clock_.Set(Local(2025, 12, 31));
  EXPECT_FALSE(Logic().HasRewards());
  clock_.Set(Local(2026, 3, 11));
  EXPECT_TRUE(Logic().HasRewards());
}

TEST_F(NewPlayerRewardsTest, NoSeriesWithoutSettingsOrRewards) {
  NewPlayerRewardLogic::Instance()->Initialize({});
  EXPECT_FALSE(Logic().HasRewards());
  EXPECT_FALSE(Logic().Show());
}

TEST_F(NewPlayerRewardsTest, TheDialogOpensOnlyOverTheHomeOrTheGameView) {
  clock_.Set(Local(2026, 3, 10));
  EXPECT_FALSE(Logic().Show());  // no home scene, no home view
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::NewPlayerRewardsView), nullptr);
}

}  // namespace
