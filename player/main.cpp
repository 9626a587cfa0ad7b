// The desktop program: runs the game in a window, or headless for tests and scripts.
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: cogmere [--headless] [--frames N]");
      return 0;
    }
  }
  engine::Log::Info("cogmere: starting");
  return 0;
}
