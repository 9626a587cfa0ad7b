// The program's real screens on the window path, timed: start-up from an empty data folder to
// the home view, the first-start home with its daily-rewards dialog, plain home (the dialog
// closed, the gift icon moving), each game's first board while its guide or tweens move, and
// the settlement after a won level, after a win that raises the player level and with its lucky
// wheel turning. Every size runs in a child process of its own, in a
// window of SDL's offscreen video driver (set here unless SDL_VIDEODRIVER names another), on
// a fixed clock of 30 frames a second.
//
// Reported per screen: the process's CPU time per frame (every thread, so a rasteriser's
// threads count too), the same over the frames that were drawn (not skipped as unchanged),
// and wall time per frame; for the home screens and the settlements also when each frame is
// drawn whole (the window told that its picture was lost), and for plain home the one whole
// frame that follows its run of frames drawn where the icon moved; then the frames and times to the
// home view and the peak RSS. --drawing (or
// $COGMERE_DRAWING) picks the window's way of drawing, as the program's option does; --shots
// writes what the window shows after each screen's frames, as PNGs into a folder.
//
//   build/bench/player/screens_bench [--size WxH]... [--frames N] [--games NAME,...] [--drawing WAY]
//                                    [--shots DIR]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/core/game_type.h"
#include "app/views/context_manager.h"
#include "app/views/ui_type.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/random.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/input/input_system.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "frontend/dialogs/view_contexts.h"
#include "frontend/economy/reward_views.h"
#include "frontend/gameview/level_settlement_view.h"
#include "games/registry/game_loaders.h"
#include "player/sdk_bridge.h"
#include "services/notify/h_local_notification.h"
#include "startup/debug/debug_views.h"
#include "startup/launcher/game_launcher.h"
#include "startup/launcher/startup_wiring.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Options {
  std::vector<std::pair<int, int>> sizes;
  int frames = 150;
  std::vector<std::string> games;  // empty: every game with levels
  engine::DrawingWay drawing = engine::DrawingWay::Auto;
  std::string shots;  // empty: none written
};

class Bench {
 public:
  Bench(engine::Runtime& runtime, engine::Window& window, engine::Presenter& presenter, const Options& options)
      : runtime_(runtime), window_(window), presenter_(presenter), options_(options) {}

  // CPU and wall milliseconds per frame over the run's frames (or `frames` of them); with
  // `whole` every frame is drawn in full. One whole frame right after a measured run ("whole
  // after") tells what the run's frames, drawn only where they changed, left kept.
  void Measure(const std::string& screen, bool whole = false, int frames = 0) {
    if (frames <= 0) frames = options_.frames;
    double cpuDrawn = 0;
    double cpuAll = 0;
    int drawn = 0;
    const Clock::time_point wall = Clock::now();
    for (int i = 0; i < frames; ++i) {
      if (whole) window_.LosePicture();
      const std::uint64_t unchanged = presenter_.UnchangedFrames();
      const double cpu = CpuSeconds();
      runtime_.Step();
      const double spent = CpuSeconds() - cpu;
      cpuAll += spent;
      if (presenter_.UnchangedFrames() == unchanged) {
        cpuDrawn += spent;
        ++drawn;
      }
    }
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - wall).count() / frames;
    const char* way = !whole ? "" : frames == 1 ? ", whole after" : ", whole";
    std::printf("%-28s %5dx%-5d %9.3f %9.3f %9.3f %9d %9.1f\n", (screen + way).c_str(), window_.Width(),
                window_.Height(), cpuAll * 1000 / frames, drawn > 0 ? cpuDrawn * 1000 / drawn : 0.0, wallMs,
                frames - drawn, PeakRssMb());
    std::fflush(stdout);
    if (!options_.shots.empty() && !whole) Shoot(screen);
  }

  // What the window shows now, as <shots>/<screen>-<W>x<H>.png (only the surface way keeps it).
  void Shoot(const std::string& screen) const {
    std::string name;
    for (const char c : screen) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        name += c;
      } else if (!name.empty() && name.back() != '-') {
        name += '-';
      }
    }
    const engine::Image shown = window_.ReadShown();
    const std::string path = fmt::format("{}/{}-{}x{}.png", options_.shots, name, window_.Width(), window_.Height());
    if (shown.width == 0 || !engine::SavePng(shown, path)) std::fprintf(stderr, "could not write %s\n", path.c_str());
  }

  // Steps until `done` holds, at most `limit` frames; the frames it took, or -1.
  int StepUntil(const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      runtime_.Step();
      if (done()) return i;
    }
    return -1;
  }

  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.Step();
  }

 private:
  engine::Runtime& runtime_;
  engine::Window& window_;
  engine::Presenter& presenter_;
  const Options& options_;
};

bool TopIs(const UIType& type) {
  const BaseContext* top = ContextManager::Instance().PeekContext();
  return top != nullptr && &top->ViewType() == &type;
}

// The first game the run plays (the one whose settlement the games' pass measures).
std::optional<GameType> FirstGame(const Options& options) {
  for (const auto& [type, name] : kGameTypeEntries) {
    if (type == GameType::UNKNOW || GameContentManager::Instance().GetFirstSection(type) == nullptr) continue;
    if (options.games.empty() || std::find(options.games.begin(), options.games.end(), std::string(name)) !=
                                     options.games.end()) {
      return type;
    }
  }
  return std::nullopt;
}

LevelSettleMentView* Settlement() { return engine::Object::FindFirstComponent<LevelSettleMentView>(); }

// Plays `type`'s next level (from the settlement on top, its next button; else the level the
// game opens on) and wins it, `beforeWin` run on its board; true once the settlement is on top.
bool WinNextLevel(Bench& bench, GameType type, const std::function<void()>& beforeWin = {}) {
  if (LevelSettleMentView* settlement = Settlement()) {
    settlement->OnBtnNextClicked();
  } else {
    LevelManager::PlayNewGame(type);
  }
  if (bench.StepUntil([] { return TopIs(UIType::GameView) && Settlement() == nullptr; }, 300) < 0) return false;
  bench.Steps(10);
  if (beforeWin) beforeWin();
  LevelManager::LevelComplete();
  return bench.StepUntil([] { return TopIs(UIType::LevelSettleMentView); }, 300) >= 0;
}

// The settlement of a win that raises the player level (its reward panel and trophy), and that
// of a win whose lucky-wheel entry shows (one win in four draws it; never at a level-up),
// pressed: the wheel turning.
void MeasureLevelUpAndWheel(Bench& bench, const Options& options) {
  const std::optional<GameType> type = FirstGame(options);
  const ServerData* settings = PlayerSettings::Current();
  if (!type || settings == nullptr || !settings->userLevel) return;
  // The level the game opens on was won by the games' pass: won again, it leads to a new one.
  if (!WinNextLevel(bench, *type)) return;
  const bool levelUp = WinNextLevel(bench, *type, [settings] {
    // One point short of the next player level: the win's experience raises it.
    PlayerInfo& player = GameData::GetPlayerData();
    const std::int64_t missing = settings->userLevel->GetLevelExp(player.GetLevel() + 1) - player.GetExp() - 1;
    if (missing > 0) player.AddExp(static_cast<int>(missing), XpChangeType::daily);
  });
  if (levelUp && bench.StepUntil([] { return Settlement() != nullptr && Settlement()->RewardPanelShown(); }, 300) >= 0) {
    bench.Steps(30);
    bench.Measure("settlement, level-up");
    bench.Measure("settlement, level-up", true);
  } else {
    std::printf("%-28s never showed its reward panel\n", "settlement, level-up");
  }

  engine::Random::Default().Seed(1);
  for (int win = 0; win < 16; ++win) {
    if (!WinNextLevel(bench, *type)) break;
    bench.Steps(5);  // the entry draws when it starts
    LuckyWheelControl* entry = engine::Object::FindFirstComponent<LuckyWheelControl>();
    engine::Button* button = entry ? entry->button.Get() : nullptr;
    if (button == nullptr || !entry->object().IsActiveInHierarchy()) continue;
    button->Press();
    if (bench.StepUntil([entry] { return entry->view && entry->view->isRotating; }, 30) < 0) break;
    bench.Steps(30);
    bench.Measure("settlement, wheel");
    bench.Measure("settlement, wheel", true);
    return;
  }
  std::printf("%-28s never showed its wheel\n", "settlement, wheel");
}

int RunSize(int width, int height, const Options& options) {
  const Clock::time_point start = Clock::now();
  const double cpuStart = CpuSeconds();
  const auto folder = std::filesystem::temp_directory_path() /
                      fmt::format("cogmere-screens-bench-{}-{}x{}", ::getpid(), width, height);
  std::filesystem::remove_all(folder);
  engine::DataFolder data(folder);
  engine::Resources assets(COGMERE_ASSET_DIR);
  engine::MainThreadQueue queue;
  engine::ScopedDefault<engine::DataFolder> useData(data);
  engine::ScopedDefault<engine::Resources> useAssets(assets);
  engine::ScopedDefault<engine::MainThreadQueue> useQueue(queue);
  auto prefs = engine::Preferences::OpenInDataFolder(data);
  engine::ScopedDefault<engine::Preferences> usePrefs(*prefs);
  engine::Runtime runtime;
  auto window = engine::Window::Open({width, height, "Cogmere", false, options.drawing});
  if (!window) {
    std::fprintf(stderr, "screens_bench: no window at %dx%d\n", width, height);
    return 1;
  }
  engine::WindowScreen screen(*window);
  engine::Presenter presenter(runtime, screen);
  engine::InputSystem input(runtime);
  const engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
  engine::WorldSystem world(runtime, size);
  engine::UiSystem ui(runtime, size);
  world.SetDrawTarget(&presenter.List());
  ui.SetDrawTarget(&presenter.List());
  engine::Platform::SetDataFolder(folder.string());
  auto sdk = player::BindSdkStandIn(std::nullopt);
  games::RegisterAll();
  HLocalNotification::Bind(std::make_shared<RecordingNotificationPlugin>());
  RegisterLauncherScenes(false);
  RegisterDebugViews(false);
  engine::Scenes::Load(kFirstScene);

  Bench bench(runtime, *window, presenter, options);
  const int homeFrames =
      bench.StepUntil([] { return ContextManager::Instance().IsCurrentContext<HomeViewContext>(); }, 600);
  const double homeWallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double homeCpuMs = (CpuSeconds() - cpuStart) * 1000;
  const double homeRss = PeakRssMb();
  if (homeFrames < 0) {
    std::fprintf(stderr, "screens_bench: the home view never came (%s)\n", GameLauncher::StartupFailure().c_str());
    return 1;
  }

  // The start-up dialog queue opens the daily rewards once home has settled.
  bench.StepUntil([] { return !ContextManager::Instance().IsCurrentContext<HomeViewContext>(); }, 90);
  bench.Steps(30);
  bench.Measure("home + dialog");
  bench.Measure("home + dialog", true);
  if (const BaseContext* top = ContextManager::Instance().PeekContext();
      top != nullptr && !ContextManager::Instance().IsCurrentContext<HomeViewContext>()) {
    ContextManager::Instance().Pop(top->ViewType(), true);
  }
  bench.Steps(60);
  bench.Measure("plain home");
  bench.Measure("plain home", true, 1);
  bench.Measure("plain home", true);

  bool settled = false;
  for (const auto& [type, name] : kGameTypeEntries) {
    if (type == GameType::UNKNOW || GameContentManager::Instance().GetFirstSection(type) == nullptr) continue;
    const std::string game(name);
    if (!options.games.empty() && std::find(options.games.begin(), options.games.end(), game) == options.games.end()) {
      continue;
    }
    LevelManager::PlayNewGame(type);
    if (bench.StepUntil([] { return TopIs(UIType::GameView); }, 300) < 0) {
      std::printf("%-28s never showed its board\n", game.c_str());
      continue;
    }
    bench.Steps(30);
    bench.Measure(game + " board");
    if (!settled) {
      // A won level: the settlement with its wheel of rewards.
      LevelManager::LevelComplete();
      if (bench.StepUntil([] { return TopIs(UIType::LevelSettleMentView); }, 300) >= 0) {
        bench.Steps(30);
        bench.Measure("settlement");
        bench.Measure("settlement", true);
        settled = true;
      }
    }
  }
  MeasureLevelUpAndWheel(bench, options);
  std::printf("%-28s %5dx%-5d frames %d, %.0f ms of game time, %.1f ms wall, %.1f ms CPU, %.1f MB RSS at home\n",
              "start-up to home", width, height, homeFrames, homeFrames * 1000.0 / 30, homeWallMs, homeCpuMs, homeRss);
  std::printf("%-28s %5dx%-5d %.1f MB, drawing '%s'\n", "peak RSS", width, height, PeakRssMb(),
              std::string(engine::DrawingWayName(window->Drawing())).c_str());
  runtime.Quit();
  std::filesystem::remove_all(folder);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    int w = 0;
    int h = 0;
    if (arg == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2 && w >= 16 && h >= 16) {
      options.sizes.emplace_back(w, h);
      ++i;
    } else if (arg == "--frames" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      options.frames = std::atoi(argv[++i]);
    } else if (arg == "--games" && i + 1 < argc) {
      std::string list = argv[++i];
      for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) options.games.push_back(list.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (arg == "--drawing" && i + 1 < argc && engine::ParseDrawingWay(argv[i + 1])) {
      options.drawing = *engine::ParseDrawingWay(argv[++i]);
    } else if (arg == "--shots" && i + 1 < argc) {
      options.shots = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: screens_bench [--size WxH]... [--frames N] [--games NAME,...] [--drawing WAY] [--shots DIR]\n");
      return 2;
    }
  }
  if (options.sizes.empty()) options.sizes = {{540, 960}, {1080, 1920}};
  if (const char* way = std::getenv("COGMERE_DRAWING"); way != nullptr && engine::ParseDrawingWay(way) &&
      options.drawing == engine::DrawingWay::Auto) {
    options.drawing = *engine::ParseDrawingWay(way);
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The game's log would bury the figures.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);

  std::printf("%-28s %11s %9s %9s %9s %9s %9s\n", "screen", "size", "cpu ms", "drawn ms", "wall ms", "unchanged",
              "rss MB");
  int failures = 0;
  for (const auto& [w, h] : options.sizes) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      const int code = RunSize(w, h, options);
      std::fflush(stdout);
      _exit(code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  std::printf("cpu ms, wall ms: per frame over the frames measured (whole: each drawn in full); drawn ms: CPU per "
              "frame over the frames drawn; unchanged: frames not drawn again\n");
  return failures == 0 ? 0 : 1;
}
