// The packed settings record (the built-in "pb_data" or its cached copy), then what a run does
// with it.
#include "data/content/config_files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/settings_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::shared_ptr<ServerData> settings;
  try {
    settings = ProtoBinding<ServerData>::Parse(data, size);
  } catch (const ProtoError&) {
    return 0;
  }
  fuzz::ExerciseSettings(settings);
  return 0;
}
