// Pipe sections as the level packs hold them: the section read by the game's parser, every
// level laid out on the board where it stands in the section (the board refuses what fails the
// game's check and then holds no tiles), and a level it accepts written back to a record that
// reads as the same level, then tapped in every cell, hinted, reset and checked.
#include <string>

#include "app/core/json_helper.h"
#include "games/pipe/plumber/model/board.h"
#include "games/pipe/plumber/model/level_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::shared_ptr<Plumber::PlumberSectionData> section = Plumber::ParseSection(std::string(fuzz::Text(data, size)));
  if (!section) return 0;
  for (std::size_t i = 0; i < section->Levels.size(); ++i) {
    const Plumber::PlumberLevelData& level = section->Levels[i];
    const int position = static_cast<int>(i);
    const bool playable = Plumber::RefusalReason(level, position).empty();
    Plumber::PlumberBoard board;
    board.SetRandom([](int minInclusive, int) { return minInclusive; });
    const Plumber::LevelLoadResult result = board.Load(level, position, position == 0);
    if (playable != (result.eElevelStatu == Plumber::LevelStatus::Success)) __builtin_trap();
    if (!playable) {
      if (!board.Tiles().empty()) __builtin_trap();
      continue;
    }
    const auto again = JsonHelper::Deserialize<Plumber::PlumberLevelData>(JsonHelper::ToJson(level));
    if (!again || !(*again == level)) __builtin_trap();
    for (int cell = -1; cell <= board.MaxRow() * board.MaxCell(); ++cell) board.Tap(cell);
    board.RandomHintPipes(2);
    board.ResetPipesFront();
    board.GetLevelResultObj();
  }
  return 0;
}
