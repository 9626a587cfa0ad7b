// The start-up, timed: from process start to the first frame drawn with the home view on top,
// headless on a fixed 30-frames-a-second clock, from an empty data folder (a first run) and
// again on the same folder (a returning player). Printed beside the waits the start-up itself
// asks for: the one frame the first scene waits for its load, the frame after each of the
// launcher's first two steps, the 0.2 s of the progress bar's last move (the only tween the
// sequence waits for) and the frame the home scene's load takes.
//
//   build/bench/startup/startup_bench [runs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "startup/debug/debug_views.h"
#include "startup/launcher/game_launcher.h"
#include "startup/launcher/startup_wiring.h"
#include "app/views/context_manager.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/input/input_system.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/presenter.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "frontend/dialogs/view_contexts.h"
#include "player/sdk_bridge.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double wallSeconds = 0;
  double gameSeconds = 0;
  int frames = 0;
  bool reached = false;
};

Run StartOnce(const std::filesystem::path& dataDir, Clock::time_point start) {
  engine::DataFolder data(dataDir);
  engine::Resources assets(COGMERE_ASSET_DIR);
  engine::MainThreadQueue queue;
  engine::ScopedDefault<engine::DataFolder> useData(data);
  engine::ScopedDefault<engine::Resources> useAssets(assets);
  engine::ScopedDefault<engine::MainThreadQueue> useQueue(queue);
  auto prefs = engine::Preferences::OpenInDataFolder(data);
  engine::ScopedDefault<engine::Preferences> usePrefs(*prefs);
  engine::Runtime runtime;
  engine::HeadlessScreen screen(540, 960);
  engine::Presenter presenter(runtime, screen);
  engine::InputSystem input(runtime);
  engine::WorldSystem world(runtime, {540, 960});
  engine::UiSystem ui(runtime, {540, 960});
  world.SetDrawTarget(&presenter.List());
  ui.SetDrawTarget(&presenter.List());
  engine::Platform::SetDataFolder(dataDir.string());
  auto sdk = player::BindSdkStandIn(std::nullopt);
  RegisterLauncherScenes(false);
  RegisterDebugViews(false);
  engine::Scenes::Load(kFirstScene);

  Run run;
  // The frame in which the home view is on top is drawn at its end: that one counts.
  while (run.frames < 600 && GameLauncher::StartupFailure().empty()) {
    runtime.Step();
    ++run.frames;
    if (ContextManager::Instance().IsCurrentContext<HomeViewContext>()) {
      run.reached = true;
      break;
    }
  }
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.gameSeconds = engine::Time::time();
  runtime.Quit();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point processStart = Clock::now();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const double frame = 1.0 / 30;
  const double required = 3 * frame + 0.2 + frame;
  const auto folder = std::filesystem::temp_directory_path() / ("cogmere-startup-bench-" + std::to_string(::getpid()));

  std::printf("%-16s %10s %10s %8s %12s %10s\n", "run", "wall ms", "game ms", "frames", "required ms", "ratio");
  int failures = 0;
  for (int i = 0; i < runs; ++i) {
    std::filesystem::remove_all(folder);
    for (const char* kind : {"first run", "returning"}) {
      const Clock::time_point start = (i == 0 && std::string(kind) == "first run") ? processStart : Clock::now();
      const Run run = StartOnce(folder, start);
      if (!run.reached) ++failures;
      std::printf("%-16s %10.1f %10.1f %8d %12.1f %10.2f\n", fmt::format("{} #{}", kind, i + 1).c_str(),
                  run.wallSeconds * 1000, run.gameSeconds * 1000, run.frames, required * 1000,
                  run.gameSeconds / required);
    }
  }
  std::filesystem::remove_all(folder);
  std::printf("game ms: the start-up's own clock (frames of 1/30 s); ratio: game time over the waits asked for\n");
  std::printf("wall ms: real time from %s to the home view's first frame\n", "process start (run 1) or the run's start");
  if (failures > 0) {
    std::fprintf(stderr, "startup_bench: %d runs did not reach the home view\n", failures);
    return 1;
  }
  return 0;
}
