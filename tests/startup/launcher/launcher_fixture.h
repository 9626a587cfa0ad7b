// The whole start-up, headless: a fresh data folder (or the same one again, for a second run),
// the built-in resources of the build, the stored preferences in that folder, the UI and world
// systems of a 540 x 960 screen drawing into a presenter (so a frame can be captured), the local
// SDK stand-in, and the launcher's scenes. A test starts the first scene and steps frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <functional>
#include <memory>
#include <string>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "startup/launcher/game_launcher.h"
#include "startup/launcher/startup_wiring.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/config_files.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/view_contexts.h"
#include "player/sdk_bridge.h"
#include "services/sdk/native_backend.h"
#include "tests/data/content/temp_folder.h"

// One run of the program over a data folder that outlives it.
class LauncherRun {
 public:
  LauncherRun(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir, int width = 540,
              int height = 960)
      : data_(dataDir),
        assets_(assetDir),
        dataScope_(data_),
        assetScope_(assets_),
        queueScope_(queue_),
        prefs_(engine::Preferences::OpenInDataFolder(data_)),
        prefsScope_(*prefs_),
        screen_(width, height),
        presenter_(runtime_, screen_),
        world_(runtime_, {static_cast<float>(width), static_cast<float>(height)}),
        ui_(runtime_, {static_cast<float>(width), static_cast<float>(height)}) {
    world_.SetDrawTarget(&presenter_.List());
    ui_.SetDrawTarget(&presenter_.List());
    engine::Platform::SetDataFolder(dataDir.string());
    GameData::Unload();
    PlayerHooks::Reset();
    LevelManager::Reset();
    GameContentManager::Instance().Reset();
    ServerConfig::Instance().Reset();
    ConfigVersion::ResetCheck();
    GameLauncher::ResetForTest();
    SceneManager::activeSceneName.clear();
    sdk_ = player::BindSdkStandIn(std::nullopt);
    RegisterLauncherScenes(debugSwitch);
  }
  ~LauncherRun() {
    Osk::Native::BindNativeBackend(nullptr);
    GameData::Unload();
    PlayerHooks::Reset();
    LevelManager::Reset();
    GameContentManager::Instance().Reset();
    ServerConfig::Instance().Reset();
  }

  void Start() { engine::Scenes::Load(kFirstScene); }
  // Steps until `done` holds or `limit` frames have passed; the number of frames stepped.
  int StepUntil(const std::function<bool()>& done, int limit = 300) {
    int frames = 0;
    while (frames < limit && !done()) {
      runtime_.Step();
      ++frames;
    }
    return frames;
  }
  // The launcher of this run once its scene is up; never makes one.
  GameLauncher* launcher() { return engine::Object::FindFirstComponent<GameLauncher>(); }
  bool HomeOnTop() { return ContextManager::Instance().IsCurrentContext<HomeViewContext>(); }
  bool Failed() { return !GameLauncher::StartupFailure().empty(); }
  engine::Image Capture() { return presenter_.CaptureLastFrame(); }
  engine::Runtime& runtime() { return runtime_; }
  engine::UiSystem& ui() { return ui_; }
  engine::WorldSystem& world() { return world_; }
  // Runs the start-up to the home view (or its failure); false when it did not get there.
  bool RunToHome(int limit = 300) {
    Start();
    StepUntil([&] { return HomeOnTop() || Failed(); }, limit);
    return HomeOnTop();
  }
  engine::Preferences& prefs() { return *prefs_; }

  static inline bool debugSwitch = false;

 private:
  engine::Runtime runtime_;
  engine::DataFolder data_;
  engine::Resources assets_;
  engine::MainThreadQueue queue_;
  engine::ScopedDefault<engine::DataFolder> dataScope_;
  engine::ScopedDefault<engine::Resources> assetScope_;
  engine::ScopedDefault<engine::MainThreadQueue> queueScope_;
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> prefsScope_;
  engine::HeadlessScreen screen_;
  engine::Presenter presenter_;
  engine::WorldSystem world_;
  engine::UiSystem ui_;
  engine::InputSystem input_{runtime_};
  std::shared_ptr<Osk::Native::LocalNativeSdk> sdk_;
};

class LauncherTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  LauncherTest() { testClient_.emplace(); }

  std::unique_ptr<LauncherRun> NewRun(int width = 540, int height = 960) {
    run_.reset();
    run_ = std::make_unique<LauncherRun>(dataDir_.path(), assetDir(), width, height);
    return std::move(run_);
  }
  static std::filesystem::path assetDir() { return COGMERE_ASSET_DIR; }

  // A run over a copy of the built-in resources without the entries named (links to the
  // build's own files, so the copy is cheap).
  std::unique_ptr<LauncherRun> NewRunWithout(std::initializer_list<std::string> missing) {
    std::filesystem::remove_all(assetCopy_.path());
    std::filesystem::create_directories(assetCopy_.path());
    for (const auto& entry : std::filesystem::directory_iterator(assetDir())) {
      const std::string name = entry.path().filename().string();
      if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
      std::filesystem::create_symlink(entry.path(), assetCopy_.path() / name);
    }
    return std::make_unique<LauncherRun>(dataDir_.path(), assetCopy_.path());
  }
  std::string DataText(const std::string& file) const {
    std::ifstream in(dataDir_.path() / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  TempFolder assetCopy_;
  TempFolder dataDir_;
  std::unique_ptr<LauncherRun> run_;
  engine::LogCapture log_;
};
