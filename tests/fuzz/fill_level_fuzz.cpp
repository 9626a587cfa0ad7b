// The fill game's level lines: a section text (or the design tool's section file) split into
// lines, each read by the game's reader; a level it accepts is built, solved within a small
// bound, played along its stored answer through the game's touch rules, and written back.
#include <string>

#include "games/kit/model/section_reader.h"
#include "games/pathdraw/fill/model/fill_level.h"
#include "games/pathdraw/fill/model/fill_play.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const kit::SectionSplit split = kit::SplitSection(PackFormat::Lines, text);
  for (std::string_view line : split.lines) {
    std::string error;
    auto record = fill::ParseFillLevel(line, &error);
    if (!record) {
      if (error.empty()) __builtin_trap();  // every refusal says why
      continue;
    }
    auto graph = fill::FillGraphBuilder::Build(*record);
    // A read level writes back to a line that reads again as the same board.
    auto again = fill::ParseFillLevel(fill::FillGraphBuilder::Serialize(*graph));
    if (!again || again->length != record->length) __builtin_trap();
    (void)graph->Solve(2000);
    fill::FillBoardPlay play(std::move(graph));
    play.OnPointerDown(play.Board().start, false);
    for (int a : record->answer) play.OnPointerMove(play.Board().At(a), false);
    play.OnPointerUp(nullptr, false);
  }
  return 0;
}
