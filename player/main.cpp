// The desktop program: runs the game in a window, or headless for tests and scripts.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "startup/debug/debug_views.h"
#include "startup/launcher/game_launcher.h"
#include "startup/launcher/startup_wiring.h"
#include "frontend/economy/economy_scenes.h"
#include "services/notify/h_local_notification.h"
#include "frontend/services/services_demo.h"
#include "frontend/gameview/shell_routes.h"
#include "app/views/scene_manager.h"
#include "data/content/level_manager.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "games/registry/game_loaders.h"
#include "player/asset_root.h"
#include "player/desktop.h"
#include "player/options.h"
#include "player/sdk_bridge.h"
#include "player/views_demo.h"

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

int main(int argc, char** argv) {
  const player::ParsedOptions parsed = player::ParseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "cogmere: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  const player::PlayerOptions& options = parsed.options;
  if (options.help) {
    std::fputs(player::Usage().c_str(), stdout);
    return 0;
  }

  engine::Log::Info("cogmere: starting");
  engine::DataFolder::Default().SetRoot(engine::DataFolder::ChooseRoot(options.dataDir));
  engine::Resources::Default().SetRoot(player::FindAssetRoot(options.assetDir, player::ProgramPath()));
  engine::Log::Infof("cogmere: built-in resources from {}", engine::Resources::Default().Root().string());
  if (!std::filesystem::is_directory(engine::Resources::Default().Root())) {
    engine::Log::Errorf("cogmere: no built-in resources at '{}' (see --assets)",
                        engine::Resources::Default().Root().string());
  }
  // The stored preferences live for the whole run; every value set is on disk at once.
  std::unique_ptr<engine::Preferences> preferences =
      engine::Preferences::OpenInDataFolder(engine::DataFolder::Default());
  engine::Preferences::SetDefault(preferences.get());
  engine::Runtime runtime;
  // The bridge itself starts in the launcher's first step.
  player::BindSdkStandIn(options.sdkMode);
  // Every game built into the program: its level loader, its scene and its in-build tools.
  games::RegisterAll();
  // Ctrl+C and a polite kill end the run after the current frame, with the app's quit calls.
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  runtime.AddHook(engine::FramePhase::BeginFrame, "quit signal", [&runtime] {
    if (quitSignal) runtime.RequestQuit();
  });

  RegisterLauncherScenes(options.debug);
  RegisterDebugViews(options.debug);
  if (options.demoViews) ViewsDemo::Register();
  player::RunSetup setup;
  setup.debugMode = options.debug;
  setup.start = [&options] {
    if (options.demoViews) {
      engine::Scenes::Load(ViewsDemo::kScene);
    } else if (options.scene) {
      engine::Scenes::Load(*options.scene);
    } else {
      engine::Scenes::Load(kFirstScene);
    }
  };
  // A start-up that cannot go on says why on the launcher screen; a headless run has nobody
  // to read it, so it ends and reports the reason.
  if (options.display.headless) {
    runtime.AddHook(engine::FramePhase::BeginFrame, "start-up failure", [&runtime] {
      if (!GameLauncher::StartupFailure().empty()) runtime.RequestQuit();
    });
  }

  // In-build scenes: tools and view previews, opened by name instead of the game.
  EconomyScenes::Register();
  ServicesDemo::Register();
  // There is no notification plug-in on the desktop: this one logs what it is asked to do.
  HLocalNotification::Bind(std::make_shared<RecordingNotificationPlugin>());
  // A level that cannot be played sends the player back to the section list.
  LevelManager::Hooks().backToSectionList = [] {
    SceneManager::DelayLoadToHome(0, false, [] {
      ShellRoutes::Call(ShellRoutes::Get().pushSectionSelect, "the section list", -1, false);
    });
  };
  if (options.scene && !engine::Scenes::Exists(*options.scene)) {
    std::fprintf(stderr, "cogmere: no in-build scene '%s'\n", options.scene->c_str());
    return 2;
  }

  int code = player::RunDesktop(runtime, options.display, setup);
  if (!GameLauncher::StartupFailure().empty()) {
    std::fprintf(stderr, "cogmere: start-up failed: %s\n", GameLauncher::StartupFailure().c_str());
    if (code == 0) code = 3;
  }
  runtime.Quit();
  engine::Preferences::SetDefault(nullptr);
  return code;
}
