/*
 * Reads the display options and runs one desktop session on a runtime owned by the caller.
 * RunDesktop picks a window or a headless screen, puts a presenter on it, and connects sound,
 * input, world and UI through frame hooks and a shared draw list before it starts the first scene.
 * Control then stays in the runtime's Run until the session ends. Afterwards the last frame is
 * saved while the presenter still exists, and whatever refers to this function's locals is
 * detached before they go.
 */
#include "player/desktop.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/core/game_time.h"
#include "engine/core/scenes.h"
#include "engine/input/input_system.h"
#include "engine/io/data_folder.h"
#include "engine/platform/platform.h"
#include "engine/render/presenter.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "player/demo_scene.h"
#include "player/window_input.h"

namespace player {

// Usage prints this text ahead of its own table. It is written by hand, so a new branch in
// ParseDisplayOption needs its line here.
const char* const kDisplayOptionsHelp =
    "  --headless         run without a window (frames of a fixed length)\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  write the last frame as a PNG file (also headless)\n"
    "  --size WxH         the screen in pixels (default 540x960)\n"
    "  --drawing WAY      how the window draws (also $COGMERE_DRAWING): auto (the default: SDL's\n"
    "                     renderer where a hardware one exists, else surface), surface (our pixel\n"
    "                     loops, only what changed, on the window surface) or renderer (SDL's)\n";

namespace {

// True only when the whole text is one number that fits an int: empty text, "+5" and an overflow
// fail. "12x" fails too, but leaves 12 in value, so callers must not use value after false.
bool ParseInt(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

OptionResult ParseDisplayOption(int argc, char** argv, int& i, DisplayOptions& options,
                                std::string& error) {
  const std::string_view arg = argv[i];
  // Moves i only when a word follows. That word is taken whatever it looks like: "--frames
  // --headless" reads "--headless" as the count and is then refused.
  auto value = [&]() -> const char* {
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  if (arg == "--headless") {
    options.headless = true;
    return OptionResult::Taken;
  }
  if (arg == "--frames") {
    const char* v = value();
    if (v == nullptr) return OptionResult::Bad;
    // Zero is accepted. The unlimited run, a negative count, can be had only by leaving the option
    // out.
    if (!ParseInt(v, options.frames) || options.frames < 0) {
      error = "--frames needs a count of frames, not '" + std::string(v) + "'";
      return OptionResult::Bad;
    }
    return OptionResult::Taken;
  }
  if (arg == "--screenshot") {
    const char* v = value();
    if (v == nullptr) return OptionResult::Bad;
    options.screenshot = v;
    return OptionResult::Taken;
  }
  if (arg == "--size") {
    const char* v = value();
    if (v == nullptr) return OptionResult::Bad;
    const std::string_view size = v;
    const size_t x = size.find('x');
    int w = 0;
    int h = 0;
    // The missing 'x' is tested first, as the substr calls rely on its position. "800x600" splits
    // into 800 and 600; "800x600x2" fails because "600x2" is no number. The options are written
    // only after both sides pass.
    if (x == std::string_view::npos || !ParseInt(size.substr(0, x), w) ||
        !ParseInt(size.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
      error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), not '" + std::string(size) + "'";
      return OptionResult::Bad;
    }
    options.width = w;
    options.height = h;
    return OptionResult::Taken;
  }
  if (arg == "--drawing") {
    const char* v = value();
    if (v == nullptr) return OptionResult::Bad;
    const auto way = engine::ParseDrawingWay(v);
    if (!way) {
      error = "--drawing needs auto, surface or renderer, not '" + std::string(v) + "'";
      return OptionResult::Bad;
    }
    options.drawing = *way;
    // Recorded apart from the way itself, so that an explicit "auto" also wins over the
    // environment.
    options.drawingGiven = true;
    return OptionResult::Taken;
  }
  return OptionResult::NotMine;
}

bool ApplyDrawingEnvironment(DisplayOptions& options, std::string& error) {
  const char* value = std::getenv("COGMERE_DRAWING");
  // Must run after the whole command line is read, when drawingGiven is final. An unset or empty
  // variable counts as no choice, and a value overruled by --drawing is not checked.
  if (options.drawingGiven || value == nullptr || *value == '\0') return true;
  const auto way = engine::ParseDrawingWay(value);
  if (!way) {
    error = "COGMERE_DRAWING needs auto, surface or renderer, not '" + std::string(value) + "'";
    return false;
  }
  options.drawing = *way;
  return true;
}

int RunDesktop(engine::Runtime& runtime, const DisplayOptions& options, const RunSetup& setup) {
  std::unique_ptr<engine::Window> window;
  if (!options.headless) {
    window = engine::Window::Open({options.width, options.height, "Cogmere", true, options.drawing});
  }
  std::unique_ptr<engine::Screen> screen;
  // Tests the window and not options.headless, so a window that could not be opened also leads to
  // the headless screen, with the fixed clock.
  if (window) {
    screen = std::make_unique<engine::WindowScreen>(*window);
    runtime.SetClockMode(engine::ClockMode::Real);
  } else {
    screen = std::make_unique<engine::HeadlessScreen>(options.width, options.height);
    runtime.SetClockMode(engine::ClockMode::Fixed);
  }
  engine::Presenter presenter(runtime, *screen);

  // The sound device only for a window: a headless run stays silent, on the null device.
  engine::Audio& audio = engine::Audio::Instance();
  audio.Open(window != nullptr);
  const engine::HookToken audioHook = runtime.AddHook(engine::FramePhase::EndOfFrame, "audio.update",
                                                      [&audio] { audio.Update(engine::Time::unscaledFrameDelta()); });

  // Before the input system's poll, so the frame sees its own events.
  engine::HookToken inputHook = 0;
  // A token of 0 stands for no hook, which the clean-up at the end checks.
  if (window) {
    inputHook = runtime.AddHook(engine::FramePhase::Input, "window.events",
                                [&] { FeedWindowInput(runtime, *window); }, -100);
  }

  // The device id lives in the app's data folder, which main has chosen by now.
  engine::Platform::SetDataFolder(engine::DataFolder::Default().Root().string());
  if (auto* desktop = dynamic_cast<engine::DesktopDeviceInfo*>(&engine::Platform::Device())) {
    desktop->SetScreenSize(options.width, options.height);
  }
  engine::Platform::Install(std::make_unique<engine::DesktopHostActivity>(
      setup.debugMode || (std::getenv("COGMERE_DEBUG_MODE") != nullptr &&
                          std::strcmp(std::getenv("COGMERE_DEBUG_MODE"), "1") == 0),
      [w = window.get()] {
        // The pointer is null in a headless run, where the request does nothing. It does not own
        // the window, so this activity is replaced before the window is destroyed.
        if (w != nullptr) w->Minimize();
      }));

  // The presentation systems draw into the presenter's list and take their input from the
  // window's events.
  const engine::Vector2 screenSize{static_cast<float>(options.width), static_cast<float>(options.height)};
  // Locals are destroyed in reverse order, so these systems go before the presenter whose list
  // they draw into. Keep them declared after it.
  engine::InputSystem inputSystem(runtime);
  engine::WorldSystem world(runtime, screenSize);
  world.SetDrawTarget(&presenter.List());
  engine::UiSystem ui(runtime, screenSize);
  ui.SetDrawTarget(&presenter.List());

  RegisterDemoScene();
  // Runs last, so the first scene finds the systems in place and the demo scene's name registered.
  // An empty function is skipped, as calling it would throw.
  if (setup.start) setup.start();

  runtime.Run(options.frames);

  int code = 0;
  if (!options.screenshot.empty()) {
    const engine::Image frame = presenter.CaptureLastFrame();
    if (engine::SavePng(frame, options.screenshot)) {
      engine::Log::Infof("cogmere: wrote the last frame to '{}'", options.screenshot);
    } else {
      // A screenshot that could not be written makes the exit code 1; main keeps that code even
      // when the start-up failed as well.
      code = 1;
    }
  }
  // The runtime outlives this function, while the input hook refers to the local window, so the
  // hooks must not stay behind.
  runtime.RemoveHook(audioHook);
  if (inputHook != 0) runtime.RemoveHook(inputHook);
  engine::Platform::Install(std::unique_ptr<engine::HostActivity>());
  audio.Close();
  return code;
}

}  // namespace player
