// The desktop side of the program: the display options, the window or the headless screen,
// the mouse and keys fed into the game's input, sound, and the screenshot of the last frame.
#pragma once

#include <functional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/window.h"

namespace player {

struct DisplayOptions {
  bool headless = false;
  int frames = -1;          // stop after this many frames; negative: until the window closes
  std::string screenshot;   // write the last frame here as PNG
  int width = 540;
  int height = 960;
  // How the window draws; auto unless --drawing or $COGMERE_DRAWING names a way.
  engine::DrawingWay drawing = engine::DrawingWay::Auto;
  bool drawingGiven = false;  // by --drawing, which wins over the environment
};

// The drawing way $COGMERE_DRAWING names for `options` when --drawing named none; `error`
// says what is wrong with a value that names no way.
bool ApplyDrawingEnvironment(DisplayOptions& options, std::string& error);

// The lines `--help` prints for these options.
extern const char* const kDisplayOptionsHelp;

enum class OptionResult { NotMine, Taken, Bad };

// Reads the display option at argv[i], moving i past its value. `error` says what is wrong
// with a bad one.
OptionResult ParseDisplayOption(int argc, char** argv, int& i, DisplayOptions& options,
                                std::string& error);

// What the program starts once the window (or the headless screen) and the systems that draw
// and take input are up.
struct RunSetup {
  // The host's debug mode: the program's debug switch.
  bool debugMode = false;
  // Loads the first scene.
  std::function<void()> start;
};

// Shows the runtime's frames in a window (or headless, or when there is no display) until the
// window closes or the frames are done, then writes the screenshot. Returns the exit code.
int RunDesktop(engine::Runtime& runtime, const DisplayOptions& options, const RunSetup& setup);

}  // namespace player
