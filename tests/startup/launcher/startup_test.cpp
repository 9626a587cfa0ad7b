// The start-up sequence from an empty data folder to the home view, a second run on the same
// folder, the version check, the one-off migration, the play-time report and the dead ends
// that now fall back or say why.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "startup/launcher/launcher_view.h"
#include "startup/launcher/startup_wiring.h"
#include "app/locale/languages_manager.h"
#include "data/player/prefs_store.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/text.h"
#include "tests/startup/launcher/launcher_fixture.h"

namespace {

std::string AppVersion() { return engine::Platform::Device().Facts().appVersion; }

TEST_F(LauncherTest, AFirstRunReachesTheHomeViewThroughEveryStage) {
  auto run = NewRun();
  ASSERT_TRUE(run->RunToHome()) << GameLauncher::StartupFailure();
  EXPECT_EQ(run->launcher()->progressTrace, (std::vector<int>{5, 10, 20, 25, 30, 50, 60, 70, 100}));
  EXPECT_EQ(run->prefs().GetInteger(GameLauncher::KEY_FIRST_RUN), GameLauncher::kFirstRunValue);
  EXPECT_EQ(run->prefs().GetText(GameLauncher::KEY_VERSION_CODE), AppVersion());
  EXPECT_TRUE(run->launcher()->isUpgradeVersion);
  EXPECT_EQ(run->launcher()->fromVersion, "");
  EXPECT_EQ(DataText("version"), AppVersion());
  EXPECT_EQ(DataText("app"), "0");  // the shipped configuration is a release build
  EXPECT_TRUE(log_.Contains("ClientVersion.SetUpgrade:True,," + AppVersion()));
  EXPECT_FALSE(log_.Contains("SectionDataProgress0:"));
  // The start-up dialogs are in place, the launcher view is gone.
  EXPECT_EQ(DialogLogic::Instance()->Count(), 3);
  run->StepUntil([] { return false; }, 10);
  EXPECT_EQ(LauncherView::Instance(), nullptr);
}

// Home comes no later than two frames after the start-up's own waits: the first scene's frame
// before it allows the launcher's scene, the frames after the launcher's first two steps, the
// home view preload's own frame and the bar's last move to 100 %. Beyond them go the first
// frame itself and the settings handed back through the main-thread queue; every other step
// (the launcher's scene coming, the preload's template load, the preload's end, the home
// scene's load) goes on in the frame what it waited for ended.
TEST_F(LauncherTest, HomeComesWithinTwoFramesOfTheStartUpsOwnWaits) {
  auto run = NewRun();
  const int frameWaits = 1 /* first scene */ + 2 /* launcher steps 0 and 1 */ + 1 /* home view preload */;
  const int barFrames =
      static_cast<int>(std::ceil(GameLauncher::kProgressTime / run->runtime().fixedStep() - 1e-6));
  const int waits = frameWaits + barFrames;
  run->Start();
  const int frames = run->StepUntil([&] { return run->HomeOnTop() || run->Failed(); });
  ASSERT_TRUE(run->HomeOnTop()) << GameLauncher::StartupFailure();
  EXPECT_GE(frames, waits) << "a wait of the sequence was skipped";
  EXPECT_LE(frames, waits + 2);
}

// The launcher's first step runs in the frame its scene comes, once that scene's objects (the
// launcher view among them) have woken, and it runs once: the later scene loads start nothing.
TEST_F(LauncherTest, TheLauncherStartsInTheFrameItsSceneComes) {
  auto run = NewRun();
  run->Start();
  const int frames = run->StepUntil([] { return engine::Scenes::ActiveSceneName() == kLauncherScene; });
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), kLauncherScene);
  EXPECT_EQ(frames, 2);
  ASSERT_NE(run->launcher(), nullptr);
  EXPECT_EQ(run->launcher()->progressTrace, (std::vector<int>{5}));
  ASSERT_NE(LauncherView::Instance(), nullptr);
  EXPECT_TRUE(LauncherView::Instance()->object().IsActiveInHierarchy());
  run->StepUntil([&] { return run->HomeOnTop() || run->Failed(); });
  ASSERT_TRUE(run->HomeOnTop()) << GameLauncher::StartupFailure();
  EXPECT_EQ(run->launcher()->progressTrace, (std::vector<int>{5, 10, 20, 25, 30, 50, 60, 70, 100}));
}

// A second launcher made by a later scene load goes again at once and starts nothing: its
// first step would switch multi-touch off.
TEST_F(LauncherTest, ASecondLauncherInALaterSceneStartsNothing) {
  auto run = NewRun();
  ASSERT_TRUE(run->RunToHome()) << GameLauncher::StartupFailure();
  GameLauncher* first = run->launcher();
  engine::Scenes::Register("WithALauncher", [] { engine::Object::Create("GameLauncher")->AddComponent<GameLauncher>(); });
  engine::Input::Instance().SetMultiTouchEnabled(true);
  engine::Scenes::Load("WithALauncher");
  run->StepUntil([] { return false; }, 3);
  EXPECT_TRUE(engine::Input::Instance().MultiTouchEnabled());
  EXPECT_EQ(engine::Object::FindAllComponents<GameLauncher>(true), (std::vector<GameLauncher*>{first}));
}

TEST_F(LauncherTest, TheHomeViewReachedThroughStartUpTakesTaps) {
  auto run = NewRun();
  ASSERT_TRUE(run->RunToHome());
  run->StepUntil([] { return false; }, 30);
  // A new player's first start-up dialog is the day-1 reward; closed, the home view is on top.
  while (!run->HomeOnTop() && ContextManager::Instance().Count() > 0) {
    ContextManager::Instance().Pop(ContextManager::Instance().PeekContext()->ViewType(), true);
    run->StepUntil([] { return false; }, 30);
  }
  engine::InputDriver input(run->runtime());
  LevelManager::gameType = GameType::UNKNOW;
  ASSERT_TRUE(input.Tap("CanvasRoot/HomeView/Content/ScrollView/Viewport/Grid/FLOW/btn_Start"));
  EXPECT_EQ(LevelManager::gameType, GameType::FLOW);
}

TEST_F(LauncherTest, ASecondRunStartsAsAReturningPlayer) {
  {
    auto first = NewRun();
    ASSERT_TRUE(first->RunToHome());
    GameData::GetPlayerData().AddCoin(5, CoinChangeType::video);
  }
  log_.Clear();
  auto second = NewRun();
  const int coins = GameData::GetPlayerData().GetCoin();
  ASSERT_TRUE(second->RunToHome());
  EXPECT_FALSE(second->launcher()->isUpgradeVersion);
  EXPECT_FALSE(log_.Contains("new player!!"));
  EXPECT_FALSE(log_.Contains("ClientVersion.SetUpgrade"));
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins);
  EXPECT_FALSE(GameData::Instance().NewPlayer);
  EXPECT_EQ(second->prefs().GetInteger(GameLauncher::KEY_FIRST_RUN), GameLauncher::kFirstRunValue);
}

// The stored version and test flag against this build.
TEST_F(LauncherTest, TheVersionCheckRewritesOnlyWhatChanged) {
  struct Case {
    const char* name;
    const char* storedVersion;  // nullptr: none stored
    bool storedTest;
    bool buildTest;
    bool upgrade;
    bool rewritten;
    bool cacheDeleted;
  };
  const std::string now = AppVersion();
  const std::vector<Case> cases = {
      {"fresh install", nullptr, false, false, true, true, false},
      {"same version and flag", now.c_str(), false, false, false, false, false},
      {"same version, flag changed", now.c_str(), false, true, false, true, true},
      {"older version", "1.2.0", false, false, true, true, false},
      {"older version and flag changed", "1.2.0", true, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = NewRun();
    run->prefs().DeleteAll();
    std::filesystem::remove_all(dataDir_.path() / "Data");
    std::filesystem::remove(dataDir_.path() / "version");
    if (c.storedVersion) run->prefs().SetText(GameLauncher::KEY_VERSION_CODE, c.storedVersion);
    run->prefs().SetInteger(GameLauncher::KEY_APP_IS_TEST, c.storedTest ? 1 : 0);
    std::filesystem::create_directories(dataDir_.path() / "Data");
    std::ofstream(dataDir_.path() / "Data/pb_data.data") << "cached";
    GameLauncher* launcher = engine::Object::Create("L")->AddComponent<GameLauncher>();
    launcher->clientConfig.isTest = c.buildTest;
    launcher->CheckVersion(now);
    EXPECT_EQ(launcher->isUpgradeVersion, c.upgrade);
    EXPECT_EQ(std::filesystem::exists(dataDir_.path() / "version"), c.rewritten);
    EXPECT_EQ(run->prefs().GetInteger(GameLauncher::KEY_APP_IS_TEST), c.buildTest ? 1 : 0);
    EXPECT_EQ(!std::filesystem::exists(dataDir_.path() / "Data/pb_data.data"), c.cacheDeleted);
    if (c.upgrade) {
      EXPECT_EQ(launcher->fromVersion, c.storedVersion ? c.storedVersion : "");
    }
    // The new version waits for the save data: it is not stored by the check itself.
    EXPECT_EQ(run->prefs().GetText(GameLauncher::KEY_VERSION_CODE), c.storedVersion ? c.storedVersion : "");
  }
}

TEST_F(LauncherTest, TheFirstRunMarkerIsWrittenOnce) {
  auto run = NewRun();
  run->prefs().SetInteger(GameLauncher::KEY_FIRST_RUN, 7);  // present: only tested for presence
  GameLauncher* launcher = engine::Object::Create("L")->AddComponent<GameLauncher>();
  launcher->CheckVersion(AppVersion());
  EXPECT_EQ(run->prefs().GetInteger(GameLauncher::KEY_FIRST_RUN), 7);
}

// Moves the level progress of one game in the stored save data (a first run), then starts
// again as if upgraded from `from`.
class MigrationTest : public LauncherTest {
 protected:
  void PlayNumberLinkThenUpgradeFrom(const std::string& from) {
    {
      auto first = NewRun();
      ASSERT_TRUE(first->RunToHome());
      const ResponseSection* section = GameContentManager::Instance().GetFirstSection(GameType::NUMBERLINK);
      ASSERT_NE(section, nullptr);
      sectionId_ = section->Id;
      GameData::SetLevelCompleted(GameType::NUMBERLINK, sectionId_, 0);
      ASSERT_EQ(GameData::GetCompletedLevelCount(GameType::NUMBERLINK, sectionId_), 1);
      first->prefs().SetText(GameLauncher::KEY_VERSION_CODE, from);
    }
    log_.Clear();
  }
  int sectionId_ = 0;
};

TEST_F(MigrationTest, AnUpgradeFrom131SwapsNumberLinkAndSudokuOnce) {
  PlayNumberLinkThenUpgradeFrom("1.3.1");
  {
    auto second = NewRun();
    second->Start();
    // Between the version check and the save data the stored version is still the old one, so
    // a run cut short here migrates on its next start.
    second->StepUntil([&] { return second->launcher() && second->launcher()->progressTrace.size() >= 7; });
    ASSERT_EQ(second->launcher()->progressTrace.size(), 7u);
    ASSERT_EQ(second->launcher()->progressTrace.back(), 60);
    EXPECT_EQ(second->prefs().GetText(GameLauncher::KEY_VERSION_CODE), "1.3.1");
    second->StepUntil([&] { return second->HomeOnTop() || second->Failed(); });
    ASSERT_TRUE(second->HomeOnTop());
    EXPECT_TRUE(log_.Contains("SectionDataProgress0:"));
    EXPECT_TRUE(log_.Contains("SectionDataProgress1:"));
    EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::NUMBERLINK), 0);
    EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::SUDOKU), 1);
    EXPECT_EQ(second->prefs().GetText(GameLauncher::KEY_VERSION_CODE), AppVersion());
  }
  log_.Clear();
  auto third = NewRun();
  ASSERT_TRUE(third->RunToHome());
  EXPECT_FALSE(log_.Contains("SectionDataProgress0:"));
  EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::SUDOKU), 1);
}

TEST_F(MigrationTest, OnlyTheTwoOldVersionsMigrate) {
  for (const char* from : {"1.3.0", "1.3.2", "1.2.9", "1.3.1 "}) {
    SCOPED_TRACE(from);
    PlayNumberLinkThenUpgradeFrom(from);
    auto run = NewRun();
    ASSERT_TRUE(run->RunToHome());
    const bool migrates = std::string(from) == "1.3.0";
    EXPECT_EQ(log_.Contains("SectionDataProgress0:"), migrates);
    EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::NUMBERLINK), migrates ? 0 : 1);
    EXPECT_EQ(GameData::GetGameCompletedLevels(GameType::SUDOKU), migrates ? 1 : 0);
    // Back to a clean record for the next case.
    GameData::Unload();
    run->prefs().DeleteAll();
  }
}

TEST_F(LauncherTest, ThePlayTimeReportSendsOnePositivePeriodPerBackground) {
  engine::TestWallClock clock(engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  auto run = NewRun();
  ASSERT_TRUE(run->RunToHome());
  GameLauncher* launcher = run->launcher();
  auto sent = [&] { return Count(DataText("analytics.jsonl"), "game_time"); };
  const int before = sent();

  clock.Set(engine::DateTime(2026, 5, 1, 12, 0, 42, engine::DateTimeKind::Utc));
  launcher->OnAppStatus("1");
  EXPECT_EQ(sent(), before + 1);  // the time since launch
  EXPECT_NE(DataText("analytics.jsonl").find("\"42\""), std::string::npos);
  launcher->OnAppStatus("1");  // twice in the background: once only
  EXPECT_EQ(sent(), before + 1);

  launcher->OnAppStatus("0");
  clock.Set(engine::DateTime(2026, 5, 1, 11, 0, 0, engine::DateTimeKind::Utc));  // clock set back
  launcher->OnAppStatus("1");
  EXPECT_EQ(sent(), before + 1);
  EXPECT_EQ(launcher->startTime, 0);

  launcher->OnAppStatus("0");
  launcher->OnAppStatus("1");  // no time passed
  EXPECT_EQ(sent(), before + 1);
}

TEST_F(LauncherTest, DamagedCachedSettingsGiveWayToTheBuiltInOnes) {
  {
    std::filesystem::create_directories(dataDir_.path() / "Data");
    std::ofstream(dataDir_.path() / "Data/pb_data.data") << "not a record";
    std::ofstream(dataDir_.path() / "Data/pb_game.data") << "\x01\x02 nor this";
  }
  auto run = NewRun();
  ASSERT_TRUE(run->RunToHome()) << GameLauncher::StartupFailure();
  EXPECT_FALSE(GameContentManager::Instance().GetGames().empty());
}

TEST_F(LauncherTest, WithNothingUsableLeftTheLauncherSaysWhy) {
  struct Case {
    const char* missing;
    const char* reason;
    int lastProgress;
  };
  for (const Case& c : {Case{"pb_data.bytes", "settings", 60}, Case{"pb_game.bytes", "catalogue", 50},
                        Case{"launcher.json", "configuration", -1}, Case{"localization", "language", 20}}) {
    SCOPED_TRACE(c.missing);
    std::filesystem::remove_all(dataDir_.path() / "Data");
    auto run = NewRunWithout({c.missing});
    run->Start();
    run->StepUntil([&] { return run->HomeOnTop() || run->Failed(); });
    ASSERT_TRUE(run->Failed());
    EXPECT_FALSE(run->HomeOnTop());
    EXPECT_NE(GameLauncher::StartupFailure().find(c.reason), std::string::npos) << GameLauncher::StartupFailure();
    if (c.lastProgress > 0) {
      EXPECT_EQ(run->launcher()->progressTrace.back(), c.lastProgress);
    }
    // The reason is on the launcher screen.
    ASSERT_NE(LauncherView::Instance(), nullptr);
    EXPECT_NE(LauncherView::Instance()->txtMessage->text.find(c.reason), std::string::npos);
    GameLauncher::ResetForTest();
  }
}

TEST_F(LauncherTest, AMissingTableOfTheChosenLanguageFallsBackToEnglish) {
  {
    auto first = NewRun();
    LanguagesManager::SetLanguageType(EnLanguage::ru);
  }
  // A copy of the resources with every table but English's.
  std::filesystem::remove_all(assetCopy_.path());
  std::filesystem::create_directories(assetCopy_.path() / "localization/bytes");
  for (const auto& entry : std::filesystem::directory_iterator(assetDir())) {
    if (entry.path().filename() == "localization") continue;
    std::filesystem::create_symlink(entry.path(), assetCopy_.path() / entry.path().filename());
  }
  std::filesystem::create_symlink(assetDir() / "localization/bytes/en.txt", assetCopy_.path() / "localization/bytes/en.txt");
  auto run = std::make_unique<LauncherRun>(dataDir_.path(), assetCopy_.path());
  ASSERT_TRUE(run->RunToHome()) << GameLauncher::StartupFailure();
  EXPECT_EQ(LanguagesManager::LanguageType(), EnLanguage::en);
  EXPECT_TRUE(log_.Contains("showing English in place of ru"));
}

}  // namespace
