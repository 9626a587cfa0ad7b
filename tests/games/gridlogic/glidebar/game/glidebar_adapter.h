// The sliding-block game as the test kit plays it: a shortest solution dragged block by block
// at the screen points of the board's cells, then the target dragged out through the exit.
#pragma once

#include "engine/input/input_driver.h"
#include "games/gridlogic/glidebar/gd_game_controller.h"
#include "games/gridlogic/glidebar/model/gd_generator.h"
#include "tests/support/games/game_road.h"

namespace glidebar_test {

inline GdGameController* Controller() { return GdGameController::Instance(); }

// The block that differs between two boards one move apart, and the cell its first cell moves to.
inline std::pair<Glidebar::GdBlock, Glidebar::GdCell> MoveBetween(const Glidebar::GdBoardState& a,
                                                                 const Glidebar::GdBoardState& b) {
  for (const Glidebar::GdBlock& block : a.blocks()) {
    const Glidebar::GdBlock* after = b.BlockById(block.ID);
    if (after && !(after->first == block.first)) return {block, after->first};
  }
  return {a.Target(), a.Target().first};
}

// Drags a block from its first cell to `to` in a few frames.
inline void DragBlock(engine::InputDriver& driver, const Glidebar::GdBlock& block, Glidebar::GdCell to) {
  GdGameController* c = Controller();
  driver.DragAt(c->CellScreenPoint(block.first), c->CellScreenPoint(to), 5);
  driver.StepFrames(2);
}

// Drags the target one cell to the right: out through the exit once its row is clear.
inline void DragOut(engine::InputDriver& driver) {
  const Glidebar::GdBlock target = Controller()->level().Target();
  DragBlock(driver, target, {target.first.x, target.first.y + 1});
}

struct GlidebarAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::ESCAPE; }
  bool Ready() override {
    GdGameController* c = Controller();
    // On the guide level no block moves before the guide's first move is shown.
    return c != nullptr && c->HasBoard() && !c->IsSearching() && !c->IsExiting() &&
           (!c->IsGuide() || c->CurrentTipBlock().has_value());
  }
  void PlayToWin(engine::InputDriver& driver) override {
    const std::vector<Glidebar::GdBoardState> path =
        Controller()->IsGuide() ? Controller()->TipResult() : Glidebar::GdShortestPath(Controller()->level());
    for (std::size_t i = 1; i < path.size(); ++i) {
      const auto [block, to] = MoveBetween(path[i - 1], path[i]);
      DragBlock(driver, block, to);
    }
    DragOut(driver);
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    GdGameController* c = Controller();
    const std::vector<Glidebar::GdBoardState> path = Glidebar::GdShortestPath(c->level());
    if (path.size() < 2) return;
    const auto [block, to] = MoveBetween(path[0], path[1]);
    const engine::Vector2 from = c->CellScreenPoint(block.first), end = c->CellScreenPoint(to);
    driver.Down(from);
    driver.MoveTo({(from.x + end.x) / 2, (from.y + end.y) / 2});
  }
  bool Won() override { return Controller() != nullptr && Controller()->IsWon(); }
  double WinSeconds() const override { return 1.0; }
};

}  // namespace glidebar_test
