// The fill game in the program: a level from the section list to the next level, and every
// shipped level won through the input path, at both phone sizes.
#include <gtest/gtest.h>

#include "engine/world/camera.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "tests/support/games/game_road.h"

namespace {

struct FillAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::FILL; }
  FillGameController* Controller() const { return FillGameController::Instance(); }
  bool Ready() override { return Controller() != nullptr && Controller()->HasBoard(); }
  engine::Vector2 Screen(int index) const {
    const engine::Vector3 s = engine::WorldCamera::Main()->WorldToScreen(Controller()->CellWorld(index));
    return {s.x, s.y};
  }
  std::vector<int> Answer() const {
    std::vector<int> out;
    const fill::FillGraph& board = Controller()->Play()->Board();
    for (const fill::FillVertex* v : board.answer) out.push_back(board.IndexOf(v));
    return out;
  }
  // The finger follows the answer cell by cell; a hole pair takes it across the board, so it
  // lifts there and presses again on the exit cell, the end of the path.
  // The tutorial page of a board's first cross or hole cells is closed first, as a player would.
  static void CloseGuidePages(engine::InputDriver& driver) {
    for (int k = 0; k < 3 && engine::InputDriver::FindByPath("btnFillGuideClose") != nullptr; ++k) {
      driver.Tap("btnFillGuideClose");
      driver.StepFrames(20);
    }
  }
  void PlayToWin(engine::InputDriver& driver) override {
    CloseGuidePages(driver);
    const std::vector<int> answer = Answer();
    const fill::FillGraph& board = Controller()->Play()->Board();
    auto isHole = [&](int a) { return board.At(a)->IsHole(); };
    driver.Down(Screen(answer[0]));
    for (std::size_t k = 1; k < answer.size(); ++k) {
      if (isHole(answer[k]) && isHole(answer[k - 1])) continue;  // the partner (and chained pairs)
      if (!isHole(answer[k]) && isHole(answer[k - 1])) {
        driver.Up();
        driver.Down(Screen(answer[k]));
        continue;
      }
      driver.MoveTo(Screen(answer[k]));
    }
    driver.Up();
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    CloseGuidePages(driver);
    const std::vector<int> answer = Answer();
    driver.Down(Screen(answer[0]));
    for (std::size_t k = 1; k < answer.size() / 2; ++k) {
      if (Controller()->Play()->Board().At(answer[k])->IsHole()) break;
      driver.MoveTo(Screen(answer[k]));
    }
  }
  bool Won() override { return Controller() != nullptr && Controller()->IsCompleted(); }
  double WinSeconds() const override { return Controller() ? Controller()->WinDelay() : 3.0; }
};

class FillRoad : public game_kit_test::GameRoad {};

TEST_P(FillRoad, ALevelFromTheSectionListToTheNextLevel) {
  FillAdapter a;
  RunRoad(a);
}

TEST_P(FillRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  FillAdapter a;
  RunAutoplay(a);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FillRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
