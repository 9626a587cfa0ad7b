// The road of a pipe level through the shell: started by the level manager as the section list
// starts it, the scene loaded behind the loading view, the game view pushed, the level played
// through the screen, the win reported, the settlement shown and the next level started in
// the running scene.
#include <gtest/gtest.h>


#include "engine/ui/rect_layout.h"
#include "frontend/gameview/level_settlement_view.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/model/pipe_recording.h"
#include "games/pipe/plumber/model/solution.h"
#include "games/pipe/plumber/plumber_level_store.h"
#include "games/pipe/plumber/plumber_scene.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

using gameview_test::GameViewFixture;
using namespace Plumber;

// Plays pipe levels end to end through the shell and checks what the player sees at each stage,
// from the started level through win and settlement to the next level, and the skipping of the
// guide level. The fixture opens the shipped content, registers the games, brings up the home
// shell and then listens for the completion event, keeping the count and the last reported level.
// The tests start a level through the level manager and tap cells at their screen places.
// Simulated time moves by explicit steps, so the waits between the checks are part of what is
// tested.
class PlumberRoadTest : public GameViewFixture {
 protected:
  void SetUp() override {
    // The recording and the level store outlive a single fixture, so both are reset here and again
    // in TearDown.
    PipeRecording::ResetForTests();
    PlumberLevelStore::ResetShared();
    settings_->gameUnlock->gameName = "PLUMBER";
    settings_->gameUnlock->OnDeserialized();
    // A fatal assertion inside a helper returns only from that helper; the wrapper ends SetUp as
    // well, so the shell is not opened without content.
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent(false));
    test_support::RegisterGames();
    OpenHomeWithTheShell();
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent& e) {
      ++completed;
      lastCompleted = e.m_eventParams.int_param2;
    });
    runtime.Step();
  }
  void TearDown() override {
    // The listener's lambda captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    PipeRecording::ResetForTests();
    PlumberLevelStore::ResetShared();
  }
  int completed = 0;
  // Starts at -1 because 0 is a real level index, the one the guide test expects.
  int lastCompleted = -1;

  void StartPipeLevel(int section, int level) {
    LevelManager::StartLevel(GameType::PLUMBER, section, level);
    StepSeconds(0.6);
  }
  void TapCell(int cell) {
    for (EmptyPipeComponent* c : LevelGenerator::Instance()->Cells()) {
      if (c->Vertex == cell) driver.TapAt(engine::ScreenCenter(*c->object().rectTransform()));
    }
  }
  // The solution names a cell once for each turn it needs, so a repeated cell is tapped
  // repeatedly.
  void PlayToWin() {
    const auto taps = SolveByTaps(LevelGenerator::Instance()->Board().CurrentLevel());
    ASSERT_TRUE(taps);
    for (int cell : *taps) TapCell(cell);
  }
};

TEST_F(PlumberRoadTest, ALevelFromTheLevelManagerThroughTheSettlementToTheNext) {
  StartPipeLevel(1, 1);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), kPlayScene);
  ASSERT_TRUE(TopIs(UIType::GameView));
  LevelGenerator* board = LevelGenerator::Instance();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->Board().CurrentLevel().Id, 1);
  Shot("plumber_gameview");

  // The shell's reset reaches the board: a turned pipe goes back.
  PipeTile* tile = nullptr;
  // No break: the last normal pipe on the board is the one used.
  for (const auto& t : board->Board().Tiles()) {
    if (t->GetBasePipe().IsNormal()) tile = t.get();
  }
  ASSERT_NE(tile, nullptr);
  const int start = tile->GetBasePipe().CurrentFront();
  TapCell(tile->Vertex);
  // The tap must really turn the pipe, or the reset check below would pass without a reset.
  ASSERT_NE(tile->GetBasePipe().CurrentFront(), start);
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
  EXPECT_EQ(tile->GetBasePipe().CurrentFront(), start);

  PlayToWin();
  EXPECT_TRUE(board->Board().IsCompleted());
  EXPECT_TRUE(TopIs(UIType::GameView)) << "the level is reported half a second after the win";
  // Just past the half second between the win and its report.
  StepSeconds(0.55);
  EXPECT_FALSE(TopIs(UIType::GameView));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(lastCompleted, 1);
  StepSeconds(0.5);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  StepSeconds(1.5);
  Shot("plumber_settlement");

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(0.6);
  EXPECT_EQ(LevelManager::currentLevel, 2);
  ASSERT_TRUE(TopIs(UIType::GameView));
  // The same pointer means the board object was kept, not built anew with a reloaded scene.
  EXPECT_EQ(LevelGenerator::Instance(), board) << "the next level is laid out in the running scene";
  EXPECT_EQ(board->Board().CurrentLevel().Id, 2);
  EXPECT_FALSE(board->Board().IsCompleted());
}

TEST_F(PlumberRoadTest, TheGuideLevelShowsTheSkipButtonAndSkipsThroughTheShell) {
  StartPipeLevel(1, 0);
  ASSERT_TRUE(TopIs(UIType::GameView));
  LevelGenerator* board = LevelGenerator::Instance();
  ASSERT_NE(board, nullptr);
  StepSeconds(0.1);
  ASSERT_FALSE(board->Board().GuideQueue().empty());
  Shot("plumber_guide_shell");
  // The guide takes the taps it scripts, so it is ended before the solution is played.
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_TRUE(board->Board().GuideQueue().empty());
  PlayToWin();
  StepSeconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(lastCompleted, 0);
}

}  // namespace
