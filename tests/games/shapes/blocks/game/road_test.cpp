// The road of a block-fitting level through the shell, and every shipped level won by dragging
// its pieces through the input path, at both phone sizes.
#include "tests/games/shapes/blocks/game/blocks_adapter.h"

namespace blocks_test {
namespace {

class BlocksRoad : public game_kit_test::GameRoad {};

TEST_P(BlocksRoad, ALevelFromTheSectionListToTheNextLevel) {
  BlocksAdapter adapter;
  RunRoad(adapter);
}

TEST_P(BlocksRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  BlocksAdapter adapter;
  RunAutoplay(adapter);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BlocksRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
}  // namespace blocks_test
