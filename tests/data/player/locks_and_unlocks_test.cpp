#include <gtest/gtest.h>

#include "data/player/game_lock_data.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "tests/data/player/player_fixture.h"

namespace {

class LocksTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Load("Home");
    runtime_.Step();
    PlayerHooks::Get().playUnlockSectionSound = [this] { ++sounds_; };
  }

  // FLOW sections 0-5 with 3 and 5 locked; section 4 is an extension when asked; TANGRAM
  // sections 0-3 with 2 locked.
  void InitLockedCatalogue(bool extensionBeforeFive = false) {
    ResponseGameInfo flow = Game("FLOW", {0, 1, 2, 3, 4, 5});
    flow.Sections[3].needUnlock = 1;
    flow.Sections[5].needUnlock = 1;
    if (extensionBeforeFive) flow.Sections[4].extend = 1;
    ResponseGameInfo tangram = Game("TANGRAM", {0, 1, 2, 3});
    tangram.Sections[2].needUnlock = 1;
    InitStore(Catalogue({flow, tangram, Game("PLUMBER", {0})}));
  }

  void CompleteSection(GameType gameType, int sectionId) {
    for (int level = 0; level < 3; ++level) GameData::SetLevelCompleted(gameType, sectionId, level);
  }

  GameLockData& Locks() { return *GameLockData::Instance(); }

  engine::Runtime runtime_;
  int sounds_ = 0;
};

TEST_F(LocksTest, AFreshPlayerGetsTheMarkedSectionsOfEveryGameStored) {
  InitLockedCatalogue();
  GameData::Initialize(Settings());
  GameData::GetEnterLevelData().SetEnteredLevel(GameType::TANGRAM, 0, 1);
  Locks().updateLockState();
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA"),
            R"([{"_gameType":"FLOW","lockSections":[3,5],"GameType":0},)"
            R"({"_gameType":"TANGRAM","lockSections":[],"GameType":1},)"
            R"({"_gameType":"PLUMBER","lockSections":[],"GameType":2}])");
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, false));
  EXPECT_FALSE(Locks().IsLock(GameType::TANGRAM, 2, true));
  EXPECT_FALSE(Locks().IsLock(GameType::SUDOKU, 1, true));

  // An existing record is never rebuilt: entering FLOW later does not clear its locks.
  GameData::GetEnterLevelData().SetEnteredLevel(GameType::FLOW, 0, 1);
  Locks().updateLockState();
  EXPECT_EQ(GameLockData::GetLockData()[0].lockSections, (std::vector<int>{3, 5}));
}

TEST_F(LocksTest, ClearingEveryOrdinarySectionBeforeALockedOneOpensIt) {
  InitLockedCatalogue();
  GameData::Initialize(Settings());
  Locks().updateLockState();
  GameData::GetTempUnlockSections().Unlock("3", UnlockGameType::buy, false);
  for (int id : {0, 1, 2}) CompleteSection(GameType::FLOW, id);
  // The walk follows the game asked about, not the one the level manager is in.
  LevelManager::gameType = GameType::TANGRAM;

  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, false));
  EXPECT_EQ(sounds_, 0);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 3, true));
  EXPECT_EQ(sounds_, 1);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 3, false));
  EXPECT_EQ(GameLockData::GetLockData()[0].lockSections, std::vector<int>{5});
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_SECTION_DATA"), "[]");
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().name, "unlock_section");
  EXPECT_EQ(events_.back().params,
            (AnalyticsParams{{"from", "FLOW"}, {"section", "Section 3"}, {"method", "sectionclear"}}));
}

TEST_F(LocksTest, AnUnfinishedOrExtensionSectionOnTheWayKeepsTheLock) {
  InitLockedCatalogue(/*extensionBeforeFive=*/true);
  GameData::Initialize(Settings());
  Locks().updateLockState();
  CompleteSection(GameType::FLOW, 0);
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, true));  // section 1 not completed

  for (int id : {1, 2, 3}) CompleteSection(GameType::FLOW, id);
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 5, true));  // the extension section 4 stops the walk
  EXPECT_EQ(sounds_, 0);
  EXPECT_EQ(GameLockData::GetLockData()[0].lockSections, (std::vector<int>{3, 5}));
}

TEST_F(LocksTest, SectionZeroIsNeverLockedAndPayingOpensASection) {
  ResponseGameInfo flow = Game("FLOW", {0, 1});
  flow.Sections[0].needUnlock = 1;
  flow.Sections[1].needUnlock = 1;
  InitStore(Catalogue({flow}));
  GameData::Initialize(Settings());
  Locks().updateLockState();
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 0, false));
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 1, false));
  Locks().UnlockSection(GameType::FLOW, 1);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 1, false));
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA"), R"([{"_gameType":"FLOW","lockSections":[0],"GameType":0}])");
}

TEST_F(LocksTest, AnUnreadableLockTextIsKeptAsideAndRebuilt) {
  InitLockedCatalogue();
  GameData::Initialize(Settings());
  prefs_->SetText("KEY_GAME_LOCK_DATA", "[{\"_gameType\":");
  Locks().updateLockState();
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA_UNREADABLE"), "[{\"_gameType\":");
  EXPECT_EQ(GameLockData::GetLockData().size(), 3u);
}

using UnlockTest = PlayerFixture;

TEST_F(UnlockTest, UnlockRecordsAddOnceTellMissionsAndStoreUnderTheirOwnKey) {
  std::vector<GameType> told;
  PlayerHooks::Get().onGameUnlocked = [&](GameType gameType) { told.push_back(gameType); };
  GameUnlockRecord trial("KEY_GAME_TEMP_UNLOCK_GAME_DATA", true);
  int raised = 0;
  trial.OnUnLockGames = [&](UnlockGameType, const std::string&) { ++raised; };

  EXPECT_TRUE(trial.Unlock("SUDOKU", UnlockGameType::trial, true));
  EXPECT_FALSE(trial.Unlock("SUDOKU", UnlockGameType::trial, true));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(told, std::vector<GameType>{GameType::SUDOKU});
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_GAME_DATA"), R"(["SUDOKU"])");

  GameUnlockRecord sections("KEY_GAME_TEMP_UNLOCK_SECTION_DATA", false);
  sections.Unlock("4", UnlockGameType::buy, false);
  EXPECT_EQ(told.size(), 1u);  // sections are not games

  GameUnlockRecord loaded("KEY_GAME_TEMP_UNLOCK_GAME_DATA", true);
  loaded.unlockGames.push_back("SUDOKU");
  loaded.Load();
  EXPECT_EQ(loaded.unlockGames, (std::vector<std::string>{"SUDOKU", "SUDOKU"}));
  EXPECT_TRUE(loaded.Remove("SUDOKU"));
  EXPECT_FALSE(GameUnlockRecord("", true).Remove("SUDOKU"));
}

TEST_F(UnlockTest, AGameBoughtWithoutTheEventIsStoredInTheSaveTextAtOnce) {
  StartUp();
  EXPECT_TRUE(GameData::GetGameUnlockRecord().Unlock("SUDOKU", UnlockGameType::buy, false));
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"("unlocks":{"unlocks":["FLOW","SUDOKU"]})"), std::string::npos);
  GameData::GetGameUnlockRecord().Remove("SUDOKU");
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"("unlocks":{"unlocks":["FLOW"]})"), std::string::npos);
}

TEST_F(UnlockTest, TheSettingsNameTheGamesOfEachLevelAndBadEntriesAreSkipped) {
  InitCatalogue();
  auto settings = Settings();
  EXPECT_EQ(GameData::GamesUnlockedAt(settings.get(), 3), (std::vector<std::string>{"FLOW", "TANGRAM"}));
  EXPECT_EQ(settings->gameUnlock->GetUnlockCoin("PLUMBER"), 500);
  EXPECT_EQ(settings->gameUnlock->GetUnlockCoin("SUDOKU"), 0);

  auto bad = Settings("FLOW,TANGRAM,PLUMBER", "0,x,5", "0,300,lots");
  EXPECT_EQ(GameData::GamesUnlockedAt(bad.get(), 1), std::vector<std::string>{"FLOW"});
  EXPECT_EQ(GameData::GamesUnlockedAt(bad.get(), 9), std::vector<std::string>{"FLOW"});
  EXPECT_TRUE(log_.Contains("gameUnlock init: skipped TANGRAM", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("gameUnlock init: skipped PLUMBER", engine::LogLevel::Error));
}

TEST_F(UnlockTest, ALevelUpUnlocksTheDueGamesAndAnnouncesThemAtOnceOnTheHomeView) {
  InitCatalogue();
  StartUp(Settings("FLOW,TANGRAM,PLUMBER", "0,3,2"));
  PlayerHooks::Get().isGameScene = [] { return false; };
  PlayerHooks::Get().isHomeOrUnlockGameViewOnTop = [] { return true; };
  GameData::GetTempUnlockGames().Unlock("PLUMBER", UnlockGameType::trial, false);
  BusRecorder bus({UIEventType::Data_UnLockNewGame});

  GameData::GetPlayerData().AddExp(30, XpChangeType::daily);  // level 0 -> 2
  EXPECT_EQ(GameData::GetPlayerData().GetLevel(), 2);
  EXPECT_EQ(GameData::GetGameUnlockRecord().unlockGames, (std::vector<std::string>{"FLOW", "PLUMBER"}));
  ASSERT_EQ(bus.seen.size(), 1u);
  EXPECT_EQ(bus.seen[0].second.str_gameType, "PLUMBER");
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_GAME_DATA"), "[]");
  EXPECT_TRUE(StoredText(GameData::KEY_UNLOCK_GAME_QUEUE).empty());
  EXPECT_TRUE(log_.Contains("解锁新游戏:levelup  PLUMBER", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("删除临时解锁游戏:PLUMBER", engine::LogLevel::Error));
  EXPECT_NE(StoredText("PUZZLE_GAMEDATA").find(R"("unlocks":{"unlocks":["FLOW","PLUMBER"]})"), std::string::npos);
  const SentEvent* unlock = nullptr;
  for (const auto& event : events_) {
    if (event.name == "unlock_game") unlock = &event;
  }
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->params, (AnalyticsParams{{"from", "PLUMBER"}, {"method", "levelup"}}));
}

TEST_F(UnlockTest, AnUnlockElsewhereWaitsInTheStoredQueueAcrossARestart) {
  struct Case {
    bool gameScene;
    bool homeOnTop;
    bool queued;
  };
  for (Case c : {Case{true, true, true}, Case{false, false, true}, Case{false, true, false}}) {
    prefs_->DeleteAll();
    Restart();
    PlayerHooks::Get().isGameScene = [c] { return c.gameScene; };
    PlayerHooks::Get().isHomeOrUnlockGameViewOnTop = [c] { return c.homeOnTop; };
    BusRecorder bus({UIEventType::Data_UnLockNewGame});
    GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, true);
    GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::buy, true);
    Restart();
    EXPECT_EQ(StoredText(GameData::KEY_UNLOCK_GAME_QUEUE), c.queued ? R"(["TANGRAM","PLUMBER"])" : "");
    EXPECT_EQ(bus.seen.size(), c.queued ? 0u : 2u);
    EXPECT_TRUE(GameData::GetGameUnlockRecord().IsUnlocked("PLUMBER"));
  }
}

}  // namespace
