// A block-fitting section text, as a pack gives it to the game and as the level tools read their
// chapter files: every level read, refused with a reason or accepted, and an accepted level cut
// into pieces, outlined and played to its end without a read out of range.
#include <string>

#include "games/kit/model/section_reader.h"
#include "games/shapes/blocks/model/blocks_game.h"
#include "games/shapes/blocks/model/blocks_pieces.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Text(data, size));
  const auto read = kit::ReadSection<Blocks::BlocksLevelData>(PackFormat::JsonChapter, text, Blocks::ParseLevel);
  for (int i = 0; i < read.Count(); ++i) {
    const Blocks::BlocksLevelData* level = read.Get(i);
    if (level == nullptr) {
      if (read.Refusal(i).empty()) __builtin_trap();
      continue;
    }
    const auto pieces = Blocks::generatePieceData(*level);
    if (pieces.empty()) __builtin_trap();
    for (const auto& outline : Blocks::TraceOutlines(level->getCellsStatus())) {
      if (outline.empty()) __builtin_trap();
    }
    kit::Random random(1);
    Blocks::BlocksGame game(random);
    game.init(*level, i, i == 0);
    int wins = 0;
    // In selection order, which a guide level asks for.
    for (const auto& piece : game.Pieces()) wins += game.dropPiece(piece.pieceIndex, piece.Correct(), false).won;
    // Every accepted level is a tiling: its pieces at their places win it, once.
    if (wins != 1) __builtin_trap();
  }
  std::string reason;
  if (auto chapter = Blocks::ParseChapter(text, &reason)) {
    if (Blocks::ParseChapter(Blocks::WriteChapter(*chapter), nullptr)->levels.size() != chapter->levels.size()) __builtin_trap();
  } else if (reason.empty()) {
    __builtin_trap();
  }
  return 0;
}
