// Sudoku level lines as the section packs and the generator tool's file hold them: a line that
// reads is 81 codes in range, writes back to itself, and plays (every entry stays in range).
#include "games/gridlogic/sudoku/model/sudoku_play.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> errors;
  for (const auto& level : Sudoku::ParseSection(text, &errors)) {
    if (!level) continue;
    for (const auto& row : *level) {
      for (const int code : row) {
        if (!Sudoku::IsGiven(code) && !Sudoku::IsOpen(code)) __builtin_trap();
      }
    }
    const std::optional<Sudoku::SudokuGrid> again = Sudoku::ParseLevelLine(Sudoku::WriteLevelLine(*level));
    if (!again || *again != *level) __builtin_trap();
    Sudoku::SudokuPlay play;
    play.BuildBoard(*level);
    for (int i = 0; i < Sudoku::kCells; ++i) {
      play.SelectCell(Sudoku::SudokuCell::OfIndex(i), i * 1.0);
      play.InputNumber(i % 10, false);
    }
    kit::Random random(1);
    play.Hint(random, 1000);
  }
  return 0;
}
