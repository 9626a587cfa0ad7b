// Dot-line sections as the level packs hold them: the level list read by the game's reader,
// which checks every record against the game's board; a level it accepts passes the game's
// level check, writes back to a list that reads as the same level, is set on the game board,
// hinted, reset, and played through the touch handling along its stored hints.
#include <optional>
#include <string>
#include <vector>

#include "games/linelink/dotline/model/dotline_autoplay.h"
#include "games/linelink/dotline/model/dotline_game.h"
#include "games/linelink/dotline/model/dotline_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace DotLine;
  fuzz::QuietLog();
  static const BoardLayout layout = GameScreenLayout();
  std::vector<std::string> errors;
  const std::vector<std::optional<DotLineLevel>> levels = ParseLevelList(fuzz::Text(data, size), kDefaultCellSize, &errors);
  for (const std::optional<DotLineLevel>& level : levels) {
    if (!level) continue;
    if (!CheckLevel(*level, kDefaultCellSize).empty()) __builtin_trap();
    std::vector<std::string> againErrors;
    const auto again = ParseLevelList(WriteLevelList({*level}), kDefaultCellSize, &againErrors);
    if (again.size() != 1 || !again[0] || !(*again[0] == *level)) __builtin_trap();

    DotLineGame game(kDefaultCellSize);
    game.SetLevelData(*level);
    game.ShowGameHint();
    (void)game.CheckWin();
    game.ResetGame();
    (void)PlayLevelByTouch(*level, layout);
  }
  return 0;
}
