// Number-link sections as the level packs hold them: the level list read by the game's
// parser, every level put through the game's level check; a level it accepts writes back to a
// list that reads as the same level, is laid out on the rules board, hinted, reset, and played
// along its stored solution, which wins it once.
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
    (void)game.ShowHint();  // on a small level a hint may win it
    game.ResetLevel();
    wins = 0;
    for (const NumberValue& v : level.hints) {
      const Point p = IndexToPoint(v.index, level.size);
      for (Side side : {Side::Right, Side::Bottom}) {
        auto partner = game.FindNeighbour(p, side);
        for (int i = 0; i < v.GetValue(side) && partner; ++i) game.AddLine(p, *partner, LineColour::Normal);
      }
    }
    if (wins != 1) __builtin_trap();  // a level the check accepts is won by its own solution
  }
  return 0;
}
