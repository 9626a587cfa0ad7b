// The road of a one-stroke level through the shell (section list, real pointer input at the
// node views, LevelComplete once, the settlement, the next level) and every shipped level won
// through the input path, at both phone sizes.
#include "tests/games/pathdraw/onestroke/game/onestroke_game_adapter.h"

namespace {

class OneStrokeRoad : public game_kit_test::GameRoad {};

TEST_P(OneStrokeRoad, ALevelFromTheSectionListToTheNextLevel) {
  onestroke_test::OneStrokeAdapter game;
  RunRoad(game);
}

TEST_P(OneStrokeRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  onestroke_test::OneStrokeAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OneStrokeRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
