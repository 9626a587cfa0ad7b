// The colour-flow game on the games' test kit: the road of a level through the shell and
// autoplay of every shipped level through the input path (a finger down on each stored path's
// first cell, moved cell by cell, lifted), at both phone sizes.
#include "games/linelink/flow/flow_game_controller.h"
#include "games/linelink/flow/flow_level_store.h"
#include "games/linelink/flow/vertex_ui.h"
#include "tests/support/games/game_road.h"

namespace {

struct FlowAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::FLOW; }
  FlowGameController* Game() const { return FlowGameController::Instance(); }
  flow::FlowGraph& Board() const { return *Game()->LevelInfo; }
  engine::Vector2 At(int cell) const { return Game()->ViewOf(Board().VertexAt(cell))->AnchorScreenPoint(); }

  bool Ready() override { return Game() != nullptr && Game()->LevelInfo != nullptr && !Game()->lineRules.IsClosed(); }
  bool Won() override { return Game()->lineRules.IsClosed(); }
  double WinSeconds() const override { return 1.0; }

  std::vector<std::vector<int>> Paths() const {
    std::vector<std::vector<int>> paths;
    for (const auto& p : Board().answer) {
      std::vector<int> cells;
      for (const auto* v : p.path) cells.push_back(v->Index());
      paths.push_back(cells);
    }
    return paths;
  }
  void PlayToWin(engine::InputDriver& driver) override {
    for (const auto& cells : Paths()) {
      driver.Down(At(cells.front()));
      for (std::size_t i = 1; i < cells.size(); ++i) driver.MoveTo(At(cells[i]));
      driver.Up();
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    const auto paths = Paths();
    if (paths.empty()) return;
    const auto& cells = paths.front();
    driver.Down(At(cells.front()));
    for (std::size_t i = 1; i <= cells.size() / 2; ++i) driver.MoveTo(At(cells[i]));
  }
};

class FlowKitRoad : public game_kit_test::GameRoad {
 protected:
  void SetUp() override {
    FlowLevelStore::ResetShared();
    GameRoad::SetUp();
  }
  void TearDown() override {
    GameRoad::TearDown();
    FlowLevelStore::ResetShared();
  }
};

TEST_P(FlowKitRoad, ALevelFromTheSectionListToTheNextLevel) {
  FlowAdapter game;
  RunRoad(game);
}

TEST_P(FlowKitRoad, EveryShippedLevelIsWonThroughTheInputPath) {
  FlowAdapter game;
  RunAutoplay(game);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlowKitRoad, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
