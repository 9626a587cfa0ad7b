/*
 * Checks the rewards a player can be given and the periods, prices and counters that go with them,
 * through the static GameData calls. Most tests run StartUp first, act, and then read the result
 * back from GameData, the bus or the raw preferences; several call Restart to show that the value
 * was saved. Time comes from the fixture's test clock, which starts at 10:00 UTC on 10 March 2026,
 * so the end times and day numbers can be worked out by hand.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/data/player/player_fixture.h"

namespace {

using RewardsTest = PlayerFixture;

// A time on the day at which the fixture's clock starts.
engine::DateTime Utc(int hour, int minute) { return engine::DateTime(2026, 3, 10, hour, minute, 0, engine::DateTimeKind::Utc); }

TEST_F(RewardsTest, RewardTextsGrantTheirKind) {
  StartUp();
  struct Case {
    const char* text;
    bool isDouble;
    bool granted;
    int coins;
    int exp;
    const char* log;
  };
  // A reward text is a kind followed by its amount. Doubling applies to coin (50 gives 100) and xp
  // (4 gives 8) but not to oneMore, which stays at 30. An unknown kind, a missing amount or an
  // amount beyond the int range grants nothing and logs an error, while an amount of 0 counts as
  // granted.
  const Case cases[] = {
      {"coin50", true, true, 100, 0, nullptr},
      {"coin50", false, true, 50, 0, nullptr},
      {"oneMore30", true, true, 30, 0, nullptr},
      {"xp4", true, true, 0, 8, nullptr},
      {"gem5", false, false, 0, 0, "UnKnown reward type:gem"},
      {"12345", false, false, 0, 0, "UnKnown rewards:12345"},
      {"coin", true, false, 0, 0, "Reward without an amount:coin"},
      {"xp", false, false, 0, 0, "Reward without an amount:xp"},
      {"oneMore", false, false, 0, 0, "Reward without an amount:oneMore"},
      {"coin99999999999", false, false, 0, 0, "toInt32 error:99999999999"},
      {"coin0", false, true, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    int coin = GameData::GetPlayerData().GetCoin();
    std::int64_t exp = GameData::GetPlayerData().GetExp();
    std::vector<std::tuple<std::string, std::string, int>> calls;
    // Cleared for each row, so that an error logged by an earlier row cannot satisfy this one.
    log_.Clear();
    bool granted = GameData::GiveReward(
        c.text, CoinChangeType::daily, XpChangeType::daily, true, 0,
        [&](const std::string& text, const std::string& kind, int amount) { calls.emplace_back(text, kind, amount); },
        c.isDouble);
    EXPECT_EQ(granted, c.granted) << c.text;
    EXPECT_EQ(GameData::GetPlayerData().GetCoin() - coin, c.coins) << c.text;
    // The difference holds because the 8 experience of the xp row stays below the 10 that level 1
    // costs; a level step would take its price out of GetExp.
    EXPECT_EQ(GameData::GetPlayerData().GetExp() - exp, c.exp) << c.text;
    EXPECT_EQ(calls.size(), c.granted ? 1u : 0u) << c.text;
    if (c.log) {
      EXPECT_TRUE(log_.Contains(c.log, engine::LogLevel::Error)) << c.text;
    }
  }
  std::vector<std::tuple<std::string, std::string, int>> calls;
  GameData::GiveReward("coin50", CoinChangeType::daily, XpChangeType::daily, false, 0,
                       [&](const std::string& text, const std::string& kind, int amount) { calls.emplace_back(text, kind, amount); },
                       true);
  // The callback is told the amount written in the text, 50, even though the reward is doubled.
  EXPECT_EQ(calls, (std::vector<std::tuple<std::string, std::string, int>>{{"coin50", "coin", 50}}));
}

TEST_F(RewardsTest, HalfPriceExtendsFromTheRunningEndOrFromNow) {
  StartUp();
  BusRecorder bus({UIEventType::Data_HalfOverTime_Changed});
  clock_.Set(Utc(9, 55));
  GameData::ExtendHalfOff(600);  // inactive: now + 10 min
  EXPECT_EQ(GameData::GetHalfOffEndTime().ToUniversalTime(), Utc(10, 5));

  clock_.Set(Utc(10, 0));
  EXPECT_TRUE(GameData::IsHalfOffActive());
  // The halfOff text carries no amount. A plain grant adds 10 minutes to the running end, 10:05 to
  // 10:15, and a doubled one adds 20, to 10:35.
  GameData::GiveReward("halfOff", CoinChangeType::daily, XpChangeType::daily);
  EXPECT_EQ(GameData::GetHalfOffEndTime().ToUniversalTime(), Utc(10, 15));
  GameData::GiveReward("halfOff", CoinChangeType::daily, XpChangeType::daily, true, 0, {}, true);
  EXPECT_EQ(GameData::GetHalfOffEndTime().ToUniversalTime(), Utc(10, 35));
  ASSERT_EQ(bus.seen.size(), 3u);
  // The event carries the old end first and the new end second.
  EXPECT_EQ(bus.seen[1].second.dateTime_param1.ToUniversalTime(), Utc(10, 5));
  EXPECT_EQ(bus.seen[1].second.dateTime_param2.ToUniversalTime(), Utc(10, 15));

  // Ending the period moves its end to the present moment, 10:00, and posts no event. The moved
  // end is saved, as the read after the restart shows.
  GameData::EndHalfOff();
  EXPECT_FALSE(GameData::IsHalfOffActive());
  EXPECT_EQ(bus.seen.size(), 3u);
  Restart();
  EXPECT_EQ(GameData::GetHalfOffEndTime().ToUniversalTime(), Utc(10, 0));
}

TEST_F(RewardsTest, TheFreeHintPeriodRunsUntilItsEnd) {
  StartUp();
  BusRecorder bus({UIEventType::Data_FreeTipTime_Changed});
  EXPECT_FALSE(GameData::IsFreeTipActive());
  GameData::ExtendFreeTip(60);
  EXPECT_TRUE(GameData::IsFreeTipActive());
  clock_.Advance(engine::TimeSpan::FromSeconds(60));
  // The end itself is outside the period: exactly 60 seconds later the hint is no longer free. The
  // one event comes from the extension, as running out posts nothing.
  EXPECT_FALSE(GameData::IsFreeTipActive());
  EXPECT_EQ(bus.seen.size(), 1u);
}

TEST_F(RewardsTest, AHintCostsThirtyOrFifteenAtHalfPrice) {
  StartUp();
  PlayerInfo& player = GameData::GetPlayerData();
  // 20 coins lie between the two prices: too few for 30, enough for 15 with 5 left over.
  player.SetValues(0, 0, 20);
  EXPECT_EQ(GameData::GetTipPrice(), 30);
  EXPECT_FALSE(GameData::BuyTipWithCoins());
  EXPECT_EQ(player.GetCoin(), 20);

  GameData::ExtendHalfOff(600);
  BusRecorder bus({UIEventType::Data_PlayerCoin_Changed});
  EXPECT_EQ(GameData::GetTipPrice(), 15);
  EXPECT_TRUE(GameData::BuyTipWithCoins());
  EXPECT_EQ(player.GetCoin(), 5);
  ASSERT_EQ(bus.seen.size(), 1u);
  // A purchase at half price has its own change type, so listeners can tell it from one at the
  // full price.
  EXPECT_EQ(bus.seen[0].second.enCoinChangeType, CoinChangeType::hint_half);
  Restart();
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 5);
}

TEST_F(RewardsTest, NewPlayerRewardClaimsCountOncePerTime) {
  StartUp();
  engine::DateTime first = engine::WallClock::Now();
  GameData::RecordNewPlayerReward(first);
  // A claim with the same time as the last one is taken as a repeat and not counted.
  GameData::RecordNewPlayerReward(first);
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 1);
  EXPECT_EQ(GameData::GetFirstNewPlayerRewardTime(), first);
  engine::DateTime second = first.AddDays(1);
  GameData::RecordNewPlayerReward(second);
  EXPECT_EQ(GameData::NewPlayerRewardTimes(), 2);
  EXPECT_EQ(GameData::GetLastNewPlayerRewardTime(), second);
  Restart();
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 2);
  EXPECT_EQ(GameData::GetFirstNewPlayerRewardTime(), first);

  GameData::ResetNewPlayerRewards();
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 0);
  // After a reset the last claim is dated one day before now, not left empty.
  EXPECT_EQ(GameData::GetLastNewPlayerRewardTime(), engine::WallClock::Now().AddDays(-1));
}

TEST_F(RewardsTest, AnOlderRecordWithoutAFirstClaimDatesItBackByTheClaimsCounted) {
  prefs_->SetText("PUZZLE_GAMEDATA", R"({"newPlayerRewardsTimes":3})");
  StartUp();
  engine::DateTime now = engine::WallClock::Now();
  GameData::RecordNewPlayerReward(now);
  // The record counts three claims but has no date for the first, so the first is set three days
  // before this claim, which then becomes the fourth.
  EXPECT_EQ(GameData::GetFirstNewPlayerRewardTime(), now.AddDays(-3));
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 4);
}

TEST_F(RewardsTest, TheDailyVideoCountFollowsTheDayAndRefusesAClockSetBack) {
  StartUp();
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 4);  // first check of the day resets
  int today = prefs_->GetInteger("PUZZLE_VIDEO_AD_DAY");
  // The day is stored as whole days since the Unix epoch. The fixture's zone is UTC, so no offset
  // enters here.
  EXPECT_EQ(today, static_cast<int>(engine::WallClock::UnixSeconds() / 86400));
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 3);
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 2);

  // The first video of a new day, with nothing having read the count that day: the day's reset
  // comes first and the video counts against the new day.
  clock_.Advance(engine::TimeSpan::FromHours(24));
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 3);
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_VIDEO_AD_WATCH_COUNT"), 1);
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_VIDEO_AD_DAY"), today + 1);
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);

  clock_.Advance(engine::TimeSpan::FromHours(-48));
  // After one day forward and two back the clock shows the day before the first one, earlier than
  // the stored day. No videos are left then, and watching one does not change that.
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 0);
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 0);
}

TEST_F(RewardsTest, StoredVideoCountsAreHeldToTheirRangeAndTheNextVideoStopsAtTheIntMaximum) {
  StartUp();
  (void)GameData::GetRemainingVideoCount();  // today is the stored day
  // With INT_MAX already watched the count stays there instead of overflowing, and the remaining
  // number goes far below zero, 4 - INT_MAX. A negative entry under either key is read as 0, so
  // one video leaves 3 of 4.
  const struct {
    int storedWatched;
    int storedLegacy;
    int remainingAfterAVideo;
    int watchedAfter;
  } cases[] = {
      {INT_MAX, 0, 4 - INT_MAX, INT_MAX},
      {INT_MIN, 0, 3, 1},  // read as 0, with an error in the log
      {0, INT_MIN, 3, 1},
  };
  for (const auto& c : cases) {
    prefs_->SetInteger("PUZZLE_VIDEO_AD_WATCH_COUNT", c.storedWatched);
    prefs_->SetInteger("PUZZLE_VIDEO_AD_COUNT", c.storedLegacy);
    log_.Clear();
    EXPECT_EQ(GameData::OnRewardedVideoWatched(), c.remainingAfterAVideo) << c.storedWatched << " " << c.storedLegacy;
    EXPECT_EQ(prefs_->GetInteger("PUZZLE_VIDEO_AD_WATCH_COUNT"), c.watchedAfter) << c.storedWatched;
    EXPECT_EQ(log_.Contains("out of range, 0 used", engine::LogLevel::Error), c.storedWatched < 0 || c.storedLegacy < 0);
  }
  // The log still holds the last row's messages, since it is cleared at the start of a row and not
  // at its end.
  EXPECT_TRUE(log_.Contains("stored PUZZLE_VIDEO_AD_COUNT -2147483648 out of range, 0 used", engine::LogLevel::Error));
}

TEST_F(RewardsTest, TheFirstVideoEverWatchedIsCounted) {
  StartUp();
  // No day is stored yet, so the call has to do the day's reset before it counts. In the other
  // order the reset would wipe the video out and the next read would give 4.
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 3) << "no read of the count came before";
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);
}

TEST_F(RewardsTest, TheVideoDayIsCountedOnTheLocalCalendar) {
  // 20:00 universal time on 10 March is already 11 March at eight hours east.
  engine::ScopedTimeZone east("Asia/Shanghai");
  if (!east.Known()) GTEST_SKIP() << "no zone data";
  clock_.Set(Utc(20, 0));
  StartUp();
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 4);
  // Eight hours are added before the division, so 20:00 UTC, 04:00 local time, falls on the next
  // day number.
  EXPECT_EQ(prefs_->GetInteger("PUZZLE_VIDEO_AD_DAY"),
            static_cast<int>((engine::WallClock::UnixSeconds() + 8 * 3600) / 86400));
  EXPECT_EQ(GameData::OnRewardedVideoWatched(), 3);

  // Local midnight passes at 16:00 universal time: a new day, the full count again.
  clock_.Set(engine::DateTime(2026, 3, 11, 16, 30, 0, engine::DateTimeKind::Utc));
  // It is now 00:30 on 12 March in local time while the UTC date is still 11 March, so a day taken
  // from UTC would give 3 here.
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 4);
}

TEST_F(RewardsTest, AnOlderRemainingCountIsFoldedIntoTheWatchCountOnce) {
  StartUp();
  // The first read does the day's reset, so the old count set next is met by an ordinary read.
  GameData::GetRemainingVideoCount();
  GameData::SetLegacyVideoCount(3);
  // 3 remaining of 4 means that 1 was watched. The old entry is set back to 0 once folded in, so
  // the second read below does not subtract it again.
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);
  EXPECT_EQ(GameData::GetVideoWatchCount(), 1);
  EXPECT_EQ(GameData::GetLegacyVideoCount(), 0);
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);
}

TEST_F(RewardsTest, FlagsAndCountersReadTheirStoredForms) {
  StartUp();
  EXPECT_FALSE(GameData::IsRateus());
  prefs_->SetInteger("PUZZLE_RATE_US", 2);
  // A stored 2 does not count as rated, so this flag is not simply true for a value above zero.
  EXPECT_FALSE(GameData::IsRateus());
  GameData::SetIsRateus(true);
  EXPECT_TRUE(GameData::IsRateus());

  EXPECT_TRUE(GameData::NeedRedDot(PrefsStore::KEY_PAUSE_SECTION));
  GameData::SetNeedRedDot(PrefsStore::KEY_PAUSE_SECTION, false);
  // The entry holds the opposite of the question: 1 means that no dot is needed, and an absent
  // entry means that one is. Its key is the prefix joined to the given key with nothing between
  // them.
  EXPECT_EQ(prefs_->GetInteger("KEY_NEED_RED_DOTKEY_PAUSE_SECTION"), 1);
  EXPECT_FALSE(GameData::NeedRedDot(PrefsStore::KEY_PAUSE_SECTION));

  EXPECT_FALSE(GameData::IsDialogDelayed());
  prefs_->SetInteger("KEY_DELAY_DIALOG_DISPLAY", 7);
  EXPECT_TRUE(GameData::IsDialogDelayed());

  prefs_->SetInteger("PUZZLE_GAMEDATA_PLAYTIME", 901);
  EXPECT_EQ(GameData::GamePlayTime(), 901);
  GameData::SetTodayOnlineTime(33);
  EXPECT_EQ(GameData::TodayOnlineTime(), 33);

  EXPECT_EQ(GameData::TodayOnlineMoment(), engine::DateTime());
  engine::DateTime now = engine::WallClock::Now();
  GameData::SetTodayOnlineMoment(now);
  EXPECT_EQ(GameData::TodayOnlineMoment(), now);
  GameData::SetLastGotReward(now);
  EXPECT_EQ(GameData::LastGotReward(), now);
  prefs_->SetText("PUZZLE_LAST_GOT_TIMEREWARD", "\"half past ten\"");
  // The entry is well-formed JSON but not a date, so the read gives the empty date and logs the
  // key.
  EXPECT_EQ(GameData::LastGotReward(), engine::DateTime());
  EXPECT_TRUE(log_.Contains("PUZZLE_LAST_GOT_TIMEREWARD", engine::LogLevel::Error));
}

}  // namespace
