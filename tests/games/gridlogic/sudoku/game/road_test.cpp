// The road of a sudoku level through the shell, and every shipped puzzle solved through the
// input path, at both phone sizes.
#include "tests/games/gridlogic/sudoku/game/sudoku_adapter.h"

namespace {

class SudokuRoad : public game_kit_test::GameRoad {};

TEST_P(SudokuRoad, ALevelFromTheSectionListToTheNextLevel) {
  sudoku_test::SudokuAdapter game;
  RunRoad(game);
}

TEST_P(SudokuRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  sudoku_test::SudokuAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SudokuRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
