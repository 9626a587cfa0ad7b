// Shared by the economy views' tests: a runtime with UI and world systems, in-memory
// preferences, logging on, the framework's and the economy's templates, the canvas root and
// the UI camera, a fresh save record and a fixed time zone.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "frontend/economy/economy_templates.h"
#include "engine/base/scoped_default.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/time/local_zone.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"

class EconomyViewsTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  explicit EconomyViewsTest(std::array<int, 3> bursts = EconomyTemplates::kBurstCoins)
      : prefs_(engine::Preferences::OpenInMemory()), usePrefs_(*prefs_) {
    testClient_.emplace();
    DebugLog::Reload();
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    ViewTemplates::Register();
    EconomyTemplates::Register(bursts);
    ViewTemplates::CreateUIRoot();
    runtime.Step();
  }
  ~EconomyViewsTest() override {
    GameData::Unload();
    PlayerSettings::Use(nullptr);
    PlayerHooks::Reset();
    DebugLog::Reload();
  }

  float Now() const { return engine::Time::time(); }

  engine::ScopedTimeZone zone_{"UTC"};
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Runtime runtime;
  engine::WorldSystem world{runtime, {540, 960}};
  engine::UiSystem ui{runtime, {540, 960}};
};
