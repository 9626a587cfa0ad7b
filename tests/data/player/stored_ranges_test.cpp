// Numbers from a save or from the settings that the rest of the code cannot work with: each
// case is read or used as a player would meet it, and must give a logged error and a value in
// range, never a hang, a throw out of the frame or a wrapped sum.
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "tests/data/player/player_fixture.h"

namespace {

using StoredRanges = PlayerFixture;

// Plants extreme numbers in the settings, in the saved text or straight in a config object, lets
// the game data load or compute with them, and checks the resulting value, mostly together with
// the logged error. Saved text has to be stored before StartUp, which reads it, and loops over
// several records call GameData::Unload so that the next one is loaded afresh. WithLevels swaps in
// the player level lists and fills the fields before Init, which works from them.
std::shared_ptr<ServerData> WithLevels(std::shared_ptr<ServerData> settings, const std::string& levels,
                                       const std::string& exps, const std::string& coins) {
  settings->userLevel = std::make_shared<PlayerLevelConfig>();
  settings->userLevel->level = levels;
  settings->userLevel->experience = exps;
  settings->userLevel->coin = coins;
  settings->userLevel->coinMultiple = 1;
  settings->userLevel->Init();
  return settings;
}

TEST_F(StoredRanges, ALevelListEndingFarAwayCapsTheLevelAndTheFirstWinEnds) {
  // Every level missing from the list costs nothing; the cap used to be the far last level.
  StartUp(WithLevels(Settings(), "1,2000000000", "10,20", "5,5"));
  EXPECT_EQ(GameData::GetPlayerData().GetMaxLevel(), PlayerLevelConfig::kHighestLevel);
  EXPECT_TRUE(log_.Contains("userLevel: the last level 2000000000 is out of range", engine::LogLevel::Error));

  // Level 1 takes 10 of the 11 experience and the levels missing from the list take nothing, so
  // the player runs on to one below the cap with 1 left over.
  GameData::GetPlayerData().AddExp(11, XpChangeType::daily);
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), PlayerLevelConfig::kHighestLevel - 1);
  EXPECT_EQ(GameData::GetPlayerData().GetExp(), 1);
  Restart(WithLevels(Settings(), "1,2000000000", "10,20", "5,5"));
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), PlayerLevelConfig::kHighestLevel - 1);
}

TEST_F(StoredRanges, StoredPlayerNumbersOutOfRangeReadAsTheNearestUsableValue) {
  struct Case {
    const char* player;
    int level;
    std::int64_t exp;
    int coin;
  };
  // Only the bad number is replaced: a stored Coin of -20 reads as 0, while the Level 2 and Exp 7
  // beside it are kept.
  const Case cases[] = {
      {R"({"Level":-2000000000,"Exp":0,"Coin":5})", 0, 0, 5},
      {R"({"Level":2147483647,"Exp":0,"Coin":5})", PlayerInfo::kHighestLevel, 0, 5},
      {R"({"Level":2,"Exp":-9223372036854775808,"Coin":5})", 2, 0, 5},
      {R"({"Level":2,"Exp":7,"Coin":-20})", 2, 7, 0},
      {R"({"Level":2,"Exp":7,"Coin":-2147483648})", 2, 7, 0},
  };
  for (const Case& c : cases) {
    prefs_->SetText("PUZZLE_GAMEDATA", std::string(R"({"player":)") + c.player + "}");
    GameData::Unload();
    StartUp();
    const PlayerInfo& player = GameData::GetPlayerData();
    EXPECT_EQ(player.GetLevel(), c.level) << c.player;
    EXPECT_EQ(player.GetExp(), c.exp) << c.player;
    EXPECT_EQ(player.GetCoin(), c.coin) << c.player;
  }
  EXPECT_TRUE(log_.Contains("stored Level -2000000000 out of range, 0 used", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("stored Coin -20 out of range, 0 used", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("stored Coin -2147483648 out of range, 0 used", engine::LogLevel::Error));
}

TEST_F(StoredRanges, AFarNegativeStoredLevelTakesOnlyTheStepsToTheCap) {
  prefs_->SetText("PUZZLE_GAMEDATA", R"({"player":{"Level":-2000000000,"Exp":0,"Coin":0}})");
  StartUp(WithLevels(Settings(), "1,2,3", "10,20,30", "1,1,1"));
  int steps = 0;
  // The handler goes on the player that StartUp just made. The stored level was held to 0, so 10
  // experience buys one step to level 1; counting up from -2000000000 would take about two billion
  // steps.
  GameData::GetPlayerData().OnLevelUp = [&](int, int) { ++steps; };
  GameData::GetPlayerData().AddExp(10, XpChangeType::daily);
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), 1);
  EXPECT_EQ(steps, 1);
}

TEST_F(StoredRanges, CoinAndExperienceSumsStopAtTheEndsOfTheirRange) {
  StartUp();
  PlayerInfo& player = GameData::GetPlayerData();
  player.SetValues(2, INT64_MAX, INT_MAX);
  player.AddCoin(50, CoinChangeType::daily);
  EXPECT_EQ(player.GetCoin(), INT_MAX);
  player.AddExp(5, XpChangeType::daily);
  EXPECT_EQ(player.GetExp(), INT64_MAX);

  // Taking 30 from a balance 10 above the minimum would pass it by 20, so it stops at INT_MIN. A
  // balance in memory may be negative.
  player.SetValues(0, 0, INT_MIN + 10);
  player.AddCoin(-30, CoinChangeType::hint);
  EXPECT_EQ(player.GetCoin(), INT_MIN);
  // A negative balance read back from the store is held to 0.
  Restart();
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 0);
}

TEST_F(StoredRanges, LevelCoinsBeyondTheIntRangeAreHeldToIt) {
  struct Case {
    float multiple;
    const char* coins;
    int expected;
  };
  // The fraction of the product is dropped: 25 x 1.5 = 37.5 gives 37. Converting a float outside
  // the int range is undefined in C++, so the limit has to be applied before the conversion.
  const Case cases[] = {
      {1e30f, "25", INT_MAX},
      {1.0f, "2147483647", INT_MAX},  // the float product rounds up past the maximum
      {-1e30f, "25", INT_MIN},
      {1.5f, "25", 37},
  };
  for (const Case& c : cases) {
    PlayerLevelConfig config;
    config.level = "1";
    config.experience = "10";
    config.coin = c.coins;
    config.coinMultiple = c.multiple;
    config.Init();
    EXPECT_EQ(config.GetLevelCoin(1), c.expected) << c.multiple << " x " << c.coins;
  }
  EXPECT_TRUE(log_.Contains("userLevel: the coins of level 1", engine::LogLevel::Error));
}

TEST_F(StoredRanges, APeriodEndingAtTheCalendarsEndIsTreatedAsNoPeriod) {
  for (const char* member : {"halfOffOverTime", "freeTipOverTime"}) {
    prefs_->SetText("PUZZLE_GAMEDATA", fmt::format(R"({{"{}":"9999-12-31T23:59:59"}})", member));
    GameData::Unload();
    StartUp();
    // The end times below must equal this moment plus 600 or 60 seconds exactly, so the wall clock
    // must not move between here and the call.
    engine::DateTime now = engine::WallClock::Now();
    // Wrapped in a string_view so that the text is compared and not the pointers.
    if (std::string_view(member) == "halfOffOverTime") {
      EXPECT_NO_THROW(GameData::GiveReward("halfOff", CoinChangeType::daily, XpChangeType::daily));
      EXPECT_EQ(GameData::GetHalfOffEndTime(), now.AddSeconds(600));
    } else {
      EXPECT_NO_THROW(GameData::ExtendFreeTip(60));
      EXPECT_EQ(GameData::GetFreeTipEndTime(), now.AddSeconds(60));
    }
  }
  EXPECT_TRUE(log_.Contains("cannot be moved on; counted from now", engine::LogLevel::Error));
}

TEST_F(StoredRanges, NewPlayerRewardCountsAtEitherEndNeitherThrowNorWrap) {
  struct Case {
    const char* times;
    int after;
    bool firstKnown;
  };
  // The first reward day is found by counting back from today. 2147483647 days is more than five
  // million years and 4000 days about eleven, so only the first case falls off the calendar.
  const Case cases[] = {
      {"2147483647", INT_MAX, false},  // before the calendar: the first day stays unknown
      {"-2147483648", 1, true},        // read as none taken: the first day is today
      {"4000", 4001, true},
  };
  for (const Case& c : cases) {
    prefs_->SetText("PUZZLE_GAMEDATA", fmt::format(R"({{"newPlayerRewardsTimes":{}}})", c.times));
    GameData::Unload();
    StartUp();
    engine::DateTime now = engine::WallClock::Now();
    EXPECT_NO_THROW(GameData::RecordNewPlayerReward(now)) << c.times;
    EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), c.after) << c.times;
    EXPECT_EQ(GameData::GetFirstNewPlayerRewardTime() != engine::DateTime(), c.firstKnown) << c.times;
  }
}

TEST_F(StoredRanges, CompletedCountsOfSectionsAtTheIntMaximumSaturate) {
  InitCatalogue();
  // Progress for two FLOW sections the catalogue knows, read at start-up.
  prefs_->SetText("PUZZLE_GAMEDATA",
                  R"({"player":{"Level":1,"Exp":0,"Coin":0},"level":{"sections":[{"eGameType":0,"gameSections":[)"
                  R"({"Id":0,"l":2147483647},{"Id":1,"l":2147483000}]}]}})");
  StartUp();
  // Section 0 alone already stands at INT_MAX, so adding section 1 in a plain int would overflow.
  // The total over the games and the total of one game are both checked for this.
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 0), INT_MAX);
  EXPECT_EQ(GameData::GetTotalCompletedLevels(), INT_MAX);
  EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::FLOW), INT_MAX);
  EXPECT_TRUE(log_.Contains("section 0: stored l 2147483647 out of range", engine::LogLevel::Error));
}

}  // namespace
