/*
 * Checks how GameData's save record is written to the preferences, read back and rescued when its
 * text is damaged or old. The record is loaded on the first use of GameData after an Unload, so a
 * test plants its text before that first call or follows it with Restart. StartUp also applies the
 * settings, which is where starting coins and opened games come from. Text that could not be read
 * in full is copied to a backup key before the run goes on with what it could save.
 */
#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/data/player/player_fixture.h"

namespace {

using SaveDataTest = PlayerFixture;

// Completes the first levels in order and moves LastLevel on to the one after: with 2, the last
// completed level is 1 and LastLevel is 2. LevelManager is kept in step with the level being
// completed.
void PlayFlowSection0(int levels) {
  LevelManager::gameType = GameType::FLOW;
  LevelManager::currentSection = 0;
  for (int level = 0; level < levels; ++level) {
    LevelManager::currentLevel = level;
    GameData::SetLevelCompleted(GameType::FLOW, 0, level);
    GameData::SetLastLevel(GameType::FLOW, 0, level + 1);
  }
}

TEST_F(SaveDataTest, TheStoredTextKeepsMemberNamesOrderNumbersAndDatesWithTheirKind) {
  StartUp();
  PlayFlowSection0(2);
  GameData::SetLastPlayGame(GameType::FLOW);
  GameData::ExtendHalfOff(600);

  // Two levels at 7 experience make 14, of which level 1 takes 10 and leaves 4. A date with a kind
  // is written with its offset, an empty one without. The member order is part of the expected
  // text, so reordering the record's fields breaks this comparison.
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA"),
            R"({"player":{"Level":1,"Exp":4,"Coin":100},)"
            R"("level":{"sections":[{"eGameType":0,"gameSections":[{"Id":0,"l":1,"Levels":[0],"LastLevel":2}]}]},)"
            R"("unlocks":{"unlocks":["FLOW"]},"lastPlay":0,"lastRealPlay":-1,"newPlayerRewardsTimes":0,)"
            R"("lastNewPlayerRewardTime":"0001-01-01T00:00:00","firstGetNewPlayerRewardTime":"0001-01-01T00:00:00",)"
            R"("halfOffOverTime":"2026-03-10T10:10:00+00:00","freeTipOverTime":"0001-01-01T00:00:00"})");
  EXPECT_EQ(StoredText("GameEnterLevelData"), "{}");
}

TEST_F(SaveDataTest, AFreshInstallStoresANewPlayerAndStartUpGivesTheInitialCoinsAndDueGamesQuietly) {
  InitCatalogue();
  // This first use loads the record, finds none and stores a new one at once, before the settings
  // are applied.
  GameData& data = GameData::Instance();
  EXPECT_TRUE(data.NewPlayer);
  EXPECT_FALSE(StoredText("PUZZLE_GAMEDATA").empty());
  EXPECT_EQ(StoredText("GameEnterLevelData"), "{}");

  BusRecorder bus({UIEventType::Data_UnLockNewGame});
  GameData::Initialize(Settings());
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 100);
  EXPECT_EQ(GameData::GetPlayerData().GetMaxLevel(), 3);
  // FLOW opens at level 0; TANGRAM and PLUMBER need levels 3 and 5, so a new player at level 0
  // gets just the one.
  EXPECT_EQ(GameData::GetGameUnlockRecord().unlockGames, std::vector<std::string>{"FLOW"});
  EXPECT_TRUE(bus.seen.empty());
  EXPECT_TRUE(StoredText(GameData::KEY_UNLOCK_GAME_QUEUE).empty());
  EXPECT_EQ(EventNames(), std::vector<std::string>{});
}

TEST_F(SaveDataTest, AReloadKeepsEverythingAndDoesNotResetTheCoins) {
  StartUp();
  GameData::GetPlayerData().AddCoin(-40, CoinChangeType::unlock);
  PlayFlowSection0(2);
  GameData::SetLastRealPlayGame(GameType::TANGRAM);
  std::string before = StoredText("PUZZLE_GAMEDATA");

  Restart();
  EXPECT_FALSE(GameData::Instance().NewPlayer);
  // 100 starting coins less 40. The settings are applied again in this run, but a player who is
  // not new keeps the stored balance.
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 60);
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), 1);
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 0), 2);
  EXPECT_EQ(GameData::GetLastRealPlayGame(), GameType::TANGRAM);
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA"), before);
}

TEST_F(SaveDataTest, AnUnreadableTextIsKeptUnderABackupKeyAndTheRunStartsFresh) {
  const std::string truncated = R"({"player":{"Level":4,"Exp":2,"Coin":9)";
  prefs_->SetText("PUZZLE_GAMEDATA", truncated);
  StartUp();

  EXPECT_TRUE(GameData::Instance().NewPlayer);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 100);
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA_UNREADABLE"), truncated);
  EXPECT_TRUE(log_.Contains("解析进度缓存数据失败！！！！", engine::LogLevel::Error));
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA"), truncated);

  // A second unreadable text on a later run does not overwrite the first backup.
  prefs_->SetText("PUZZLE_GAMEDATA", "null");
  Restart();
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA_UNREADABLE"), truncated);
  // The text null is valid JSON but holds no record, so it is kept aside too, under the next free
  // backup key.
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA_UNREADABLE_2"), "null");
  EXPECT_TRUE(log_.Contains("///GameData reload过程，有可能数据格式不对,升级？null", engine::LogLevel::Error));
}

TEST_F(SaveDataTest, ABadMemberKeepsItsDefaultAndTheRestOfTheRecord) {
  const std::string text =
      R"({"player":{"Level":0,"Exp":3,"Coin":77},"level":{"sections":[]},"unlocks":{"unlocks":["FLOW"]},)"
      R"("lastPlay":"not a game","halfOffOverTime":"yesterday-ish"})";
  prefs_->SetText("PUZZLE_GAMEDATA", text);
  InitCatalogue();

  // Two members are bad, yet the player is not treated as new: the 77 coins stay, and the bad
  // members take their initial values. The full text is still backed up.
  EXPECT_FALSE(GameData::Instance().NewPlayer);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 77);
  EXPECT_EQ(GameData::GetLastPlayGame(), GameType::UNKNOW);
  EXPECT_EQ(GameData::GetHalfOffEndTime(), engine::DateTime());
  EXPECT_EQ(StoredText("PUZZLE_GAMEDATA_UNREADABLE"), text);
  EXPECT_TRUE(log_.Contains("lastPlay", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("halfOffOverTime", engine::LogLevel::Error));
}

TEST_F(SaveDataTest, ABadPlayerFieldTakesItsDefaultAndTheOtherFieldsKeepTheirStoredValues) {
  // Each bad field falls back alone: Level and Exp to 0, Coin to the 100 starting coins.
  // 4294967296 is 2 to the power 32 and does not fit an int. A player that is no object at all
  // loses its three fields together.
  const struct {
    const char* player;
    int level;
    std::int64_t exp;
    int coin;  // 100: the starting coins of the settings
    const char* logged;
  } cases[] = {
      {R"({"Level":3,"Exp":18,"Coin":"lots"})", 3, 18, 100, "JSON at 'player.Coin': 'lots' is not a whole number"},
      {R"({"Level":3,"Exp":18,"Coin":null})", 3, 18, 100, "JSON at 'player.Coin': expected a number, found null"},
      {R"({"Level":"three","Exp":18,"Coin":200})", 0, 18, 200, "JSON at 'player.Level'"},
      {R"({"Level":3,"Exp":1.5,"Coin":200})", 3, 0, 200, "JSON at 'player.Exp': 1.5 is not a whole number"},
      {R"({"Level":3,"Exp":18,"Coin":4294967296})", 3, 18, 100, "JSON at 'player.Coin': 4294967296 is out of range"},
      {R"("rich")", 0, 0, 100, "JSON at 'player': expected an object, found string"},
  };
  for (const auto& c : cases) {
    // Removes the previous row's record and backup; with the old backup left in place, this row's
    // text would go under the _2 key.
    prefs_->DeleteAll();
    log_.Clear();
    const std::string text = std::string(R"({"player":)") + c.player + R"(,"lastPlay":0})";
    prefs_->SetText("PUZZLE_GAMEDATA", text);
    Restart();
    const PlayerInfo& player = GameData::GetPlayerData();
    EXPECT_FALSE(GameData::Instance().NewPlayer) << c.player;
    EXPECT_EQ(player.GetLevel(), c.level) << c.player;
    EXPECT_EQ(player.GetExp(), c.exp) << c.player;
    EXPECT_EQ(player.GetCoin(), c.coin) << c.player;
    EXPECT_EQ(GameData::GetLastPlayGame(), GameType::FLOW) << c.player;
    EXPECT_TRUE(log_.Contains(c.logged, engine::LogLevel::Error)) << c.player;
    // A balance of 100 stands here for an unreadable Coin, so a row with a readable Coin must use
    // another number.
    EXPECT_EQ(log_.Contains("stored Coin unreadable, the starting 100 coins used", engine::LogLevel::Error),
              c.coin == 100)
        << c.player;
    // The text as it was is kept aside; what the run goes on with is stored.
    EXPECT_EQ(StoredText("PUZZLE_GAMEDATA_UNREADABLE"), text) << c.player;
    EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(fmt::format(R"("player":{{"Level":{},"Exp":{},"Coin":{}}})", c.level,
                                                             c.exp, c.coin)),
              std::string::npos)
        << c.player;
  }

  // The next run reads back what was stored, with nothing more to keep aside.
  log_.Clear();
  Restart();
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 100);
  EXPECT_FALSE(log_.Contains("unreadable", engine::LogLevel::Error));
  EXPECT_FALSE(prefs_->HasKey("PUZZLE_GAMEDATA_UNREADABLE_2"));
}

TEST_F(SaveDataTest, SuspiciousRecordsAreReportedAndKept) {
  std::vector<std::string> reports;
  PlayerHooks::Get().reportError = [&](const std::string& message) { reports.push_back(message); };
  InitCatalogue();

  const std::string nullLevel = R"({"player":{"Level":0,"Exp":0,"Coin":5},"level":null})";
  prefs_->SetText("PUZZLE_GAMEDATA", nullLevel);
  // This is the first use of GameData, so the text planted above is loaded here. A null level
  // member leaves the player intact and acts as empty progress that can still be added to.
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 5);
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 0), 0);
  EXPECT_TRUE(GameData::SetLevelCompleted(GameType::FLOW, 0, 0));

  GameData::Unload();
  const std::string levelWithoutProgress = R"({"player":{"Level":2,"Exp":0,"Coin":5},"level":{"sections":[]}})";
  prefs_->SetText("PUZZLE_GAMEDATA", levelWithoutProgress);
  // Level 2 with no completed sections is reported as suspicious, but the level is kept.
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), 2);

  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "///GameData reload gameLevelData failured 1 " + nullLevel);
  EXPECT_EQ(reports[1], "///GameData reload gameLevelData failured 2 " + levelWithoutProgress);
}

TEST_F(SaveDataTest, MembersMissingFromAnOlderTextKeepTheirInitialValues) {
  prefs_->SetText("PUZZLE_GAMEDATA", R"({"player":{"Level":0,"Exp":0,"Coin":12},"lastPlay":8})");
  StartUp();
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 12);
  EXPECT_EQ(GameData::GetLastPlayGame(), GameType::NUMBERLINK);
  EXPECT_EQ(GameData::GetLastRealPlayGame(), GameType::UNKNOW);
  EXPECT_EQ(GameData::GetFreeTipEndTime(), engine::DateTime());
  // Missing members are not damage, so nothing is set aside, and the stored 12 coins are not
  // replaced by the starting 100.
  EXPECT_TRUE(StoredText("PUZZLE_GAMEDATA_UNREADABLE").empty());
}

TEST_F(SaveDataTest, InitializeWithoutSettingsLogsAndStillSavesAndListens) {
  InitCatalogue();
  GameData::Initialize(nullptr);
  EXPECT_TRUE(log_.Contains("GameData Initialize:", engine::LogLevel::Error));
  // With the key gone, the text found below can only come from the save that the next call makes.
  prefs_->DeleteKey("PUZZLE_GAMEDATA");
  GameData::SetLastPlayGame(GameType::SUDOKU);
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"("lastPlay":9)"), std::string::npos);
}

TEST_F(SaveDataTest, TheOldLevelsListIsConvertedOnReading) {
  prefs_->SetText("PUZZLE_GAMEDATA",
                  R"({"level":{"sections":[{"eGameType":0,"gameSections":[)"
                  R"({"Id":1,"l":-1,"Levels":[0,3,1],"LastLevel":-1},{"Id":2,"l":1,"Levels":[0,2],"LastLevel":-1}]}]}})");
  StartUp();
  // Section 1 has no last completed level (l is -1), so the highest entry of its Levels list, 3,
  // becomes it and the count is 3 + 1 = 4. Section 2 already has l at 1 and keeps it, giving 2,
  // although its list goes up to 2.
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 1), 4);
  EXPECT_EQ(GameData::GetCompletedLevelCount(GameType::FLOW, 2), 2);
  EXPECT_TRUE(log_.Contains("set SetLastCompletedLevelId:3", engine::LogLevel::Error));
  // The converted value is written back beside the old list, which stays in the text unchanged.
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"({"Id":1,"l":3,"Levels":[0,3,1],"LastLevel":-1})"), std::string::npos);
}

}  // namespace
