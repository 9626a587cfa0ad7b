// The colour-flood tools' level file ("Inkfold_levels/Inkfold_section_.json") as the tools read
// it: every level the game's check passes is decoded as the preview decodes it, put on a board
// and hinted a few steps.
#include "games/colour/inkfold/model/inkfold_board.h"
#include "games/colour/inkfold/model/inkfold_game.h"
#include "games/colour/inkfold/model/inkfold_level.h"
#include "games/kit/level_tool_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  const auto file = kit::ReadLevelFile<Inkfold::InkfoldLevelZip>(fuzz::Text(data, size), error);
  if (!file) return 0;
  const Inkfold::InkfoldConfigs& configs = Inkfold::InkfoldConfigs::Default();
  for (const Inkfold::InkfoldLevelZip& level : file->list) {
    if (!Inkfold::CheckLevel(level, configs, Inkfold::kCellCount, Inkfold::kVerticalItemCount).empty()) continue;
    Inkfold::InkfoldGame game(configs);
    game.SetLevelData(Inkfold::InkfoldLevelCodec::Decode(level, configs, Inkfold::kVerticalItemCount));
    for (int i = 0; i < 8; ++i) game.ShowGameHint();
  }
  return 0;
}
