// The road of a number-link level through the shell: started through the level manager as the
// section list starts it, with the shipped catalogue and packs, played through the pointer input
// path (down, moves and up at the screen points of the board's own cells), to LevelComplete, the
// settlement and the next level; and the two guide levels as their tutorials script them.
// Autoplay of every shipped level runs on the games' test kit (kit_road_test.cpp).
#include <fstream>
#include <sstream>

#include "frontend/gameview/level_settlement_view.h"
#include "frontend/shell/guide_hand.h"
#include "engine/world/renderers.h"
#include "games/linelink/numberlink/model/generator.h"
#include "games/linelink/numberlink/number_item.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/numberlink_game_controller.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/support/contrast.h"
#include "tests/support/games/register_games.h"

namespace {

using NumberLink::NumberLinkLevel;
using NumberLink::Point;
using NumberLink::Side;

class NumberLinkRoad : public gameview_test::GameViewFixture {
 protected:
  explicit NumberLinkRoad(engine::Vector2 screen = {540, 960}) : GameViewFixture(screen) {}

  void SetUp() override {
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    test_support::RegisterGames();
    OpenHomeWithTheShell();
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
    runtime.Step();
  }
  void TearDown() override {
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
  }

  NumberLinkGameController* Game() { return NumberLinkGameController::Instance(); }
  NumberLink::NumberLinkGame& Board() { return Game()->numberLinkGame->game; }
  engine::Vector2 At(const Point& p) { return Game()->numberLinkGame->view->CellScreenPoint(p); }
  engine::Vector2 At(int index) { return At(Board().IndexToPoint(index)); }

  // A drag from one cell to another through a few frames of moves.
  void DragCells(const Point& from, const Point& to) {
    const engine::Vector2 a = At(from);
    const engine::Vector2 b = At(to);
    driver.Down(a);
    for (int i = 1; i <= 3; ++i) driver.MoveTo(a + (b - a) * (static_cast<float>(i) / 3.0f));
    driver.Up();
  }
  void TapCell(const Point& p) { driver.TapAt(At(p)); }

  // The stored solution's links: each drawn as often as it has lines.
  std::vector<std::pair<Point, Point>> SolutionDrags(const NumberLinkLevel& level) {
    std::vector<std::pair<Point, Point>> drags;
    for (const auto& v : level.hints) {
      const Point p = NumberLink::IndexToPoint(v.index, level.size);
      for (Side side : {Side::Right, Side::Bottom}) {
        auto partner = NumberLink::FindPartnerInLevel(level, p, side);
        for (int i = 0; i < v.GetValue(side) && partner; ++i) drags.emplace_back(p, *partner);
      }
    }
    return drags;
  }
  // Draws the solution's drags from `begin` up to (not including) `end` (the last when 0).
  void PlaySolution(std::size_t begin = 0, std::size_t end = 0) {
    const auto drags = SolutionDrags(*Board().levelData);
    if (end == 0) end = drags.size();
    for (std::size_t i = begin; i < end; ++i) DragCells(drags[i].first, drags[i].second);
  }
  std::size_t DragCount() { return SolutionDrags(*Board().levelData).size(); }
  int Completed() { return LevelManager::GetCompletedLevelCount(LevelManager::currentSection); }

  int backToSections = 0;
};

TEST_F(NumberLinkRoad, ALevelFromTheSectionListToTheNextLevel) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 2, 0);
  StepSeconds(1.0);
  ASSERT_EQ(engine::Scenes::ActiveSceneName(), "NumberLinkGame");
  ASSERT_NE(Game(), nullptr);
  ASSERT_TRUE(TopIs(UIType::GameView));
  ASSERT_TRUE(Board().levelData.has_value());
  EXPECT_EQ(Board().levelData->size, 5);
  EXPECT_FALSE(Game()->isGuideLevel);
  Shot("numberlink_start");

  // The shell's hint button places lines from the solution, in the hint colour.
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnHint"));
  int hintLines = 0;
  for (const auto& [key, lines] : Board().Lines()) {
    for (const auto& line : lines) hintLines += line.colour == NumberLink::LineColour::Hint;
  }
  EXPECT_GE(hintLines, 1);
  // A reset keeps them.
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
  int afterReset = 0;
  for (const auto& [key, lines] : Board().Lines()) afterReset += static_cast<int>(lines.size());
  EXPECT_EQ(afterReset, hintLines);
  Board().ResetLevel();  // the player's own attempt from a clear board

  // Half the board with a move in progress, then the rest: the win, and 0.5 s later the level
  // manager's completion.
  const std::size_t half = DragCount() / 2;
  PlaySolution(0, half);
  const auto drags = SolutionDrags(*Board().levelData);
  const auto& next = drags[half];
  driver.Down(At(next.first));
  driver.MoveTo(At(next.first) + (At(next.second) - At(next.first)) * 0.4f);
  EXPECT_TRUE(Board().RubberLine().visible);
  Shot("numberlink_half");
  driver.Up();
  EXPECT_EQ(Completed(), 0);
  PlaySolution(half);
  EXPECT_EQ(Board().gameState, NumberLink::GameState::Ended);
  EXPECT_EQ(Completed(), 0);
  Shot("numberlink_win");
  StepSeconds(0.6);
  EXPECT_EQ(Completed(), 1);
  StepSeconds(0.5);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  StepSeconds(1.5);

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1.0);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  ASSERT_TRUE(TopIs(UIType::GameView));
  ASSERT_NE(Game(), nullptr);
  EXPECT_FALSE(Game()->completed);
  ASSERT_NE(NumberLinkLevelLoader::GetSection(2).Get(1), nullptr);
  EXPECT_EQ(*Board().levelData, *NumberLinkLevelLoader::GetSection(2).Get(1));
  PlaySolution();
  StepSeconds(0.6);
  EXPECT_EQ(Completed(), 2);
}

TEST_F(NumberLinkRoad, TheHintButtonIsOffWhenAHintWouldChangeNothing) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 2, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Board().CanShowHint());
  const int coins = GameData::GetPlayerData().GetCoin();
  PlaySolution();
  EXPECT_FALSE(Board().CanShowHint());
  // The level is won: the shell's buttons are off, and nothing is charged for a hint.
  Tap("CanvasRoot/GameView/Content/buttons/btnHint");
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins);
}

TEST_F(NumberLinkRoad, GuideLevelZeroSlidesOneLine) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 1, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  EXPECT_TRUE(Game()->isGuideLevel);
  EXPECT_EQ(Board().levelData->size, 3);
  EXPECT_EQ(Game()->messageKey, "str_Slidetolink2");
  ASSERT_NE(Game()->guideHand, nullptr);
  DragCells(Board().IndexToPoint(1), Board().IndexToPoint(7));
  EXPECT_EQ(Board().gameState, NumberLink::GameState::Ended);
  StepSeconds(0.6);
  EXPECT_EQ(Completed(), 1);
}

// The guide's fingertip rests on a numbered cell as large as the cell: the number reads
// through it.
TEST_F(NumberLinkRoad, TheNumberUnderTheGuidesFingertipReadsThroughIt) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 1, 0);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  ASSERT_NE(Game()->guideHand, nullptr);
  auto* sprite = Game()->guideHand->object().GetComponent<engine::WorldSprite>();
  ASSERT_NE(sprite, nullptr);
  for (int i = 0; i < 100 && !Game()->guideHand->IsHandVisible(); ++i) runtime.Step();
  ASSERT_TRUE(Game()->guideHand->IsHandVisible());
  const engine::Color hand = sprite->color;
  const NumberItem item;
  auto under = [&](engine::Color c) {
    return engine::Color{c.r + (hand.r - c.r) * hand.a, c.g + (hand.g - c.g) * hand.a, c.b + (hand.b - c.b) * hand.a, 1};
  };
  // A drag starts at an open cell: its number reads as well as text must; on the done and
  // over-filled faces the number still stands out.
  EXPECT_GE(test_support::ContrastRatio(under(item.textColor), under(item.normalColor)), 3.0f);
  for (engine::Color face : {item.rightColor, item.wrongColor}) {
    EXPECT_GE(test_support::ContrastRatio(under(item.textColor), under(face)), 1.5f);
  }
}

TEST_F(NumberLinkRoad, GuideLevelOneAsItsTutorialScriptsIt) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 1, 1);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  ASSERT_TRUE(Game()->isGuideLevel);
  ASSERT_EQ(Board().levelData->size, 5);
  EXPECT_TRUE(NumberLinkLevelLoader::ShouldShowGuide());
  // The preset lines: two between 2 and 12, one between 22 and 12; cell 2 is over-filled.
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(2), Board().IndexToPoint(12)), 2);
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(12), Board().IndexToPoint(22)), 1);
  EXPECT_EQ(Game()->messageKey, "str_Tapoveraline");
  EXPECT_TRUE(Board().IsLockPoint(Board().IndexToPoint(22)));
  Shot("numberlink_guide");
  // A drag from a locked cell does nothing.
  engine::LogCapture lockLog;
  DragCells(Board().IndexToPoint(22), Board().IndexToPoint(12));
  EXPECT_TRUE(lockLog.Contains("Point is locked"));
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(12), Board().IndexToPoint(22)), 1);
  // Tap the double line: one goes, the judgement sends None and the message line empties.
  TapCell(Board().IndexToPoint(7));
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(2), Board().IndexToPoint(12)), 1);
  EXPECT_EQ(Game()->messageKey, "");
  // The drag step unlocks 22 and 12.
  EXPECT_FALSE(Board().IsLockPoint(Board().IndexToPoint(22)));
  EXPECT_TRUE(Board().IsLockPoint(Board().IndexToPoint(7)));
  DragCells(Board().IndexToPoint(12), Board().IndexToPoint(22));
  EXPECT_EQ(Board().gameState, NumberLink::GameState::Ended);
  StepSeconds(0.4);
  EXPECT_EQ(Completed(), 0);  // not before 0.5 s
  StepSeconds(0.2);
  EXPECT_GT(Completed(), 0);  // the section's progress counts up to the level won
  EXPECT_TRUE(GameData::IsNumberGuideLevelDone(1));
  EXPECT_FALSE(NumberLinkLevelLoader::ShouldShowGuide());
}

TEST_F(NumberLinkRoad, AResetOnGuideLevelOnePutsThePresetLinesBackAndSkipEndsTheTutorial) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 1, 1);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  TapCell(Board().IndexToPoint(7));
  Game()->ResetLevel();
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(2), Board().IndexToPoint(12)), 2);
  EXPECT_EQ(Board().LineCount(Board().IndexToPoint(12), Board().IndexToPoint(22)), 1);
  EXPECT_TRUE(Board().LockPoints().empty());
  Game()->OnSkipGuide();
  EXPECT_FALSE(Game()->isGuideLevel);
  EXPECT_EQ(Game()->messageKey, "");
}

TEST_F(NumberLinkRoad, ALevelThatCannotBePlayedGoesBackToTheSectionList) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 2, 99);
  StepSeconds(1.0);
  EXPECT_EQ(backToSections, 1);
  EXPECT_NE(engine::Scenes::ActiveSceneName(), "NumberLinkGame");
}

class NumberLinkRoadLarge : public NumberLinkRoad {
 protected:
  NumberLinkRoadLarge() : NumberLinkRoad({1080, 1920}) {}
};

TEST_F(NumberLinkRoadLarge, TheSameRoadAtFullSizeOnTheLargestBoard) {
  LevelManager::StartLevel(GameType::NUMBERLINK, 4, 29);
  StepSeconds(1.0);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Board().levelData->size, 10);
  Shot("numberlink_start");
  const std::size_t half = DragCount() / 2;
  PlaySolution(0, half);
  const auto drags = SolutionDrags(*Board().levelData);
  const auto& next = drags[half];
  driver.Down(At(next.first));
  driver.MoveTo(At(next.first) + (At(next.second) - At(next.first)) * 0.4f);
  Shot("numberlink_half");
  driver.Up();
  PlaySolution(half);
  EXPECT_EQ(Board().gameState, NumberLink::GameState::Ended);
  Shot("numberlink_win");
  StepSeconds(0.6);
  EXPECT_EQ(Completed(), 30);  // the section's progress: its thirtieth level
}

}  // namespace
