// The road of a flow level through the shell: started through the level manager as the
// section list starts it, with the shipped catalogue and packs, played through the pointer
// input path to a win, the settlement, and on to the next level in the running scene.
#include "frontend/gameview/level_settlement_view.h"
#include "games/linelink/flow/flow_game_controller.h"
#include "games/linelink/flow/flow_level_store.h"
#include "games/linelink/flow/vertex_ui.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

class FlowRoad : public gameview_test::GameViewFixture {
 protected:
  explicit FlowRoad(engine::Vector2 screen = {540, 960}) : GameViewFixture(screen) {}

  void SetUp() override {
    FlowLevelStore::ResetShared();
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    test_support::RegisterGames();
    OpenHomeWithTheShell();
    runtime.Step();
  }
  void TearDown() override { FlowLevelStore::ResetShared(); }

  FlowGameController* Game() { return FlowGameController::Instance(); }
  engine::Vector2 Point(const flow::Vertex* v) { return Game()->ViewOf(v)->AnchorScreenPoint(); }
  // Draws every stored path but the last `leave` through the pointer.
  void PlayAnswer(std::size_t leave = 0) {
    const auto& answer = Game()->LevelInfo->answer;
    for (std::size_t p = 0; p + leave < answer.size(); ++p) {
      const auto& cells = answer[p].path;
      driver.Down(Point(cells.front()));
      for (std::size_t i = 1; i < cells.size(); ++i) driver.MoveTo(Point(cells[i]));
      driver.Up();
    }
  }
  int Completed() {
    return LevelManager::GetCompletedLevelCount(LevelManager::currentSection);
  }
};

TEST_F(FlowRoad, ALevelFromTheSectionListToTheNextLevel) {
  LevelManager::StartLevel(GameType::FLOW, 2, 0);
  StepSeconds(1.0);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), "FlowGamePlay");
  ASSERT_NE(Game(), nullptr);
  ASSERT_TRUE(TopIs(UIType::GameView));
  ASSERT_NE(Game()->LevelInfo, nullptr);
  EXPECT_EQ(Game()->LevelInfo->Side(), 5);
  EXPECT_FALSE(Game()->lineRules.IsGuide());
  Shot("flow_start");

  // The shell's hint button draws the first stored path, locked.
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnHint"));
  const auto& first = Game()->LevelInfo->answer.front().path;
  EXPECT_EQ(first.front()->GetNext(), first[1]);
  EXPECT_TRUE(Game()->ViewOf(first.front())->isHint);

  // Half the board, then the rest: one win, the game view closes, the settlement follows.
  PlayAnswer(2);
  Shot("flow_half");
  EXPECT_EQ(Completed(), 0);
  PlayAnswer();
  EXPECT_EQ(Completed(), 1);
  EXPECT_FALSE(TopIs(UIType::GameView));
  Shot("flow_win");
  StepSeconds(0.5);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  // A redraw before the settlement changes nothing.
  PlayAnswer();
  EXPECT_EQ(Completed(), 1);
  StepSeconds(1.5);
  Shot("flow_settlement");

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.0);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  ASSERT_TRUE(TopIs(UIType::GameView));
  ASSERT_NE(Game(), nullptr);
  EXPECT_FALSE(Game()->lineRules.IsClosed());
  EXPECT_EQ(flow::FlowGraph::Serialize(*Game()->LevelInfo),
            flow::FlowGraph::Serialize(*FlowLevelStore::GetLevel(2, 1)));
  PlayAnswer();
  EXPECT_EQ(Completed(), 2);
}

TEST_F(FlowRoad, TheFirstLevelTeachesTheGame) {
  LevelManager::StartLevel(GameType::FLOW, 1, 0);
  StepSeconds(1.5);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Game()->lineRules.IsGuide());
  ASSERT_TRUE(Game()->guideHand);
  EXPECT_FALSE(Game()->lineRules.GuidePath().empty());
  Shot("flow_guide");
  PlayAnswer();
  EXPECT_EQ(Completed(), 1);
}

TEST_F(FlowRoad, AfterTheShellsSkipEveryPathCanBeDrawn) {
  LevelManager::StartLevel(GameType::FLOW, 1, 0);
  StepSeconds(1.5);
  ASSERT_NE(Game(), nullptr);
  ASSERT_TRUE(Game()->lineRules.IsGuide());
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/btnSkip"));
  EXPECT_FALSE(Game()->lineRules.IsGuide());
  StepSeconds(0.5);
  // The last stored path first: the guide would have refused it.
  const auto& cells = Game()->LevelInfo->answer.back().path;
  driver.Down(Point(cells.front()));
  for (std::size_t i = 1; i < cells.size(); ++i) driver.MoveTo(Point(cells[i]));
  driver.Up();
  EXPECT_EQ(cells.front()->GetNext(), cells[1]);
  EXPECT_EQ(cells[cells.size() - 2]->GetNext(), cells.back());
}

TEST_F(FlowRoad, TheUnfillTipOpensOverTheGameView) {
  LevelManager::StartLevel(GameType::FLOW, 2, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  // Join every pair by the shortest way the route search finds: the end points are all on
  // lines while cells stay free.
  flow::FlowGraph& board = *Game()->LevelInfo;
  for (const auto& path : board.answer) {
    flow::Vertex* a = path.path.front();
    flow::Vertex* b = path.path.back();
    driver.Down(Point(a));
    driver.MoveTo(Point(b));
    driver.Up();
  }
  if (!Game()->AllEndpointsLinked() || Game()->IsAllFilled()) GTEST_SKIP() << "the jumps joined no pair short";
  StepSeconds(0.6);
  EXPECT_TRUE(TopIs(UIType::FlowUnfillTipView));
  Shot("flow_unfill_tip");
}

class FlowRoadLarge : public FlowRoad {
 protected:
  FlowRoadLarge() : FlowRoad({1080, 1920}) {}
};

TEST_F(FlowRoadLarge, TheSameRoadAtFullSize) {
  LevelManager::StartLevel(GameType::FLOW, 2, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  Shot("flow_start");
  PlayAnswer(2);
  Shot("flow_half");
  PlayAnswer();
  EXPECT_EQ(Completed(), 1);
  Shot("flow_win");
}

TEST_F(FlowRoadLarge, TheUnfillTipAtFullSize) {
  LevelManager::StartLevel(GameType::FLOW, 2, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  for (const auto& path : Game()->LevelInfo->answer) {
    driver.Down(Point(path.path.front()));
    driver.MoveTo(Point(path.path.back()));
    driver.Up();
  }
  if (!Game()->AllEndpointsLinked() || Game()->IsAllFilled()) GTEST_SKIP() << "the jumps joined no pair short";
  StepSeconds(0.6);
  EXPECT_TRUE(TopIs(UIType::FlowUnfillTipView));
  Shot("flow_unfill_tip");
}

TEST_F(FlowRoad, AStrokeInProgressShowsTheTouchTip) {
  LevelManager::StartLevel(GameType::FLOW, 3, 29);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->LevelInfo->Side(), 9);
  PlayAnswer(2);
  const auto& cells = Game()->LevelInfo->answer[Game()->LevelInfo->answer.size() - 2].path;
  driver.Down(Point(cells.front()));
  for (std::size_t i = 1; i < cells.size() / 2; ++i) driver.MoveTo(Point(cells[i]));
  EXPECT_TRUE(Game()->TouchTip->IsActiveSelf());
  Shot("flow_stroke_9x9");
  driver.Up();
}

}  // namespace
