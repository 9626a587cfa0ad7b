// The whole road as a player takes it, headless: the program's start-up to the home view, a tap
// on a game card, the game's first level in the game view over the test game, the shell's
// buttons, a win through the pointer, the settlement and the next level.
#include <gtest/gtest.h>

#include "app/base/common_utils.h"
#include "app/locale/en_language.h"
#include "app/locale/languages_manager.h"
#include "data/content/game_content_manager.h"
#include "engine/input/input_driver.h"
#include "engine/ui/text.h"
#include "frontend/gameview/game_view.h"
#include "frontend/gameview/level_settlement_view.h"
#include "tests/startup/launcher/launcher_fixture.h"
#include "tests/frontend/gameview/test_game.h"

namespace gameview_test {
namespace {

class StartupRoadTest : public LauncherTest {};

// The four first games' cards are named in each of the ten languages as the catalogue names
// them, and the names follow a change of language at once.
TEST_F(StartupRoadTest, TheFirstGamesCardsAreNamedInEveryLanguage) {
  std::unique_ptr<LauncherRun> run = NewRun();
  ASSERT_TRUE(run->RunToHome());
  run->runtime().StepFrames(60);
  const struct {
    const char* game;
    const char* en;
  } games[] = {{"FLOW", "Colour Flow"}, {"TANGRAM", "Tangram"}, {"PLUMBER", "Pipes"}, {"ESCAPE", "Slide Out"}};
  for (const auto& entry : kEnLanguageEntries) {
    if (entry.value == EnLanguage::system) continue;
    SCOPED_TRACE(entry.name);
    LanguagesManager::Instance()->ChangeLanguage(entry.value);
    run->runtime().StepFrames(1);
    int translated = 0;
    for (const auto& g : games) {
      const ResponseGameInfo* info = GameContentManager::Instance().GetGameInfo(CommonUtils::ParseGameType(g.game));
      ASSERT_NE(info, nullptr) << g.game;
      auto name = info->Names.find(std::string(entry.name));
      ASSERT_NE(name, info->Names.end()) << g.game << " has no name";
      EXPECT_FALSE(name->second.empty()) << g.game;
      engine::Object* card = engine::InputDriver::FindByPath(std::string("CanvasRoot/HomeView/Content/ScrollView/Viewport/Grid/") + g.game + "/Diban/txtGameName");
      ASSERT_NE(card, nullptr) << g.game;
      EXPECT_EQ(card->GetComponent<engine::UIText>()->text, name->second) << g.game;
      if (name->second != g.en) ++translated;
    }
    if (entry.value != EnLanguage::en) {
      EXPECT_GE(translated, 3) << "names left in English";
    }
  }
  LanguagesManager::Instance()->ChangeLanguage(EnLanguage::en);
}

TEST_F(StartupRoadTest, FromStartUpThroughAGameCardToTheNextLevel) {
  std::unique_ptr<LauncherRun> run = NewRun();
  engine::InputDriver driver(run->runtime());
  ASSERT_TRUE(run->RunToHome());
  // The test game stands in for the colour-flow game.
  engine::Scenes::Register(kScene, BuildTestScene);
  LevelManager::RegisterLoader(GameType::FLOW, [] { return std::make_unique<TestLoader>(); });
  TestGameController::resets = TestGameController::hints = TestGameController::undos = 0;
  TestGameController::offerUndo = true;

  driver.StepFrames(60);  // the home view's entry ends
  // A new player is first offered the day's reward: take it, as a player would.
  if (ContextManager::Instance().FindContext(UIType::NewPlayerRewardsView) != nullptr) {
    ASSERT_TRUE(driver.Tap("CanvasRoot/NewPlayerRewardsView/Content/panelNewPlayer/btnClaim"));
    run->StepUntil([&] { return run->HomeOnTop(); }, 300);
  }
  ASSERT_TRUE(run->HomeOnTop());
  driver.StepFrames(30);
  // A new player's first tap on a game starts its first level (the guide level).
  ASSERT_TRUE(driver.Tap("CanvasRoot/HomeView/Content/ScrollView/Viewport/Grid/FLOW/btn_Start"));
  run->StepUntil([] { return ContextManager::Instance().IsCurrentContext<GameViewContext>(); }, 200);
  ASSERT_TRUE(ContextManager::Instance().IsCurrentContext<GameViewContext>());
  driver.StepFrames(20);
  GameView* view = engine::Object::FindFirstComponent<GameView>();
  ASSERT_NE(view, nullptr);
  const ResponseSection* section = LevelManager::GetCurrentSection();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(view->txtLevel->text, section->Name() + " - 1");
  // The guide level shows only the skip button; skipping shows the row.
  ASSERT_TRUE(driver.Tap("CanvasRoot/GameView/Content/btnSkip"));
  EXPECT_EQ(TestGameController::skips, 1);

  ASSERT_TRUE(driver.Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
  ASSERT_TRUE(driver.Tap("CanvasRoot/GameView/Content/buttons/btnUndo"));
  ASSERT_TRUE(driver.Tap("CanvasRoot/GameView/Content/buttons/btnHint"));
  EXPECT_EQ(TestGameController::resets, 1);
  EXPECT_EQ(TestGameController::undos, 1);
  EXPECT_EQ(TestGameController::hints, 1);

  ASSERT_TRUE(driver.Tap("Board"));
  run->StepUntil([] { return engine::Object::FindFirstComponent<LevelSettleMentView>() != nullptr; }, 60);
  LevelSettleMentView* settlement = engine::Object::FindFirstComponent<LevelSettleMentView>();
  ASSERT_NE(settlement, nullptr);
  run->StepUntil([&] { return settlement->ButtonsShown() || settlement->RewardPanelShown(); }, 200);
  if (settlement->RewardPanelShown()) {
    ASSERT_TRUE(driver.Tap("CanvasRoot/LevelSettleMentView/Content/Panel/goldPanel/btnNoThanks"));
  } else {
    ASSERT_TRUE(driver.Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  }
  run->StepUntil([] { return LevelManager::currentLevel == 1 &&
                             ContextManager::Instance().IsCurrentContext<GameViewContext>(); }, 300);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<GameViewContext>());
  EXPECT_EQ(view->txtLevel->text, section->Name() + " - 2");
}

}  // namespace
}  // namespace gameview_test
