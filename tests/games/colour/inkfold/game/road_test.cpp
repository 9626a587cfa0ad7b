// The road of a colour-flood level through the shell, and every shipped level won through the
// input path, at both phone sizes (the kit's road and autoplay).
#include "tests/games/colour/inkfold/game/inkfold_adapter.h"

namespace {

class InkfoldRoad : public game_kit_test::GameRoad {};

TEST_P(InkfoldRoad, ALevelFromTheSectionListToTheNextLevel) {
  inkfold_test::InkfoldAdapter adapter;
  RunRoad(adapter);
}

TEST_P(InkfoldRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  inkfold_test::InkfoldAdapter adapter;
  RunAutoplay(adapter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InkfoldRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
