// The rolling-ball game through the shell with real pointer input: a level from the section
// list to the settlement and the next level, and every shipped level slid to a win.
#include "tests/games/gridlogic/unrollball/game/unrollball_adapter.h"

namespace {

using unrollball_test::UnrollBallAdapter;

class UnrollBallRoad : public game_kit_test::GameRoad {};

TEST_P(UnrollBallRoad, ALevelFromTheSectionListToTheNextLevel) {
  UnrollBallAdapter a;
  RunRoad(a);
}

TEST_P(UnrollBallRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  UnrollBallAdapter a;
  RunAutoplay(a);
}

INSTANTIATE_TEST_SUITE_P(Sizes, UnrollBallRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
