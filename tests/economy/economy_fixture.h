// A clean economy world for a test: a runtime with UI and world systems, in-memory
// preferences, the built asset tree (language tables), an English device, logging on, a fixed
// time zone and a test wall clock, a catalogue of three games, every game switched on, the
// save record made from settings the test can change first, and the hooks empty.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/base/main_thread_dispatcher.h"
#include "app/base/ui_event_center.h"
#include "app/views/scene_manager.h"
#include "app/views/view_templates.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_records.h"
#include "data/content/game_type_config.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "data/player/player_info.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/time/local_zone.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "services/sdk/local_native_sdk.h"
#include "tests/data/content/analytics_recorder.h"
#include "tests/support/game_setup.h"

// Counts the bus events of some ids for the life of the object.
class BusCounter {
 public:
  explicit BusCounter(std::vector<UIEventType> ids) : ids_(std::move(ids)) {
    for (UIEventType id : ids_) {
      UIEventCenter::Instance().AddListener(id, this, [this](UIEvent& e) { seen.push_back(e.m_eventID); });
    }
  }
  ~BusCounter() {
    for (UIEventType id : ids_) UIEventCenter::Instance().RemoveListener(id, this);
  }
  int Count(UIEventType id) const { return static_cast<int>(std::count(seen.begin(), seen.end(), id)); }
  int Take(UIEventType id) {
    const int n = Count(id);
    std::erase(seen, id);
    return n;
  }
  std::vector<UIEventType> seen;

 private:
  std::vector<UIEventType> ids_;
};

class EconomyFixture : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  // `standInSdk`: the local SDK stand-in answers as the native side (videos, adverts) instead
  // of the analytics recorder.
  explicit EconomyFixture(bool standInSdk = false)
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_),
        useQueue_(queue_),
        clock_(engine::DateTime(2026, 3, 10, 10, 0, 0, engine::DateTimeKind::Local)) {
    testClient_.emplace();
    DebugLog::Reload();
    test_support::InstallEnglishDevice();
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    SceneManager::activeSceneName.clear();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    MainThreadDispatcher::Instance();
    test_support::SwitchOnEveryGame();
    InitCatalogue();
    settings_ = DefaultSettings();
    if (standInSdk) {
      Osk::Native::LocalSdkSettings sdk;
      sdk.delay = 0.5;
      sdk_ = Osk::Native::BindLocalStandIn(sdk);
      Osk::Client::Osk::Init();
      runtime.Step();
    } else {
      analytics_.Start(runtime, [this](const std::string& name, SentParams params, bool) {
        events_.push_back({name, std::move(params)});
      });
    }
  }

  ~EconomyFixture() override {
    if (sdk_) Osk::Native::BindNativeBackend(nullptr);
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    GameContentManager::Instance().Reset();
    LevelManager::Reset();
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    DebugLog::Reload();
  }

  static ResponseGameInfo Game(const std::string& type, std::initializer_list<int> ids, int count = 3) {
    return test_support::CatalogueGame(type, ids, count);
  }

  // FLOW (sections 0-3), TANGRAM (0-2) and PLUMBER (0-1), three levels each.
  static void InitCatalogue() {
    auto catalogue = std::make_shared<ResponseGames>();
    catalogue->games = {Game("FLOW", {0, 1, 2, 3}), Game("TANGRAM", {0, 1, 2}), Game("PLUMBER", {0, 1})};
    catalogue->Version = 1;
    GameContentManager::Instance().Init(catalogue, catalogue, "test-iv!", "Test level key 42", true);
  }

  // 100 initial coins; player levels 1-3 needing 10/20/30 experience; "easy" levels worth 7
  // experience; FLOW, TANGRAM, PLUMBER open at levels 0, 3, 5; 4 videos a day worth 25 coins;
  // the timed-reward table; seven new-player days.
  static std::shared_ptr<ServerData> DefaultSettings() {
    auto s = std::make_shared<ServerData>();
    s->global = std::make_shared<GlobalSettings>();
    s->global->initialCoin = 100;
    test_support::UseThreePlayerLevels(*s);
    s->gameUnlock = std::make_shared<GameUnlockConfig>();
    s->gameUnlock->gameName = "FLOW,TANGRAM,PLUMBER";
    s->gameUnlock->unlockLevel = "0,3,5";
    s->gameUnlock->unlockCoin = "0,300,500";
    s->gameUnlock->OnDeserialized();
    s->adsettings = std::make_shared<AdConfig>();
    s->adsettings->videoTimes = 4;
    s->adsettings->videoReward = 25;
    s->timedReward = std::make_shared<TimedRewardConfig>();
    s->timedReward->Init();
    s->newPlayerReward = std::make_shared<NewPlayerRewardConfig>();
    s->newPlayerReward->value = "coin20,xp50,halfOff,coin30,coin40,coin50,coin100";
    s->newPlayerReward->Init();
    s->mission = std::make_shared<MissionConfig>();
    MissionConfig& m = *s->mission;
    m.dailyPuzzleCompleted = std::make_shared<DailyLevelMission>(DailyLevelMission{3, 30});
    m.dailyGameTime = std::make_shared<DailyGameTimeMission>(DailyGameTimeMission{2, 20});
    m.dailyHint = std::make_shared<DailyHintMission>(DailyHintMission{2, "halfOff"});
    m.dailyVideo = std::make_shared<DailyVideoMission>(DailyVideoMission{2, "halfOff"});
    m.puzzleCompleted = Milestones<LevelCompleteMissionConfig>("3,5,8", "100,200,500");
    m.playerLevel = Milestones<PlayerLevelMissionConfig>("1,2", "50,80");
    m.unlock = std::make_shared<UnlockMissionConfig>();
    m.unlock->GameName = "TANGRAM,FLOW";
    m.unlock->Reward = "200,300";
    m.unlock->Init();
    return s;
  }

  template <class Section>
  static std::shared_ptr<Section> Milestones(const std::string& targets, const std::string& rewards) {
    auto section = std::make_shared<Section>();
    section->Target = targets;
    section->Reward = rewards;
    section->Init();
    return section;
  }

  struct SentEvent {
    std::string name;
    SentParams params;
  };
  // The sent events of one name, in order.
  std::vector<SentParams> Sent(const std::string& name) const {
    std::vector<SentParams> found;
    for (const SentEvent& e : events_) {
      if (e.name == name) found.push_back(e.params);
    }
    return found;
  }

  // The first run's start-up: catalogue, settings, save record.
  void StartUp() {
    if (!GameContentManager::Instance().IsReady()) InitCatalogue();
    GameData::Initialize(settings_);
  }
  // A new run over the same stored preferences.
  void Restart() {
    GameData::Unload();
    StartUp();
  }

  PlayerInfo& Player() { return GameData::GetPlayerData(); }
  float Now() const { return engine::Time::time(); }

  engine::ScopedTimeZone zone_{"UTC"};
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  engine::MainThreadQueue queue_;
  engine::ScopedDefault<engine::MainThreadQueue> useQueue_;
  engine::TestWallClock clock_;
  std::shared_ptr<ServerData> settings_;
  engine::LogCapture log_;
  AnalyticsRecorder analytics_;
  std::shared_ptr<Osk::Native::LocalNativeSdk> sdk_;
  std::vector<SentEvent> events_;
  // Last, so that its objects go while the stores above still stand.
  engine::Runtime runtime;
  engine::WorldSystem world{runtime, {540, 960}};
  engine::UiSystem ui{runtime, {540, 960}};
};
