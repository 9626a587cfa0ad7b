// The rolling-ball tools' level file ("UnrollBall_levels/UnrollBall_section_.json") as the tools
// read it: every level the game's check passes is put on a board as the preview puts it, its
// track checked, and won by a bounded search's slides.
#include "games/gridlogic/unrollball/model/unrollball_level.h"
#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"
#include "games/kit/level_tool_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  std::string error;
  const auto file = kit::ReadLevelFile<UnrollBall::UnrollBallLevel>(fuzz::Text(data, size), error);
  if (!file) return 0;
  for (const UnrollBall::UnrollBallLevel& level : file->list) {
    if (!UnrollBall::CheckLevel(level).empty()) continue;
    UnrollBall::UnrollBallPlay play;
    play.SetLevelData(level);
    play.CheckLevelConnection();
    for (const UnrollBall::Slide& s : UnrollBall::SolveLevel(level, 2000).slides) {
      if (!play.BeginMove(s)) break;
      play.EndMove();
    }
  }
  return 0;
}
