// The number-link tools' level file ("NumberLink_levels/NumberLink_section_.json") as the tools
// read it: every level the game's ValidateLevel passes is put on a board as the preview puts it
// and won by hints (each hint adds a line, so a board of n cells needs fewer than 4n). A level
// too large to lay out, or with counts no board can hold, must be refused, never reach a board.
#include "games/kit/level_tool_file.h"
#include "games/linelink/numberlink/model/level_data.h"
#include "games/linelink/numberlink/model/rules.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  const auto file = kit::ReadLevelFile<NumberLink::NumberLinkLevel>(fuzz::Text(data, size), error);
  if (!file) return 0;
  for (const NumberLink::NumberLinkLevel& level : file->list) {
    if (!NumberLink::ValidateLevel(level).empty()) continue;
    NumberLink::NumberLinkGame game;
    game.SetLevelData(level);
    const int cells = level.size * level.size;
    for (int i = 0; i < 4 * cells && game.gameState == NumberLink::GameState::Started; ++i) {
      if (!game.ShowHint()) break;
    }
    game.ResetLevel();
  }
  return 0;
}
