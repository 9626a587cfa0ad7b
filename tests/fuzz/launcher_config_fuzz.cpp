// The launcher configuration ("launcher"), read before anything else at start-up.
#include "data/content/launcher_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  if (auto config = GameLauncherConfig::FromJson(fuzz::Text(data, size))) {
    // The games' switches are asked by type, and every configuration has them.
    if (!config->globalGameConfig) __builtin_trap();
    (void)config->globalGameConfig->IsGameOn(GameType::FLOW);
  }
  return 0;
}
