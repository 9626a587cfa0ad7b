// The rolling-ball game's readers of outside text: a section pack read by its format and every
// level checked, each level that passes played (its board built, its track walked, a bounded
// search over its slides, a slide tried), and the same text as the tools' level file and as the
// tutorial level.
#include <stdexcept>

#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);
  const kit::SectionRead<UnrollBall::UnrollBallLevel> read =
      kit::ReadSection<UnrollBall::UnrollBallLevel>(PackFormat::JsonList, text, &UnrollBall::ParsePackLevel);
  for (int i = 0; i < read.Count(); ++i) {
    const UnrollBall::UnrollBallLevel* level = read.Get(i);
    if (level == nullptr) continue;
    UnrollBall::UnrollBallPlay play;
    play.SetLevelData(*level);
    play.CheckLevelConnection();
    const UnrollBall::SolveResult solved = UnrollBall::SolveLevel(*level, 2000);
    for (const UnrollBall::Slide& s : solved.slides) {
      if (!play.BeginMove(s)) break;
      play.EndMove();
    }
    for (const UnrollBall::Slide& s : play.Board().PossibleSlides()) play.Board().CanSlide(s);
  }
  try {
    UnrollBall::ParseLevelList(text);
  } catch (const std::runtime_error&) {
  }
  try {
    UnrollBall::ParseLevel(text);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
