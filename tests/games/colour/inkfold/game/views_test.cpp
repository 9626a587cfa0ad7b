// The colour-flood scene through the shell, with the shipped content, played through the
// input path: a flood waits for its circle and refuses taps meanwhile, the colour column picks
// colours, hints draw their arrow from the toggle to the cell, the win plays the wave and
// reports LevelComplete once it has ended, the guide level's guide, the shell's reset, and a
// level that cannot be played sending the player back.
#include "app/base/ui_event_center.h"
#include "data/content/level_manager.h"
#include "engine/core/scenes.h"
#include "games/colour/inkfold/inkfold_hint_arrow.h"
#include "games/colour/inkfold/inkfold_level_loader.h"
#include "engine/ui/image.h"
#include "frontend/gameview/game_view.h"
#include "tests/games/colour/inkfold/game/inkfold_adapter.h"

namespace {

using inkfold_test::GameView;
using Inkfold::Point;

class InkfoldScene : public game_kit_test::GameRoad {
 protected:
  void Start(int section, int level) {
    LevelManager::StartLevel(GameType::INKFOLD, section, level);
    StepSeconds(1.0);
    ASSERT_NE(GameView(), nullptr);
    ASSERT_TRUE(adapter.Ready());
  }
  Inkfold::InkfoldGameView& View() { return *GameView(); }
  Inkfold::InkfoldGame& Game() { return View().game; }
  engine::Vector2 Cell(Point p) { return View().boardView->CellScreenPoint(p); }
  void TapColour(const Inkfold::Rgba& color) {
    driver.TapAt(View().inkfoldColorMenu->ToggleScreenPoint(*Game().ColorMenu().IndexOf(color)));
  }

  inkfold_test::InkfoldAdapter adapter;
};

TEST_P(InkfoldScene, AFloodWaitsForItsCircleAndTapsMeanwhileAreIgnored) {
  Start(2, 3);
  const auto solution = inkfold_test::Solution(View());
  ASSERT_FALSE(solution.empty());
  const Inkfold::InkfoldStep first = solution[0];
  const Inkfold::Rgba before = Game().OriginalColor(first.point);
  TapColour(first.color);
  EXPECT_EQ(Game().CurrentColor, first.color);
  driver.TapAt(Cell(first.point));
  EXPECT_TRUE(View().boardView->IsAnimRunning());
  EXPECT_EQ(Game().UserSteps().size(), 1u);
  EXPECT_EQ(Game().ColorMenu().SolveCount(), Game().MaxCount() - 1);
  EXPECT_EQ(Game().OriginalColor(first.point), before);  // behind the circle until it has grown
  // Another tap while the circle grows: nothing.
  driver.TapAt(Cell(Point(9, 28)));
  driver.TapAt(Cell(Point(0, 0)));
  EXPECT_EQ(Game().UserSteps().size(), 1u);
  StepSeconds(0.3);
  const float radius = View().boardView->CircleRadius();
  EXPECT_GT(radius, 0.0f);
  Shot("INKFOLD_circle_" + Size());
  StepSeconds(0.8);
  EXPECT_FALSE(View().boardView->IsAnimRunning());
  EXPECT_EQ(Game().OriginalColor(first.point), first.color);
  // A tap on a cell of the picked colour records no move.
  driver.TapAt(Cell(first.point));
  StepSeconds(0.1);
  EXPECT_EQ(Game().UserSteps().size(), 1u);
}

TEST_P(InkfoldScene, HintsDrawTheArrowFromTheToggleToTheCellAndWinTheLevel) {
  Start(3, 2);
  const auto solution = inkfold_test::Solution(View());
  // A move of the player's own first: the hint starts the level again.
  inkfold_test::PlayMove(driver, View(), solution[0]);
  ASSERT_EQ(Game().UserSteps().size(), 1u);
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Hint);
  runtime.Step();
  EXPECT_FALSE(Game().HasUserSteps());
  StepSeconds(0.7);
  Inkfold::InkfoldHintArrow* arrow = View().hintArrow;
  ASSERT_TRUE(arrow->IsShown());
  const engine::Vector2 from = View().inkfoldColorMenu->GetColorPosition(solution[0].color);
  EXPECT_NEAR(arrow->Start().x, from.x, 1e-3);
  EXPECT_NEAR(arrow->Start().y, from.y, 1e-3);
  const engine::Vector3 to = View().boardView->GetItemPosition(solution[0].point);
  EXPECT_NEAR(arrow->End().x, to.x, 1e-3);
  EXPECT_NEAR(arrow->End().y, to.y, 1e-3);
  EXPECT_NEAR(arrow->GetWidth(), std::hypot(to.x - from.x, to.y - from.y), 1e-3);  // full length
  Shot("INKFOLD_hint_" + Size());
  // A colour the hint does not ask for changes nothing.
  for (const Inkfold::Rgba& c : Game().ColorMenu().Colors()) {
    if (c == solution[0].color) continue;
    TapColour(c);
    driver.TapAt(Cell(solution[0].point));
    StepSeconds(0.1);
    EXPECT_FALSE(View().boardView->IsAnimRunning());
    break;
  }
  const int before = completions;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    ASSERT_TRUE(Game().ShownHint()) << i;
    inkfold_test::PlayMove(driver, View(), *Game().ShownHint());
  }
  EXPECT_FALSE(arrow->IsShown());
  EXPECT_TRUE(adapter.Won());
  EXPECT_EQ(completions, before);
}

TEST_P(InkfoldScene, TheWinPlaysTheWaveAndReportsLevelCompleteWhenItEnds) {
  Start(1, 4);
  const auto solution = inkfold_test::Solution(View());
  const int before = completions;
  for (std::size_t i = 0; i + 1 < solution.size(); ++i) inkfold_test::PlayMove(driver, View(), solution[i]);
  EXPECT_FALSE(adapter.Won());
  TapColour(solution.back().color);
  driver.TapAt(Cell(solution.back().point));
  // The circle's second, then the win.
  runtime.StepFrames(20);
  ASSERT_TRUE(adapter.Won());
  EXPECT_TRUE(View().boardView->IsWavePlaying());
  StepSeconds(0.45);
  // Mid-wave: the first waves are down again, the cells near the top right still wait.
  EXPECT_GT(View().boardView->BounceOffset(Point(4, 10)) + View().boardView->BounceOffset(Point(5, 10)), 0.0f);
  EXPECT_EQ(View().boardView->BounceOffset(Point(9, 28)), 0.0f);
  Shot("INKFOLD_wave_" + Size());
  StepSeconds(0.7);  // 1.15 s after the win (a picture taken may add a frame)
  EXPECT_EQ(completions, before);
  StepSeconds(0.3);  // 1.45 s
  EXPECT_EQ(completions, before + 1);
  StepSeconds(1.0);
  EXPECT_EQ(completions, before + 1);
  EXPECT_TRUE(TopIs(UIType::LevelSettleMentView));
}

TEST_P(InkfoldScene, TheGuideLevelGuidesFromTheColoursToTheBoardUntilSkipped) {
  Start(1, 0);
  Inkfold::InkfoldColorMenuView* menu = View().inkfoldColorMenu;
  EXPECT_TRUE(Game().ColorMenu().IsLevelGuide());
  EXPECT_TRUE(menu->imageCenter->object().IsActiveSelf());
  EXPECT_TRUE(menu->imageBottom->object().IsActiveSelf());
  EXPECT_FALSE(menu->imageTop->object().IsActiveSelf());
  StepSeconds(5.1);
  EXPECT_FALSE(menu->imageCenter->object().IsActiveSelf());
  EXPECT_TRUE(menu->imageTop->object().IsActiveSelf());
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Skip_NewbieGuide);
  runtime.Step();
  EXPECT_FALSE(menu->imageTop->object().IsActiveSelf());
  EXPECT_FALSE(Game().ColorMenu().IsLevelGuide());
  // Not on another level.
  Start(1, 1);
  EXPECT_FALSE(Game().ColorMenu().IsLevelGuide());
}

TEST_P(InkfoldScene, TheShellsResetRestoresTheStartAndUndoChangesNothing) {
  Start(2, 0);
  const std::vector<Inkfold::Rgba> start = Game().GetItemColors();
  const auto solution = inkfold_test::Solution(View());
  inkfold_test::PlayMove(driver, View(), solution[0]);
  ASSERT_NE(Game().GetItemColors(), start);
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Undo);
  runtime.Step();
  EXPECT_EQ(Game().UserSteps().size(), 1u);
  // A hint switches the shell's hint button off until the next reset.
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Hint);
  runtime.Step();
  ::GameView* shell = engine::Object::FindFirstComponent<::GameView>();
  ASSERT_NE(shell, nullptr);
  EXPECT_FALSE(shell->btnHint->interactable());
  UIEventCenter::Instance().SendEvent(UIEventType::UI_Game_Reset);
  runtime.Step();
  EXPECT_TRUE(shell->btnHint->interactable());
  EXPECT_FALSE(Game().IsUsingHint());
  EXPECT_EQ(Game().GetItemColors(), start);
  EXPECT_EQ(Game().ColorMenu().SolveCount(), Game().MaxCount());
  EXPECT_EQ(Game().CurrentColor, Game().ColorMenu().Colors().front());
}

TEST_P(InkfoldScene, AMissingLevelSendsThePlayerBackToTheSectionList) {
  int backs = 0;
  LevelManager::Hooks().backToSectionList = [&] { ++backs; };
  LevelManager::gameType = GameType::INKFOLD;
  LevelManager::currentSection = 1;
  LevelManager::currentLevel = 99;
  LevelManager::GetLoader().LoadLevel(1, 99);
  StepSeconds(0.5);
  EXPECT_EQ(backs, 1);
  EXPECT_NE(engine::Scenes::ActiveSceneName(), "InkfoldGame");
}

INSTANTIATE_TEST_SUITE_P(Sizes, InkfoldScene, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

TEST(InkfoldLoader, RefusesEveryPackOrLevelItCannotPlay) {
  const std::string good = Inkfold::WriteLevelRecord({0, {"1,30"}, std::string(290, '1').replace(30, 1, "2")});
  const struct {
    std::string text;
    int level;
    const char* reason;
  } cases[] = {
      {"not json", 0, "JSON"},
      {"{\"list\": []}", 0, "no levels"},
      {"{\"list\": [" + good + "]}", 1, "no level 1"},
      {"{\"list\": [{\"ci\": 5, \"h\": [], \"cs\": \"1\"}]}", 0, "palette index 5"},
      {"{\"list\": [{\"ci\": 0, \"h\": [\"1,300\"], \"cs\": \"" + std::string(290, '1') + "\"}]}", 0, "outside the board"},
      {"{\"list\": [{\"ci\": 0, \"h\": [], \"cs\": \"" + std::string(290, '7') + "\"}]}", 0, "not a colour"},
      {"{\"list\": [{\"h\": [], \"cs\": \"1\"}]}", 0, "\"ci\""},
  };
  for (const auto& c : cases) {
    auto read = InkfoldLevelLoader::ReadText(c.text);
    const std::string why = read.Refusal(c.level);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text.substr(0, 60) << " -> " << why;
  }
  auto read = InkfoldLevelLoader::ReadText("{\"list\": [" + good + "]}");
  ASSERT_NE(read.Get(0), nullptr);
  EXPECT_EQ(read.Get(0)->h, std::vector<std::string>{"1,30"});
  EXPECT_EQ(InkfoldLevelLoader::SceneName(), "InkfoldGame");
  EXPECT_EQ(InkfoldLevelLoader::Format(), PackFormat::JsonList);
}

}  // namespace
