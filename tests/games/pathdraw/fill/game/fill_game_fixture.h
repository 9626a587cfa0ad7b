// The fill game in the running program, on the shipped content, at both phone sizes: the
// controller, a level opened and waited for, the tutorial pages closed, an answer drawn
// through the controller's touch handlers.
#pragma once

#include <cstddef>

#include "data/content/level_manager.h"
#include "engine/input/input_driver.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "tests/support/games/game_road.h"

namespace fill_test {

class FillGameFixture : public game_kit_test::GameRoad {
 protected:
  FillGameController* C() { return FillGameController::Instance(); }
  // Opens a level of the shipped content and waits for its board.
  void Open(int section, int level) {
    LevelManager::StartLevel(GameType::FILL, section, level);
    StepSeconds(1.0);
    ASSERT_NE(C(), nullptr);
    ASSERT_TRUE(C()->HasBoard());
  }
  void CloseGuidePages() {
    for (int k = 0; k < 3 && engine::InputDriver::FindByPath("btnFillGuideClose") != nullptr; ++k) {
      driver.Tap("btnFillGuideClose");
      StepSeconds(0.5);
    }
  }
  // Draws the stored answer's first `upTo` cells as a finger would: a hole takes the path to
  // its partner by itself, and the finger is lifted and put down again beside the partner.
  void DrawAnswer(std::size_t upTo) {
    const fill::FillGraph& board = C()->Play()->Board();
    C()->OnPointerDown(board.IndexOf(board.answer[0]), false);
    for (std::size_t k = 1; k < upTo && k < board.answer.size(); ++k) {
      const bool afterJump = board.answer[k - 1]->IsHole();
      if (board.answer[k]->IsHole() && afterJump) continue;
      if (afterJump) {
        C()->OnPointerUp(board.IndexOf(board.answer[k]), false);
        C()->OnPointerDown(board.IndexOf(board.answer[k]), false);
        continue;
      }
      C()->OnPointerMove(board.IndexOf(board.answer[k]), false);
    }
  }
};

}  // namespace fill_test
