// Plays the rolling-ball game through the input path for the game tests: the fewest slides of
// the board on screen, each dragged from its tile's centre towards its target at the tile's
// screen position.
#pragma once

#include "engine/core/object.h"
#include "engine/input/input_driver.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"
#include "games/gridlogic/unrollball/unrollball_game.h"
#include "games/gridlogic/unrollball/unrollball_game_controller.h"
#include "tests/support/games/game_road.h"

namespace unrollball_test {

inline UnrollBall::UnrollBallGame* Game() {
  UnrollBallGameController* c = UnrollBallGameController::instance();
  return c != nullptr ? c->game : nullptr;
}

// One slide dragged on the screen: down on the tile, a third of a cell towards the target in
// three frames, up; then the frames until the tile has arrived.
inline void DragSlide(engine::InputDriver& driver, UnrollBall::UnrollBallBaseGame& board, UnrollBall::Slide s) {
  const engine::Vector2 from = board.CellScreenPoint(s.from);
  const engine::Vector2 to = board.CellScreenPoint(s.to);
  driver.Down(from);
  for (int i = 1; i <= 3; ++i) driver.MoveTo(from + (to - from) * (0.12f * static_cast<float>(i)));
  driver.Up();
  for (int i = 0; i < 20 && board.IsMoving(); ++i) driver.StepFrames(1);
}

// The board's solution without the tutorial's invisible locks (the tutorial's steps are its
// fewest slides, in order).
inline std::vector<UnrollBall::Slide> Solution(UnrollBall::UnrollBallGame& game) {
  UnrollBall::UnrollBallBoard board = game.play.Board();
  board.invisibleLockPoints.Clear();
  return UnrollBall::SolveBoard(board).slides;
}

struct UnrollBallAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::UNROLLBALL; }
  bool Ready() override {
    UnrollBall::UnrollBallGame* g = Game();
    return g != nullptr && g->IsLaidOut() && g->play.LevelData().has_value() && !g->IsMoving();
  }
  void PlayToWin(engine::InputDriver& driver) override {
    UnrollBall::UnrollBallGame* g = Game();
    if (g == nullptr) return;
    for (const UnrollBall::Slide& s : Solution(*g)) DragSlide(driver, *g, s);
    waypoints = g->LastWinWaypoints();
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    UnrollBall::UnrollBallGame* g = Game();
    if (g == nullptr) return;
    const std::vector<UnrollBall::Slide> slides = Solution(*g);
    if (slides.empty()) return;
    // The first slide dragged far enough to move: the tile is on its way when the picture is taken.
    const engine::Vector2 from = g->CellScreenPoint(slides[0].from);
    const engine::Vector2 to = g->CellScreenPoint(slides[0].to);
    driver.Down(from);
    driver.MoveTo(from + (to - from) * 0.5f);
  }
  bool Won() override {
    UnrollBall::UnrollBallGame* g = Game();
    return g != nullptr && g->IsWon();
  }
  double WinSeconds() const override {
    return UnrollBall::UnrollBallGame::SuccessAnimSeconds(waypoints) + 0.3;
  }
  std::size_t waypoints = 0;
};

}  // namespace unrollball_test
