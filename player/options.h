// The desktop program's command line, parsed in one place: the options of the program itself
// are rows of the table in options.cpp, and the display options (window, frames, screenshot)
// are read by the desktop side's parser (desktop.h), which the table hands every other option.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/desktop.h"

namespace player {

struct PlayerOptions {
  bool help = false;
  // The app's data folder; nothing means $XDG_DATA_HOME/<app>.
  std::optional<std::string> dataDir;
  // The built-in resources; nothing means the installed or the build tree's (asset_root.h).
  std::optional<std::string> assetDir;
  // Answers of the local SDK stand-in, read by the services.
  std::optional<std::string> sdkMode;
  // The program's debug switch (in place of the phone host's debug mode).
  bool debug = false;
  // Start in the view framework's demonstration instead of the game.
  bool demoViews = false;
  // Start in the in-build scene of that name (tools and previews) instead.
  std::optional<std::string> scene;
  DisplayOptions display;
};

struct ParsedOptions {
  PlayerOptions options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(int argc, char** argv);
// What --help prints.
std::string Usage();

}  // namespace player
