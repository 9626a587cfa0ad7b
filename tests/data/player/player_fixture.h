// A clean player world for a test: the content fixture's folders and catalogue helpers, an
// in-memory preference store, a fixed time zone and a test clock, the save record forgotten,
// the hooks empty and every analytics event recorded as the native side receives it.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/base/ui_event_center.h"
#include "app/views/scene_manager.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "data/player/player_info.h"
#include "data/player/prefs_store.h"
#include "engine/base/scoped_default.h"
#include "engine/io/preferences.h"
#include "engine/time/local_zone.h"
#include "engine/time/wall_clock.h"
#include "tests/data/content/analytics_recorder.h"
#include "tests/data/content/content_fixture.h"

struct SentEvent {
  std::string name;
  SentParams params;
};

class PlayerFixture : public ContentFixture {
 protected:
  PlayerFixture()
      : prefs_(engine::Preferences::OpenInMemory()),
        prefsScope_(*prefs_),
        clock_(engine::DateTime(2026, 3, 10, 10, 0, 0, engine::DateTimeKind::Utc)) {}

  void SetUp() override {
    ContentFixture::SetUp();
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    // The scene flow's name of the running scene outlives a test's runtime.
    SceneManager::activeSceneName.clear();
    RecordAnalytics(*engine::Runtime::Current());
  }

  // Starts the bridge in `runtime` with the events recorded into events_ (again for a test
  // that makes a runtime of its own).
  void RecordAnalytics(engine::Runtime& runtime) {
    analytics_.Start(runtime, [this](const std::string& name, SentParams params, bool) {
      events_.push_back({name, std::move(params)});
    });
  }

  void TearDown() override {
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    ContentFixture::TearDown();
  }

  // A catalogue of FLOW (sections 0-3), TANGRAM (0-2) and PLUMBER (0-1), three levels each.
  void InitCatalogue() {
    InitStore(Catalogue({Game("FLOW", {0, 1, 2, 3}), Game("TANGRAM", {0, 1, 2}), Game("PLUMBER", {0, 1})}));
  }

  // Settings: 100 initial coins, player levels 1-3 needing 10/20/30 experience, "easy" levels
  // worth 7 experience, FLOW, TANGRAM and PLUMBER open at levels 0, 3 and 5, 4 videos a day.
  std::shared_ptr<ServerData> Settings(const std::string& unlockNames = "FLOW,TANGRAM,PLUMBER",
                                       const std::string& unlockLevels = "0,3,5",
                                       const std::string& unlockCoins = "0,300,500") {
    auto settings = std::make_shared<ServerData>();
    settings->global = std::make_shared<GlobalSettings>();
    settings->global->initialCoin = 100;
    settings->userLevel = std::make_shared<PlayerLevelConfig>();
    settings->userLevel->level = "1,2,3";
    settings->userLevel->experience = "10,20,30";
    settings->userLevel->coin = "25,50,75";
    settings->userLevel->coinMultiple = 1.5f;
    settings->userLevel->Init();
    settings->gameExperience = std::make_shared<GameExpConfig>();
    settings->gameExperience->sectionName = "easy,hard";
    settings->gameExperience->experience = "7,12";
    settings->gameExperience->Init();
    settings->gameUnlock = std::make_shared<GameUnlockConfig>();
    settings->gameUnlock->gameName = unlockNames;
    settings->gameUnlock->unlockLevel = unlockLevels;
    settings->gameUnlock->unlockCoin = unlockCoins;
    settings->gameUnlock->OnDeserialized();
    settings->adsettings = std::make_shared<AdConfig>();
    settings->adsettings->videoTimes = 4;
    return settings;
  }

  // The first run's start-up: catalogue, settings, save record.
  void StartUp(std::shared_ptr<ServerData> settings = nullptr) {
    if (!GameContentManager::Instance().IsReady()) InitCatalogue();
    GameData::Initialize(settings ? settings : Settings());
  }

  // A new run over the same stored preferences.
  void Restart(std::shared_ptr<ServerData> settings = nullptr) {
    GameData::Unload();
    StartUp(std::move(settings));
  }

  std::string StoredText(std::string_view key) const { return prefs_->GetText(key); }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : events_) names.push_back(event.name);
    return names;
  }

  engine::ScopedTimeZone zone_{"UTC"};
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> prefsScope_;
  engine::TestWallClock clock_;
  AnalyticsRecorder analytics_;
  std::vector<SentEvent> events_;
};

// Records the bus events of some ids with their parameters, for the life of the object.
class BusRecorder {
 public:
  explicit BusRecorder(std::vector<UIEventType> ids) : ids_(std::move(ids)) {
    for (UIEventType id : ids_) {
      UIEventCenter::Instance().AddListener(id, this, [this](UIEvent& e) { seen.push_back({e.m_eventID, e.m_eventParams}); });
    }
  }
  ~BusRecorder() {
    for (UIEventType id : ids_) UIEventCenter::Instance().RemoveListener(id, this);
  }
  std::vector<std::pair<UIEventType, UIEventParams>> seen;

 private:
  std::vector<UIEventType> ids_;
};
