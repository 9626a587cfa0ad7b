// The road of a level through the shell: start it through the level manager, play it through
// the pointer input path, win, watch the settlement's timeline and go on.
#include <gtest/gtest.h>

#include "engine/motion/state_animator.h"
#include "engine/ui/rect_layout.h"
#include "frontend/gameview/level_settlement_view.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/shell/settlement_panel.h"
#include "services/ads/puzzle_ad_controller.h"
#include "frontend/gameview/pause_view.h"
#include "tests/frontend/economy/coin_flight.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

// A won level of the "easy" sections earns 7 experience (level 1 needs 10) unless a test
// changes the settings before SetUp.
class LevelRoadTest : public GameViewFixture {
 protected:
  void SetUp() override { StartUp(); }
  void EarnPerLevel(int exp) {
    settings_->gameExperience = std::make_shared<GameExpConfig>();
    settings_->gameExperience->sectionName = "easy,hard";
    settings_->gameExperience->experience = std::to_string(exp) + ",12";
    settings_->gameExperience->Init();
  }
  LevelSettleMentView* WinAndWaitForSettlement() {
    Find<TestGameController>()->Win();
    StepSeconds(0.5);
    return Find<LevelSettleMentView>();
  }
};

// The next won level is worth 2 experience more than the player's next level needs.
class LevelUpRoadTest : public LevelRoadTest {
 protected:
  void SetUp() override {
    // A new player is at level 0.
    EarnPerLevel(settings_->userLevel->GetLevelExp(nextLevel) + 2);
    StartUp();
    ASSERT_EQ(GameData::GetPlayerData().GetLevel() + 1, nextLevel);
  }
  int nextLevel = 1;
};

class NoCoinLevelUpRoadTest : public LevelUpRoadTest {
 protected:
  void SetUp() override {
    auto levels = std::make_shared<PlayerLevelConfig>();
    levels->level = "1,2,3";
    levels->experience = "10,20,30";
    levels->coin = "0,0,0";
    levels->coinMultiple = 1;
    levels->Init();
    settings_->userLevel = levels;
    LevelUpRoadTest::SetUp();
  }
};

// Levels earn nothing, so every settlement ends with the buttons.
class RoutingRoadTest : public LevelRoadTest {
 protected:
  void SetUp() override {
    EarnPerLevel(0);
    StartUp();
  }
};

TEST_F(LevelRoadTest, ALevelFromStartToTheNextLevel) {
  Start(0, 1);
  ASSERT_TRUE(TopIs(UIType::GameView));
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), kScene);
  GameView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->txtLevel->text, "Section 0 - 2");
  EXPECT_EQ(view->txtGold->text, "100");
  // The controller asked for undo 0.1 s after building the level.
  EXPECT_TRUE(view->goUndoButton->IsActiveSelf());
  Shot("gameview");

  // Reset, undo and hint reach the controller once each; the hint costs 30 coins.
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnUndo"));
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnHint"));
  EXPECT_EQ(TestGameController::resets, 1);
  EXPECT_EQ(TestGameController::undos, 1);
  EXPECT_EQ(TestGameController::hints, 1);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 70);
  StepSeconds(1.2);
  EXPECT_EQ(view->txtGold->text, "70");

  // Win by tapping the board: the game view closes at once, the settlement follows at 0.4 s.
  ASSERT_TRUE(Tap("Board"));
  EXPECT_FALSE(TopIs(UIType::GameView));
  StepSeconds(0.3);
  EXPECT_EQ(Find<LevelSettleMentView>(), nullptr);
  StepSeconds(0.2);
  ASSERT_TRUE(TopIs(UIType::LevelSettleMentView));
  LevelSettleMentView* settlement = Find<LevelSettleMentView>();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(1.5);
  EXPECT_TRUE(settlement->ButtonsShown());
  EXPECT_FALSE(settlement->RewardPanelShown());
  Shot("settlement");

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(0.6);
  EXPECT_EQ(LevelManager::currentLevel, 2);
  ASSERT_TRUE(TopIs(UIType::GameView));
  // One push per level: the stack holds one game view, re-entered with the next level.
  EXPECT_EQ(ContextManager::Instance().Count(), 1);
  EXPECT_EQ(View()->txtLevel->text, "Section 0 - 3");
  // Rebuilt in the running scene, not loaded again.
  EXPECT_EQ(TestGameController::builds, 2);
  // The buttons work again on the new level.
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/buttons/btnReset"));
  EXPECT_EQ(TestGameController::resets, 2);
}

TEST_F(LevelUpRoadTest, TheSettlementTimelineWithALevelUp) {
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  EXPECT_FALSE(settlement->ButtonsShown());
  // 0.15 s to the bar, 0.8 s to fill level 1, 0.8 s of the rest: the reward panel at ~1.8 s.
  StepSeconds(1.0);
  EXPECT_FALSE(settlement->RewardPanelShown());
  StepSeconds(1.0);
  EXPECT_TRUE(settlement->RewardPanelShown());
  EXPECT_FALSE(settlement->ButtonsShown());
  const int coins = settings_->userLevel->GetLevelCoin(nextLevel);
  ASSERT_GT(coins, 0);
  EXPECT_EQ(settlement->goldText->text, std::to_string(coins));
  EXPECT_EQ(settlement->txtPlayerLevel->text, std::to_string(nextLevel));
  Shot("settlement_levelup");

  const int before = GameData::GetPlayerData().GetCoin();
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/goldPanel/btnNoThanks"));
  StepSeconds(4);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), before + coins);
  // The coins' last arrival leads on to the next level.
  EXPECT_EQ(LevelManager::currentLevel, 1);
  EXPECT_TRUE(TopIs(UIType::GameView));
}

// The reward panel pops out of its box and its three layers of light turn in, each after its
// delay, then keep turning.
TEST_F(LevelUpRoadTest, TheRewardPanelPlaysItsStates) {
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(1.8);
  ASSERT_TRUE(settlement->RewardPanelShown());
  engine::StateAnimator* animator = settlement->rewardPanelAnimator;
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(0), "levelupReward");
  for (int layer = 1; layer <= 3; ++layer) EXPECT_EQ(animator->CurrentState(layer), "xuanguangdelay") << layer;
  StepSeconds(1.5);
  EXPECT_TRUE(animator->IsStateEnded(0));
  EXPECT_NEAR(settlement->goldPanel->transform().localScale().x, 1.0f, 1e-3f);
  for (int layer = 1; layer <= 3; ++layer) {
    EXPECT_EQ(animator->CurrentState(layer), "xuanguang") << layer;
    engine::Object* light = settlement->goldPanel->FindChild("light" + std::to_string(layer));
    ASSERT_NE(light, nullptr);
    EXPECT_GT(light->GetComponent<engine::UIImage>()->color.a, 0.1f) << layer;
  }
  Shot("settlement_reward_light");
}

// Closing folds the panel away so the solved board shows, with the button that brings it back;
// that button unfolds it.
TEST_F(LevelRoadTest, TheCloseButtonFoldsThePanelAndTheAddButtonBringsItBack) {
  Start(0, 1);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(1.5);
  ASSERT_TRUE(settlement->ButtonsShown());
  engine::Object& view = settlement->object();
  engine::Object* panel = view.FindChild("Content/Panel");
  auto* veil = view.FindChild("Backdrop")->GetComponent<engine::UIImage>();
  // The panel's top edge on the screen (pixels, y up).
  auto panelTop = [&] { return engine::GetScreenCorners(*panel->rectTransform())[1].y; };
  const float openTop = panelTop();
  const float openVeil = veil->color.a;
  ASSERT_GT(openTop, 0);
  ASSERT_GT(openVeil, 0);

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/closeBtn"));
  StepSeconds(0.5);
  EXPECT_LT(panelTop(), 0) << "the panel still covers the board";
  EXPECT_LT(engine::GetScreenCorners(*settlement->goldInfoUI->object().rectTransform())[1].y, 0);
  EXPECT_FLOAT_EQ(veil->color.a, 0);
  EXPECT_TRUE(settlement->buttonAdd->IsActiveSelf());
  EXPECT_TRUE(TopIs(UIType::LevelSettleMentView));
  Shot("settlement_folded");

  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/buttonAdd"));
  StepSeconds(0.5);
  EXPECT_NEAR(panelTop(), openTop, 0.5f);
  EXPECT_FLOAT_EQ(veil->color.a, openVeil);
  EXPECT_FALSE(settlement->buttonAdd->IsActiveSelf());
  // Open again, the panel leads on as before.
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(0.6);
  EXPECT_EQ(LevelManager::currentLevel, 2);
}

// Coins earned while the top bar or the settlement shows fly onto the coin widget's icon, and
// the balance counts up as they land instead of jumping to the new balance.
TEST_F(LevelRoadTest, TheBarsBalanceCountsUpAsTheCoinsLandOnIt) {
  Start(0, 1);
  StepSeconds(0.5);
  GameView* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->txtGold->text, "100");
  const engine::Vector3 icon = coin_flight::IconMiddle(*view->goldInfoUI);
  GameData::GetPlayerData().AddCoin(200, CoinChangeType::mission, true, 0);
  coin_flight::ExpectCountUpOnTheIcon(coin_flight::Watch(runtime, *view->txtGold), 100, 300, icon);
}

TEST_F(LevelUpRoadTest, TheSettlementsBalanceCountsUpAsTheLevelUpCoinsLand) {
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(2);
  ASSERT_TRUE(settlement->RewardPanelShown());
  const int before = GameData::GetPlayerData().GetCoin();
  const int coins = settlement->mContext->addedCoin;
  ASSERT_EQ(settlement->textGold->text, std::to_string(before));
  const engine::Vector3 icon = coin_flight::IconMiddle(*settlement->goldInfoUI);
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/goldPanel/btnNoThanks"));
  coin_flight::ExpectCountUpOnTheIcon(coin_flight::Watch(runtime, *settlement->textGold), before, before + coins, icon);
}

TEST_F(LevelRoadTest, ButtonsComeAtAboutOnePointThreeFiveSecondsWithoutALevelUp) {
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(0.9);
  EXPECT_FALSE(settlement->ButtonsShown());
  EXPECT_EQ(settlement->sliderExp->maxValue(), 10);
  StepSeconds(0.5);
  EXPECT_TRUE(settlement->ButtonsShown());
  EXPECT_FALSE(settlement->RewardPanelShown());
  EXPECT_NEAR(settlement->sliderExp->value(), 7, 1e-3);
}

TEST_F(LevelRoadTest, AReplayThatEarnsNothingShowsTheButtonsAtOnce) {
  GameData::SetLevelCompleted(GameType::FLOW, 0, 0);
  PendingShowQueue::PlayerExpQueue.clear();
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  EXPECT_TRUE(settlement->ButtonsShown());
  StepSeconds(0.3);
  EXPECT_EQ(settlement->txtPlayerLevel->text, std::to_string(GameData::GetPlayerData().GetLevel()));
}

// A level-up worth no coins would leave neither the reward panel nor the buttons.
TEST_F(NoCoinLevelUpRoadTest, ALevelUpWithoutCoinsStillShowsTheButtons) {
  Start(0, 0);
  const int coins = GameData::GetPlayerData().GetCoin();
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  StepSeconds(3);
  EXPECT_TRUE(settlement->levelUp);
  EXPECT_FALSE(settlement->RewardPanelShown());
  EXPECT_TRUE(settlement->ButtonsShown());
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins);
}

// Where "next" leads after each level: (section, level, first completion) -> what follows.
TEST_F(RoutingRoadTest, TheRoutingTableAfterASection) {
  std::vector<std::pair<int, bool>> sectionLists;
  ShellRoutes::Get().pushSectionSelect = [&](int id, bool extend) { sectionLists.emplace_back(id, extend); };
  struct Case {
    int section, level;
    bool replay;         // completed before, so not a first completion
    int nextSection;     // -1: the program went home
    int nextLevel;
    int celebrated;      // the section list's celebrated section; -2: no section list
  };
  const Case cases[] = {
      {0, 0, false, 0, 1, -2},   // an inner level: the next level
      {0, 2, false, -1, 0, 0},   // a section's last level, first time: home, celebrate section 0
      {0, 2, true, 1, 0, -2},    // the same replayed: the next section's first level
      {1, 2, true, -1, 0, -1},   // the game's last section replayed: home, nothing celebrated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << "/" << c.level << (c.replay ? " replay" : ""));
    sectionLists.clear();
    if (c.replay) GameData::SetLevelCompleted(GameType::FLOW, c.section, c.level);
    Start(c.section, c.level);
    ASSERT_NE(WinAndWaitForSettlement(), nullptr);
    StepSeconds(1.5);
    const int adsBefore = PassLevelAds();
    ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
    StepSeconds(1.0);
    if (c.nextSection < 0) {
      EXPECT_EQ(engine::Scenes::ActiveSceneName(), GameConst::SCENE_HOME);
      ASSERT_EQ(sectionLists.size(), 1u);
      EXPECT_EQ(sectionLists[0].first, c.celebrated);
    } else {
      // The next level follows an interstitial, unless it is a guide level.
      EXPECT_EQ(PassLevelAds() - adsBefore, LevelManager::IsGuideLevel() ? 0 : 1);
      EXPECT_EQ(LevelManager::currentSection, c.nextSection);
      EXPECT_EQ(LevelManager::currentLevel, c.nextLevel);
      EXPECT_TRUE(TopIs(UIType::GameView));
      EXPECT_TRUE(sectionLists.empty());
    }
    ContextManager::Instance().PopAll();
    runtime.Step();
  }
}

TEST_F(LevelRoadTest, ASecondNextOrALateWheelCallDoesNothing) {
  Start(0, 0);
  LevelSettleMentView* settlement = WinAndWaitForSettlement();
  ASSERT_NE(settlement, nullptr);
  // The lucky wheel reaches the panel through the shell's interface.
  ASSERT_EQ(SettlementPanel::Current(), static_cast<SettlementPanel*>(settlement));
  const int coins = GameData::GetPlayerData().GetCoin();
  SettlementPanel::Current()->OnBtnNextClicked();
  SettlementPanel::Current()->OnBtnNextClicked();
  SettlementPanel::Current()->FlyCoin(40);
  StepSeconds(1);
  EXPECT_EQ(SettlementPanel::Current(), nullptr);
  EXPECT_EQ(LevelManager::currentLevel, 1);
  EXPECT_EQ(TestLoader::loads, 2);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins);
}

}  // namespace
}  // namespace gameview_test

namespace gameview_test {
namespace {

// The level-up video: (watched to its reward, the source) -> coins credited.
TEST_F(LevelUpRoadTest, TheLevelUpVideoMultipliesTheCoinsOnOffer) {
  struct Case {
    const char* name;
    bool rewarded;
    const char* from;
    float multiplier;
    int credited;  // multiples of the coins on offer, 0: none
    bool leaves;   // the settlement moves on
    int ads;       // pass-level interstitials asked for on the way to the next level
  };
  const Case cases[] = {
      {"watched", true, "levelup_double", 2, 2, true, 0},
      {"watched, no multiplier in the settings", true, "levelup_double", 0, 1, true, 0},
      {"closed early", false, "levelup_double", 2, 0, true, 1},
      {"another source", true, "gamepage", 2, 0, false, 0},
  };
  int level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case wins a new level with a fresh player, so each brings the same level-up.
    GameData::GetPlayerData().SetValues(0, 0, 100);
    settings_->global->levelUpReward = c.multiplier;
    // Levels that are not a section's last, so a settlement left leads to the next level.
    const std::pair<int, int> places[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    Start(places[level].first, places[level].second);
    ++level;
    LevelSettleMentView* settlement = WinAndWaitForSettlement();
    ASSERT_NE(settlement, nullptr);
    StepSeconds(2);
    ASSERT_TRUE(settlement->RewardPanelShown());
    const int offered = settlement->mContext->addedCoin;
    ASSERT_GT(offered, 0);
    const int before = GameData::GetPlayerData().GetCoin();
    const int adsBefore = PassLevelAds();

    PuzzleAdController* ads = PuzzleAdController::Instance();
    if (c.rewarded) ads->onRewardVideoComplete.Emit(c.from);
    ads->onRewardVideoClose.Emit(c.from);
    StepSeconds(5);
    EXPECT_EQ(GameData::GetPlayerData().GetCoin(), before + c.credited * offered);
    EXPECT_EQ(Find<LevelSettleMentView>() == nullptr || Find<LevelSettleMentView>()->goNext, c.leaves);
    EXPECT_EQ(PassLevelAds() - adsBefore, c.ads);
    ContextManager::Instance().PopAll();
    StepSeconds(0.5);
  }
}

}  // namespace
}  // namespace gameview_test

namespace gameview_test {
namespace {

TEST_F(RoutingRoadTest, NoInterstitialBeforeAGuideLevel) {
  // Make level 2 of section 0 a guide level, as a game's own guide test would.
  TestLoader::guideLevel = [] { return LevelManager::currentLevel == 1; };
  Start(0, 0);
  ASSERT_NE(WinAndWaitForSettlement(), nullptr);
  StepSeconds(1.5);
  const int before = PassLevelAds();
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1);
  ASSERT_EQ(LevelManager::currentLevel, 1);
  EXPECT_EQ(PassLevelAds(), before);

  // From the guide level on to an ordinary one: the interstitial comes.
  ASSERT_NE(WinAndWaitForSettlement(), nullptr);
  StepSeconds(1.5);
  ASSERT_TRUE(Tap("CanvasRoot/LevelSettleMentView/Content/Panel/nextBtn"));
  StepSeconds(1);
  ASSERT_EQ(LevelManager::currentLevel, 2);
  EXPECT_EQ(PassLevelAds(), before + 1);
}

}  // namespace
}  // namespace gameview_test
