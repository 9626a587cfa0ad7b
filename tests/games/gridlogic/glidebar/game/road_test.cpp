// The road of a sliding-block level through the shell, and every shipped level won through the
// input path, at both phone sizes.
#include "tests/games/gridlogic/glidebar/game/glidebar_adapter.h"

namespace {

class GlidebarRoad : public game_kit_test::GameRoad {};

TEST_P(GlidebarRoad, ALevelFromTheSectionListToTheNextLevel) {
  glidebar_test::GlidebarAdapter game;
  RunRoad(game);
}

TEST_P(GlidebarRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  glidebar_test::GlidebarAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlidebarRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
