// The colour-gradient game's level text, as a section pack and as the editor's level file. A
// level that is accepted must write back to a line that reads as the same level, and a board
// built from it must take taps, hints and the solver's swaps without reading out of range.
#include <string>

#include "games/colour/huelane/model/huelane_editor.h"
#include "games/colour/huelane/model/huelane_game.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> errors;
  for (const auto& level : Huelane::ReadSection(text, &errors)) {
    if (!level) continue;
    auto again = Huelane::HuelaneLevel::Parse(Huelane::HuelaneLevel::ToText(*level));
    if (!again || !(*again == *level)) __builtin_trap();
    kit::Random random(size);
    Huelane::HuelaneGame game;
    game.BuildBoard(*level, random);
    for (const Huelane::HuelaneTile& tile : std::vector<Huelane::HuelaneTile>(game.Tiles())) {
      game.OnTileTapped(tile.id);
      if (tile.id % 3 == 0) game.OnHint();
    }
    game.BuildBoard(*level, random);
    for (auto [a, b] : Huelane::SolveSwaps(game)) {
      game.OnTileTapped(a);
      game.OnTileTapped(b);
    }
  }
  Huelane::HuelaneEditor editor;
  editor.loadLevels(text);
  editor.OnPrevLevelClick();
  if (!editor.getLevelDataList().empty()) {
    auto reread = Huelane::ReadSection(editor.FileText(), nullptr);
    if (reread.size() != editor.getLevelDataList().size()) __builtin_trap();
  }
  return 0;
}
