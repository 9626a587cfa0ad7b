// A whole in-game shell for a test: the runtime with UI, world and input systems, in-memory
// preferences, the built asset tree, a catalogue whose FLOW game has two sections of three
// levels, settings with a level table, the save record, the view, economy and shell templates,
// the level manager's road to the game view, and a small test game in its own scene.
//
// The test game ("TestGame") joins the shell through BaseGameController, counts the shell's
// events and wins when the player taps its board; optionally it earns experience first, the
// way a won level does, so the settlement has a bar to fill.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/audio/audio_manager.h"
#include "app/base/attribution_tracker.h"
#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/base/main_thread_dispatcher.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "app/widgets/ui_anim_utils.h"
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/launcher_config.h"
#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "frontend/economy/economy_templates.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/game_time.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/time/local_zone.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/renderers.h"
#include "engine/world/world_system.h"
#include "frontend/gameview/game_view.h"
#include "frontend/gameview/gameview_templates.h"
#include "frontend/gameview/shell_routes.h"
#include "frontend/shell/base_game_controller.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "frontend/services/services_templates.h"
#include "tests/frontend/gameview/test_game.h"
#include "tests/support/game_setup.h"
#include "tests/support/screen_shot.h"

namespace gameview_test {

class GameViewFixture : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  explicit GameViewFixture(engine::Vector2 screen = {540, 960})
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_),
        useQueue_(queue_),
        clock_(engine::DateTime(2026, 3, 10, 10, 0, 0, engine::DateTimeKind::Local)),
        screenSize_(screen),
        screen_(static_cast<int>(screen.x), static_cast<int>(screen.y)),
        presenter_(runtime, screen_),
        world(runtime, screen),
        ui(runtime, screen) {
    testClient_.emplace();
    DebugLog::Reload();
    test_support::InstallEnglishDevice();
    engine::Input::Instance().Reset();
    world.SetDrawTarget(&presenter_.List());
    ui.SetDrawTarget(&presenter_.List());
    engine::WorldCamera::SetScreenSize(screen);
    runtime.SetFixedStep(0.05);
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    SceneManager::activeSceneName.clear();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    ShellRoutes::Get() = ShellRoutes{};
    GameConst::IsFreeTip = false;
    MainThreadDispatcher::Instance();
    test_support::SwitchOnEveryGame();
    TestGameController::resets = TestGameController::hints = TestGameController::undos = 0;
    TestGameController::skips = TestGameController::builds = 0;
    TestGameController::expPerWin = 0;
    TestGameController::offerUndo = true;
    TestLoader::loads = 0;
    TestLoader::guideLevel = nullptr;
    settings_ = DefaultSettings();
    AttributionTracker::SetSender([this](const std::string& name, const AttributionTracker::Params& params) {
      events.emplace_back(name, params);
    });
  }

  ~GameViewFixture() override {
    UIAnimUtils::levels = {};
    AttributionTracker::SetSender({});
    ShellRoutes::Get() = ShellRoutes{};
    GameConst::IsFreeTip = false;
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    engine::Input::Instance().Reset();
    engine::WorldCamera::SetScreenSize({1080, 1920});
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    DebugLog::Reload();
  }

  static ResponseGameInfo Game(const std::string& type, std::initializer_list<int> ids, int count = 3) {
    return test_support::CatalogueGame(type, ids, count);
  }

  // 100 coins to start; player levels 1-3 needing 10/20/30 experience and paying 25/50/75
  // coins; idle time 5 s before the hint nudge; level-up video x2; 20 coins a video.
  static std::shared_ptr<ServerData> DefaultSettings() {
    auto s = std::make_shared<ServerData>();
    s->global = std::make_shared<GlobalSettings>();
    s->global->initialCoin = 100;
    s->global->hintGuideTime = 5;
    s->global->levelUpReward = 2;
    s->global->trialSectionLevel = 100;
    test_support::UseThreePlayerLevels(*s);
    s->gameUnlock = std::make_shared<GameUnlockConfig>();
    s->gameUnlock->gameName = "FLOW";
    s->gameUnlock->unlockLevel = "0";
    s->gameUnlock->unlockCoin = "0";
    s->gameUnlock->OnDeserialized();
    s->adsettings = std::make_shared<AdConfig>();
    s->adsettings->videoTimes = 4;
    s->adsettings->videoReward = 20;
    return s;
  }

  // The shipped catalogue and level packs in the content store, the save record and the level
  // road's progress: where a game's road test starts (it registers its loaders itself). Call
  // through ASSERT_NO_FATAL_FAILURE.
  void OpenShippedContent(bool useLog = true) {
    auto launcher = GameLauncherConfig::Load();
    ASSERT_TRUE(launcher);
    auto catalogue = LoadPackedRecord<ResponseGames>("pb_game");
    ASSERT_TRUE(catalogue);
    GameContentManager::Instance().Init(catalogue, catalogue, launcher->iv, launcher->key, useLog);
    GameData::Initialize(settings_);
    LevelManager::SetProgress(&progress_);
  }

  // For a test that opened its own content and games: the empty home scene, the event system,
  // the view, economy and game view templates, the UI root and the shell's routes.
  void OpenHomeWithTheShell() {
    engine::Scenes::Register(std::string(GameConst::SCENE_HOME), [] {});
    engine::Scenes::Load(std::string(GameConst::SCENE_HOME));
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    GameViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    GameShell::Install();
  }

  // Catalogue, settings, save record, templates, the UI root, the level road and the test game.
  void StartUp() {
    auto catalogue = std::make_shared<ResponseGames>();
    catalogue->games = {Game("FLOW", {0, 1})};
    catalogue->Version = 1;
    GameContentManager::Instance().Init(catalogue, catalogue, "test-iv!", "Test level key 42", true);
    GameData::Initialize(settings_);
    LevelManager::SetProgress(&progress_);
    LevelManager::RegisterLoader(GameType::FLOW, [] { return std::make_unique<TestLoader>(); });
    engine::Scenes::Register(std::string(GameConst::SCENE_HOME), [] {});
    engine::Scenes::Register(kScene, BuildTestScene);
    engine::Scenes::Load(std::string(GameConst::SCENE_HOME));
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    ServicesTemplates::Register();
    GameViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    GameShell::Install();
    UIAnimUtils::levels.maxLevel = [] { return GameData::GetPlayerData().GetMaxLevel(); };
    UIAnimUtils::levels.levelExp = [](int level) {
      const ServerData* s = PlayerSettings::Current();
      return s && s->userLevel ? s->userLevel->GetLevelExp(level) : 0;
    };
    UIAnimUtils::levels.levelCoin = [](int level) {
      const ServerData* s = PlayerSettings::Current();
      return s && s->userLevel ? s->userLevel->GetLevelCoin(level) : 0;
    };
    runtime.Step();
  }

  // Starts a level as the section list does and waits for the game view's entry to end.
  void Start(int section, int level) {
    LevelManager::StartLevel(GameType::FLOW, section, level);
    StepSeconds(0.5);
  }

  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / 0.05 + 0.5);
    runtime.StepFrames(frames);
  }

  GameView* View() const { return engine::Object::FindFirstComponent<GameView>(); }
  template <class V>
  V* Find() const {
    return engine::Object::FindFirstComponent<V>();
  }
  bool Tap(const std::string& path) { return driver.Tap(path); }
  BaseContext* Top() const { return ContextManager::Instance().PeekContext(); }
  bool TopIs(const UIType& type) const { return Top() != nullptr && &Top()->ViewType() == &type; }

  // The events of that name sent so far, in order.
  std::vector<AttributionTracker::Params> Sent(const std::string& name) const {
    std::vector<AttributionTracker::Params> found;
    for (const auto& [n, p] : events) {
      if (n == name) found.push_back(p);
    }
    return found;
  }

  // How many pass-level interstitials were asked for so far.
  int PassLevelAds() const {
    int n = 0;
    for (const auto& line : log.Lines()) {
      if (line.text.find("ShowInterstitial >>> unitid=261") != std::string::npos) ++n;
    }
    return n;
  }

  // Writes the frame last drawn when COGMERE_SHOTS names a folder.
  void Shot(const std::string& name) { test_support::ShotIfAsked(runtime, presenter_, screenSize_, name); }

  engine::ScopedTimeZone zone_{"UTC"};
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  engine::MainThreadQueue queue_;
  engine::ScopedDefault<engine::MainThreadQueue> useQueue_;
  engine::TestWallClock clock_;
  std::shared_ptr<ServerData> settings_;
  GameDataLevelProgress progress_;
  std::vector<std::pair<std::string, AttributionTracker::Params>> events;
  engine::LogCapture log;
  engine::Vector2 screenSize_;
  engine::Runtime runtime;
  engine::HeadlessScreen screen_;
  engine::Presenter presenter_;
  engine::WorldSystem world;
  engine::UiSystem ui;
  engine::InputSystem input{runtime};
  engine::InputDriver driver{runtime};
};

}  // namespace gameview_test
