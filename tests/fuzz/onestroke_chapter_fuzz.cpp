// A one-stroke chapter as a section pack or the designer's chapter file holds it. Whatever the
// text, reading and checking it must not fail; a chapter that reads is written and read back
// to the same records, and a level that passes the check can be built and its steps win it.
#include <string>

#include "games/pathdraw/onestroke/model/onestroke_board.h"
#include "games/pathdraw/onestroke/model/onestroke_level.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  std::optional<OneStroke::OneStrokeChapterData> chapter = OneStroke::ParseChapter(fuzz::Text(data, size), &error);
  if (!chapter) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::optional<OneStroke::OneStrokeChapterData> again = OneStroke::ParseChapter(OneStroke::WriteChapter(*chapter));
  if (!again || !(*again == *chapter)) __builtin_trap();
  if (!chapter->levels) return 0;
  for (const OneStroke::OneStrokeLevelData& level : *chapter->levels) {
    if (!OneStroke::CheckLevel(level).empty()) continue;
    if (!OneStroke::ReplayWins(level)) __builtin_trap();
    OneStroke::OneStrokeBoard board;
    board.Build(level);
    board.hint();
    for (std::size_t k = 0; k < OneStroke::Entries(level.steps).size(); ++k) board.TryMove(board.NodeToTouch(board.hintStep()));
    if (!board.IsWon()) __builtin_trap();
  }
  return 0;
}
