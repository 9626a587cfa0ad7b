// The JSON replies of the online catalogue and settings requests, then what a run does with
// the settings they carry.
#include "app/core/json_helper.h"
#include "data/content/game_records.h"
#include "data/content/server_data.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/settings_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string_view text = fuzz::Text(data, size);
  try {
    if (auto games = JsonHelper::Deserialize<ResponseData>(text); games && games->Games) {
      (void)JsonHelper::ToJson(*games->Games);
    }
  } catch (const JsonError&) {
  }
  try {
    if (auto reply = JsonHelper::Deserialize<ServerResponse>(text)) fuzz::ExerciseSettings(reply->data);
  } catch (const JsonError&) {
  }
  return 0;
}
