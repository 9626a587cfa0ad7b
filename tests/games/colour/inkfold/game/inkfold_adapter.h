// Plays the colour-flood game through the input path for the tests: the colour's toggle, then
// the cell, at their screen points, a frame at a time, waiting for each flood's circle.
#pragma once

#include "engine/core/object.h"
#include "engine/input/input_driver.h"
#include "games/colour/inkfold/inkfold_board_view.h"
#include "games/colour/inkfold/inkfold_color_menu_view.h"
#include "games/colour/inkfold/inkfold_game_controller.h"
#include "games/colour/inkfold/inkfold_game_view.h"
#include "tests/support/games/game_road.h"

namespace inkfold_test {

inline Inkfold::InkfoldGameView* GameView() {
  auto* c = engine::Object::FindFirstComponent<InkfoldGameController>();
  return c ? c->inkfoldGame : engine::Object::FindFirstComponent<Inkfold::InkfoldGameView>();
}

// One move: the toggle of the colour, then the cell; the circle's second and a frame after.
inline void PlayMove(engine::InputDriver& driver, Inkfold::InkfoldGameView& view, const Inkfold::InkfoldStep& step) {
  if (auto toggle = view.game.ColorMenu().IndexOf(step.color)) {
    driver.TapAt(view.inkfoldColorMenu->ToggleScreenPoint(*toggle));
  }
  driver.TapAt(view.boardView->CellScreenPoint(step.point));
  driver.StepFrames(static_cast<int>(Inkfold::InkfoldBoardView::kCircleSeconds / 0.05f) + 2);
}

// The level's stored solution, first move first.
inline std::vector<Inkfold::InkfoldStep> Solution(const Inkfold::InkfoldGameView& view) {
  const auto& level = view.game.LevelData();
  if (!level) return {};
  return {level->userSteps.rbegin(), level->userSteps.rend()};
}

struct InkfoldAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::INKFOLD; }
  bool Ready() override {
    Inkfold::InkfoldGameView* view = GameView();
    return view != nullptr && view->IsReady() && view->game.IsGameOn && !view->boardView->IsAnimRunning();
  }
  void PlayToWin(engine::InputDriver& driver) override {
    Inkfold::InkfoldGameView* view = GameView();
    for (const Inkfold::InkfoldStep& step : Solution(*view)) PlayMove(driver, *view, step);
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    Inkfold::InkfoldGameView* view = GameView();
    const auto solution = Solution(*view);
    if (solution.empty()) return;
    if (auto toggle = view->game.ColorMenu().IndexOf(solution[0].color)) {
      driver.TapAt(view->inkfoldColorMenu->ToggleScreenPoint(*toggle));
    }
    // The flood's circle half grown.
    driver.Down(view->boardView->CellScreenPoint(solution[0].point));
    driver.StepFrames(10);
  }
  bool Won() override {
    Inkfold::InkfoldGameView* view = GameView();
    return view != nullptr && view->game.LevelData() && !view->game.IsGameOn;
  }
  double WinSeconds() const override {
    return Inkfold::InkfoldGame::SuccessWaveDuration(Inkfold::kHorizontalSize, Inkfold::kVerticalItemCount);
  }
};

}  // namespace inkfold_test
