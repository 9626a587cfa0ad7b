// The desktop program: runs the game in a window, or headless for tests and scripts.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "player/desktop.h"

int main(int argc, char** argv) {
  player::DisplayOptions display;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: cogmere [options]");
      std::fputs(player::kDisplayOptionsHelp, stdout);
      std::puts("  --sdk-mode TEXT  answers of the local SDK stand-in (also $COGMERE_SDK_MODE), e.g. video=reward|abandon|fail|silent,interstitial=show|fail|silent,delay=1.5,threaded=on");
      return 0;
    }
    std::string error;
    if (player::ParseDisplayOption(argc, argv, i, display, error) == player::OptionResult::Bad) {
      std::fprintf(stderr, "cogmere: %s (see --help)\n", error.c_str());
      return 2;
    }
  }
  engine::Log::Info("cogmere: starting");
  engine::Runtime runtime;
  return player::RunDesktop(runtime, display);
}
