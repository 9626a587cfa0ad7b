// The dot-line tools' level file ("DotLine_levels/DotLine_section_.json") as the tools read it:
// every level the game's check passes is put on a board as the preview puts it, its hint
// shown, a move undone and the board reset. A level with keys outside the board must be refused
// by the check, never reach the board.
#include "games/kit/level_tool_file.h"
#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  const auto file = kit::ReadLevelFile<DotLine::DotLineLevel>(fuzz::Text(data, size), error);
  if (!file) return 0;
  for (const DotLine::DotLineLevel& level : file->list) {
    if (!DotLine::CheckLevel(level, DotLine::kDefaultCellSize).empty()) continue;
    DotLine::DotLineGame game;
    game.RandomLineColor();
    game.SetLevelData(level);
    game.ShowGameHint();
    game.Undo();
    game.ResetGame();
    game.CheckWin();
  }
  return 0;
}
