// Number-link sections as the level packs hold them: the level list read by the game's
// parser, every level put through the game's level check; a level it accepts writes back to a
// list that reads as the same level, is laid out on the rules board and hinted until the hints
// win it, then reset.
#include <string>

#include "app/core/json_helper.h"
#include "games/linelink/numberlink/model/level_data.h"
#include "games/linelink/numberlink/model/rules.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace NumberLink;
  NumberLinkLevelList list;
  try {
    list = ParseLevelList(std::string(fuzz::Text(data, size)));
  } catch (const JsonError&) {
    return 0;
  }
  for (const NumberLinkLevel& level : list.list) {
    if (!ValidateLevel(level).empty()) continue;
    NumberLinkLevelList one;
    one.list.push_back(level);
    const NumberLinkLevelList again = ParseLevelList(WriteLevelList(one));
    if (again.list.size() != 1 || !(again.list[0] == level)) __builtin_trap();

    NumberLinkGame game(level.size);
    game.logSink = [](const std::string&) {};
    game.LayoutBoard(Rect{0, 10, 10, 10});
    int wins = 0;
    game.successEvent = [&wins] { ++wins; };
    game.SetLevelData(level);
    // Each hint reveals at least one segment of the stored solution, so hints win the level
    // within one call per line of it (and one to spare).
    int calls = 1;
    for (const NumberValue& v : level.hints) calls += v.GetTotal();
    for (int i = 0; i < calls && wins == 0; ++i) (void)game.ShowHint();
    if (wins != 1) __builtin_trap();
    game.ResetLevel();
    if (game.gameState != GameState::Started || !game.CanShowHint()) __builtin_trap();  // the board starts over
  }
  return 0;
}
