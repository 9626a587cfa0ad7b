// A colour-flood section pack and the editor's level file: the text is read as a level list, by
// the packs' reader and by the level file's JSON reader; every level that passes the check must
// decode, play its hints on the board and encode back to the same record, without a read out
// of range.
#include <string>

#include "app/core/json_helper.h"
#include "data/content/level_loader.h"
#include "games/colour/inkfold/model/inkfold_game.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Inkfold;
  std::string_view text = fuzz::Text(data, size);
  const InkfoldConfigs& configs = InkfoldConfigs::Default();
  std::vector<std::string> errors;
  auto levels = ParseLevelList(text, configs, kCellCount, kVerticalItemCount, &errors);
  for (const auto& level : levels) {
    if (!level) continue;
    InkfoldLevelState state = InkfoldLevelCodec::Decode(*level, configs, kVerticalItemCount);
    if (state.itemColors.size() != static_cast<std::size_t>(kCellCount)) __builtin_trap();
    if (!InkfoldLevelCodec::CheckEncodable(state, configs).empty()) __builtin_trap();
    InkfoldLevelZip back = InkfoldLevelCodec::Encode(state, configs, kVerticalItemCount);
    // Moves may be written with a sign or leading zeros; the colours and cells are the same.
    if (back.ci != level->ci || back.cs != level->cs || back.h.size() != level->h.size()) __builtin_trap();
    InkfoldGame game;
    game.SetLevelData(state);
    game.ShowGameHint();
    for (std::size_t i = 0; i <= level->h.size() && game.ShownHint(); ++i) {
      const InkfoldStep step = *game.ShownHint();
      if (auto toggle = game.ColorMenu().IndexOf(step.color)) game.ColorMenu().Check(*toggle);
      if (!game.Tap(step.point)) break;
      game.CompleteFlood();
    }
    if (game.UserSteps().size() > level->h.size()) __builtin_trap();
  }
  // The editor's file as the preview reads it: any record may come back; the preview plays
  // only those that pass the check.
  try {
    if (auto file = JsonHelper::Deserialize<LevelList<InkfoldLevelZip>>(text)) {
      for (const InkfoldLevelZip& level : file->list) {
        if (!CheckLevel(level, configs, kCellCount, kVerticalItemCount).empty()) continue;
        InkfoldGame game;
        game.SetLevelData(InkfoldLevelCodec::Decode(level, configs, kVerticalItemCount));
        if (game.MaxCount() != static_cast<int>(level.h.size())) __builtin_trap();
      }
    }
  } catch (const JsonError&) {
  }
  return 0;
}
