/*
 * Covers what a player may open: locked sections within a game, and games unlocked by trial,
 * purchase or level. Lock state is built once from the catalogue's marks and then shrinks as
 * sections are cleared or paid for. Game unlocks live in records that store themselves, tell the
 * missions and, when asked, raise an event that leads to an announcement. That announcement goes
 * out at once on a suitable view of the Home scene and otherwise waits in a stored queue. The
 * fixtures add scenes, views and sounds to the player fixture because these results depend on
 * them.
 */
#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/views/base_view.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/view_templates.h"
#include "data/player/game_lock_data.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "tests/data/player/player_fixture.h"

namespace {

// A view that only opens on the context stack, and a context of any view type for it.
class StandInView : public BaseView {};
class StandInContext : public BaseContext {
 public:
  explicit StandInContext(const UIType& type) : BaseContext(type) {}
};

// The scene flow and the context stack that decide where an unlocked game is announced, with
// the home view, the unlock-game view and a waiting view that can be opened.
class AnnounceTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    ViewTemplates::Register();
    // Both views get the same bare template under their own paths, so a context of either type can
    // be opened without the real views.
    for (const UIType* type : {&UIType::HomeView, &UIType::UnLockGameView}) {
      engine::Templates::Register(type->Path(), [](engine::TemplateBuilder& b) {
        b.Layer("UI").Stretch().With<StandInView>().Active(false);
      });
    }
    ViewTemplates::CreateUIRoot();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Register("FlowScene", {});
    ASSERT_NE(SceneManager::Instance(), nullptr);
    runtime_.Step();
  }

  // Runs `scene` with only the view of `top` open (none for nullptr).
  void Show(const char* scene, const UIType* top) {
    SceneManager::LoadScene(scene);
    // The stack is cleared after the load, so anything opened by the new scene goes too and only
    // `top` can remain.
    ContextManager::Instance().PopAll();
    if (top) ContextManager::Instance().Push(std::make_shared<StandInContext>(*top));
    ASSERT_EQ(SceneManager::activeSceneName, scene);
    const BaseContext* open = ContextManager::Instance().PeekContext();
    // View types are compared by address, so the context has to hand back the very UIType object
    // it was given, not an equal copy.
    ASSERT_EQ(open ? &open->ViewType() : nullptr, top);
  }
};

class LocksTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Load("Home");
    runtime_.Step();
  }

  // The sounds playing: each has its own object under the sound manager's.
  int Sounds() {
    AudioManager* sounds = AudioManager::Instance();
    // -1 marks a missing sound manager, so that it cannot pass for silence, which is 0.
    return sounds ? sounds->object().childCount() : -1;
  }

  // FLOW sections 0-5 with 3 and 5 locked; section 4 is an extension when asked; TANGRAM
  // sections 0-3 with 2 locked.
  void InitLockedCatalogue(bool extensionBeforeFive = false) {
    // The ids run from 0 without gaps, so a position in Sections is also the section id in the
    // lines below.
    ResponseGameInfo flow = Game("FLOW", {0, 1, 2, 3, 4, 5});
    flow.Sections[3].needUnlock = 1;
    flow.Sections[5].needUnlock = 1;
    if (extensionBeforeFive) flow.Sections[4].extend = 1;
    ResponseGameInfo tangram = Game("TANGRAM", {0, 1, 2, 3});
    tangram.Sections[2].needUnlock = 1;
    InitStore(Catalogue({flow, tangram, Game("PLUMBER", {0})}));
  }

  void CompleteSection(GameType gameType, int sectionId) {
    // Three levels fill a section of this catalogue; with fewer, the section would not count as
    // cleared.
    for (int level = 0; level < 3; ++level) GameData::SetLevelCompleted(gameType, sectionId, level);
  }

  GameLockData& Locks() { return *GameLockData::Instance(); }

  engine::Runtime runtime_;
};

TEST_F(LocksTest, AFreshPlayerGetsTheMarkedSectionsOfEveryGameStored) {
  InitLockedCatalogue();
  GameData::Initialize(Settings());
  // TANGRAM is entered before its lock record exists, so the record is built with no locks even
  // though the catalogue marks section 2. FLOW has not been entered and gets both of its marked
  // sections.
  GameData::GetEnterLevelData().SetEnteredLevel(GameType::TANGRAM, 0, 1);
  Locks().updateLockState();
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA"),
            R"([{"_gameType":"FLOW","lockSections":[3,5],"GameType":0},)"
            R"({"_gameType":"TANGRAM","lockSections":[],"GameType":1},)"
            R"({"_gameType":"PLUMBER","lockSections":[],"GameType":2}])");
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, false));
  EXPECT_FALSE(Locks().IsLock(GameType::TANGRAM, 2, true));
  // SUDOKU is not in this catalogue and has no lock record, and a game without one counts as open.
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
  // A temporary unlock of section 3 is stored beforehand to show that it is dropped once the
  // section opens for good.
  GameData::GetTempUnlockSections().Unlock("3", UnlockGameType::buy, false);
  for (int id : {0, 1, 2}) CompleteSection(GameType::FLOW, id);
  // The walk follows the game asked about, not the one the level manager is in.
  LevelManager::gameType = GameType::TANGRAM;

  // With false the call only asks: section 3 still counts as locked although sections 0 to 2 are
  // complete, and no sound plays. With true the same question opens it, which takes it off the
  // list, plays one sound, removes the temporary unlock and sends the event.
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, false));
  EXPECT_EQ(Sounds(), 0);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 3, true));
  EXPECT_EQ(Sounds(), 1);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 3, false));
  // Section 5 stays locked, since opening one section does not touch the others.
  EXPECT_EQ(GameLockData::GetLockData()[0].lockSections, std::vector<int>{5});
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_SECTION_DATA"), "[]");
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().name, "unlock_section");
  EXPECT_EQ(events_.back().params,
            (SentParams{{"from", "FLOW"}, {"section", "Section 3"}, {"method", "sectionclear"}}));
}

TEST_F(LocksTest, AnUnfinishedOrExtensionSectionOnTheWayKeepsTheLock) {
  InitLockedCatalogue(/*extensionBeforeFive=*/true);
  GameData::Initialize(Settings());
  Locks().updateLockState();
  CompleteSection(GameType::FLOW, 0);
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 3, true));  // section 1 not completed

  for (int id : {1, 2, 3}) CompleteSection(GameType::FLOW, id);
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 5, true));  // the extension section 4 stops the walk
  EXPECT_EQ(Sounds(), 0);
  // Section 3 could open by now, as 0 to 2 are complete, but it has not been asked about with true
  // since then, so it is still listed.
  EXPECT_EQ(GameLockData::GetLockData()[0].lockSections, (std::vector<int>{3, 5}));
}

TEST_F(LocksTest, SectionZeroIsNeverLockedAndPayingOpensASection) {
  ResponseGameInfo flow = Game("FLOW", {0, 1});
  flow.Sections[0].needUnlock = 1;
  flow.Sections[1].needUnlock = 1;
  InitStore(Catalogue({flow}));
  GameData::Initialize(Settings());
  Locks().updateLockState();
  // Section 0 is marked in the catalogue and stays in the stored list, as the text at the end
  // shows, yet it is answered as open so that a game can always be started.
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 0, false));
  EXPECT_TRUE(Locks().IsLock(GameType::FLOW, 1, false));
  Locks().UnlockSection(GameType::FLOW, 1);
  EXPECT_FALSE(Locks().IsLock(GameType::FLOW, 1, false));
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA"), R"([{"_gameType":"FLOW","lockSections":[0],"GameType":0}])");
}

TEST_F(LocksTest, AnUnreadableLockTextIsKeptAsideAndRebuilt) {
  InitLockedCatalogue();
  GameData::Initialize(Settings());
  // The text breaks off in the middle of an object. It is written before updateLockState, the call
  // that has to set it aside and build the three games' records again.
  prefs_->SetText("KEY_GAME_LOCK_DATA", "[{\"_gameType\":");
  Locks().updateLockState();
  EXPECT_EQ(StoredText("KEY_GAME_LOCK_DATA_UNREADABLE"), "[{\"_gameType\":");
  EXPECT_EQ(GameLockData::GetLockData().size(), 3u);
}

using UnlockTest = PlayerFixture;

TEST_F(UnlockTest, UnlockRecordsAddOnceTellMissionsAndStoreUnderTheirOwnKey) {
  std::vector<GameType> told;
  PlayerHooks::Get().onGameUnlocked = [&](GameType gameType) { told.push_back(gameType); };
  // The second argument says whether the names are games. Only then does an unlock reach
  // onGameUnlocked, which is why the section record further down adds nothing to `told`.
  GameUnlockRecord trial("KEY_GAME_TEMP_UNLOCK_GAME_DATA", true);
  int raised = 0;
  trial.OnUnLockGames = [&](UnlockGameType, const std::string&) { ++raised; };

  // The last argument asks for OnUnLockGames to be raised. The repeated unlock also passes true,
  // but a name already present raises nothing, so the count stays 1.
  EXPECT_TRUE(trial.Unlock("SUDOKU", UnlockGameType::trial, true));
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_GAME_DATA"), R"(["SUDOKU"])");
  // A name already there stores nothing: the text another writer left stays.
  prefs_->SetText("KEY_GAME_TEMP_UNLOCK_GAME_DATA", "sentinel");
  EXPECT_FALSE(trial.Unlock("SUDOKU", UnlockGameType::trial, true));
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_GAME_DATA"), "sentinel");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(told, std::vector<GameType>{GameType::SUDOKU});
  // Save writes even when nothing has changed, so it replaces the sentinel that the refused unlock
  // left alone.
  trial.Save();
  EXPECT_EQ(StoredText("KEY_GAME_TEMP_UNLOCK_GAME_DATA"), R"(["SUDOKU"])");

  GameUnlockRecord sections("KEY_GAME_TEMP_UNLOCK_SECTION_DATA", false);
  sections.Unlock("4", UnlockGameType::buy, false);
  EXPECT_EQ(told.size(), 1u);  // sections are not games

  GameUnlockRecord loaded("KEY_GAME_TEMP_UNLOCK_GAME_DATA", true);
  loaded.unlockGames.push_back("SUDOKU");
  // Load appends to the list instead of replacing it: the name pushed by hand and the stored one
  // both remain, giving two. Loading into a record that already has names therefore duplicates
  // them.
  loaded.Load();
  EXPECT_EQ(loaded.unlockGames, (std::vector<std::string>{"SUDOKU", "SUDOKU"}));
  EXPECT_TRUE(loaded.Remove("SUDOKU"));
  EXPECT_FALSE(GameUnlockRecord("", true).Remove("SUDOKU"));
}

TEST_F(UnlockTest, AGameBoughtWithoutTheEventIsStoredInTheSaveTextAtOnce) {
  StartUp();
  // Passing false leaves out the event only; the save text is still written at once, and Remove
  // writes it again.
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

  // The three lists are matched by position. TANGRAM is skipped for its level \"x\" and PLUMBER
  // for its price \"lots\", so FLOW is the only game left at level 1 and at level 9 alike.
  auto bad = Settings("FLOW,TANGRAM,PLUMBER", "0,x,5", "0,300,lots");
  EXPECT_EQ(GameData::GamesUnlockedAt(bad.get(), 1), std::vector<std::string>{"FLOW"});
  EXPECT_EQ(GameData::GamesUnlockedAt(bad.get(), 9), std::vector<std::string>{"FLOW"});
  EXPECT_TRUE(log_.Contains("gameUnlock init: skipped TANGRAM", engine::LogLevel::Error));
  EXPECT_TRUE(log_.Contains("gameUnlock init: skipped PLUMBER", engine::LogLevel::Error));

  // A name that is no game type (case matters) never stands for another game.
  auto unknown = Settings("flow,NOTAGAME,TANGRAM", "0,0,0", "0,0,0");
  EXPECT_EQ(GameData::GamesUnlockedAt(unknown.get(), 0), std::vector<std::string>{"TANGRAM"});
  // A skipped name has no price and answers 0, the same as a game that was never listed.
  EXPECT_EQ(unknown->gameUnlock->GetUnlockCoin("flow"), 0);
  EXPECT_TRUE(log_.Contains("gameUnclock init:NOTAGAME's game config is not found.", engine::LogLevel::Error));
}

TEST_F(AnnounceTest, ALevelUpUnlocksTheDueGamesAndAnnouncesThemAtOnceOnTheHomeView) {
  InitCatalogue();
  // PLUMBER is due at level 2 and TANGRAM at level 3, so reaching level 2 must unlock the
  // later-listed PLUMBER and leave TANGRAM locked.
  StartUp(Settings("FLOW,TANGRAM,PLUMBER", "0,3,2"));
  Show("Home", &UIType::HomeView);
  // The trial is in place before the level-up, so the permanent unlock has something to remove and
  // the stored trial list ends empty.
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
  // The event is looked up by name, so other events sent during the level-up do not matter.
  for (const auto& event : events_) {
    if (event.name == "unlock_game") unlock = &event;
  }
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(unlock->params, (SentParams{{"from", "PLUMBER"}, {"method", "levelup"}}));
}

TEST_F(AnnounceTest, AnUnlockElsewhereWaitsInTheStoredQueueAcrossARestart) {
  struct Case {
    const char* scene;
    const UIType* top;
    // True if the names must wait in the stored queue, false if they must be announced at once.
    bool queued;
  };
  const Case cases[] = {
      {"FlowScene", &UIType::HomeView, true},   // a game scene runs
      {"Home", nullptr, true},                  // no view open
      {"Home", &UIType::LoadingView, true},     // another view on top
      {"Home", &UIType::HomeView, false},
      {"Home", &UIType::UnLockGameView, false},
  };
  for (const Case& c : cases) {
    // Wiping the preferences alone would leave the previous case's unlocks in memory, where
    // unlocking the same names again does nothing; the restart drops them.
    prefs_->DeleteAll();
    Restart();
    Show(c.scene, c.top);
    // The recorder starts after the scene and view are in place, so it sees only what the two
    // unlocks send.
    BusRecorder bus({UIEventType::Data_UnLockNewGame});
    GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, true);
    GameData::GetGameUnlockRecord().Unlock("PLUMBER", UnlockGameType::buy, true);
    // Restarting before the checks shows that the queue lives in the preferences, with both names
    // in the order they were unlocked.
    Restart();
    EXPECT_EQ(StoredText(GameData::KEY_UNLOCK_GAME_QUEUE), c.queued ? R"(["TANGRAM","PLUMBER"])" : "");
    EXPECT_EQ(bus.seen.size(), c.queued ? 0u : 2u);
    // Only the announcement waits; the unlock itself holds in all the cases, queued or not.
    EXPECT_TRUE(GameData::GetGameUnlockRecord().IsUnlocked("PLUMBER"));
  }
}

}  // namespace
