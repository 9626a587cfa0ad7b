// Sliding-block level lines as the section packs and the editor's file hold them: a line that
// reads builds a board whose cells are all on it, that writes back to a line reading to the
// same board, and on which every block's moves and free range stay on the board.
#include "games/gridlogic/glidebar/model/gd_board.h"
#include "games/kit/model/section_reader.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const kit::SectionSplit split = kit::SplitSection(PackFormat::Lines, text);
  for (int i = 0; i < split.Count(); ++i) {
    const std::string_view line = split.At(i).line;
    std::optional<Glidebar::GdBoardState> board = Glidebar::GdBoardState::Parse(line);
    if (!board) continue;
    const std::optional<Glidebar::GdBoardState> again = Glidebar::GdBoardState::Parse(board->ToLine());
    if (!again || !again->Equals(*board) || again->ToLine() != board->ToLine()) __builtin_trap();
    const bool playable = Glidebar::GdBoardState::ParseLevel(line).has_value();
    if (playable != board->CheckLevel().empty()) __builtin_trap();
    for (const Glidebar::GdBlock& block : board->blocks()) {
      if (!board->InBoard(block.first) || !board->InBoard(block.Last())) __builtin_trap();
      const auto [back, forward] = board->FreeRange(block);
      if (back < 0 || forward < 0 || back + forward + block.count > board->length()) __builtin_trap();
      if (!board->CanMove(block, block.Axis() * forward) && playable) __builtin_trap();
    }
  }
  return 0;
}
