// The game view's top bar: hints paid or granted, prices and badges, the guide row, the
// controller's switches, and what the buttons send.
#include <gtest/gtest.h>

#include "app/audio/music_controller.h"
#include "app/base/common_utils.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/gameview/hint_views.h"
#include "frontend/gameview/pause_view.h"
#include "tests/frontend/gameview/gameview_fixture.h"

namespace gameview_test {
namespace {

class GameViewTest : public GameViewFixture {
 protected:
  void SetUp() override { StartUp(); }
  static constexpr const char* kHint = "CanvasRoot/GameView/Content/buttons/btnHint";
  static constexpr const char* kReset = "CanvasRoot/GameView/Content/buttons/btnReset";
  static constexpr const char* kSkip = "CanvasRoot/GameView/Content/btnSkip";
};

TEST_F(GameViewTest, TheHintTable) {
  struct Case {
    const char* name;
    bool freePeriod, owedFreeHint;
    int coins;
    bool halfPrice;
    // What follows one tap:
    bool hintSent;
    int coinsTaken;
    bool analytics;
    bool promo;
  };
  const Case cases[] = {
      {"free period", true, false, 100, false, true, 0, false, false},
      {"owed free hint", false, true, 100, false, true, 0, false, false},
      {"full price", false, false, 100, false, true, 30, true, false},
      {"half price", false, false, 100, true, true, 15, true, false},
      {"half price, 20 coins", false, false, 20, true, true, 15, true, false},
      {"not enough coins", false, false, 20, false, false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::EndHalfOff();
    GameData::GetPlayerData().SetValues(0, 0, c.coins);
    if (c.freePeriod) GameData::ExtendFreeTip(600);
    if (c.halfPrice) GameData::ExtendHalfOff(600);
    GameConst::IsFreeTip = c.owedFreeHint;
    int promos = 0;
    ShellRoutes::Get().pushHintVideoPromo = [&] { ++promos; };
    Start(0, 1);
    TestGameController::hints = 0;
    events.clear();

    ASSERT_TRUE(Tap(kHint));
    EXPECT_EQ(TestGameController::hints, c.hintSent ? 1 : 0);
    EXPECT_EQ(GameData::GetPlayerData().GetCoin(), c.coins - c.coinsTaken);
    EXPECT_EQ(Sent("gameplay_hint").size(), c.analytics ? 1u : 0u);
    EXPECT_EQ(promos, c.promo ? 1 : 0);
    EXPECT_FALSE(GameConst::IsFreeTip);
    if (c.freePeriod) {
      // The period ends; its badge goes with it.
      clock_.Advance(engine::TimeSpan::FromSeconds(601));
    }
    ContextManager::Instance().PopAll();
    runtime.Step();
  }
}

TEST_F(GameViewTest, APaidHintReportsWhetherThePlayerWasIdle) {
  Start(0, 1);
  ASSERT_TRUE(Tap(kHint));
  ASSERT_EQ(Sent("gameplay_hint").size(), 1u);
  const auto first = Sent("gameplay_hint")[0];
  EXPECT_EQ(first.at("state"), "normal");
  EXPECT_EQ(first.at("level"), "2");
  EXPECT_EQ(first.at("from"), "FLOW");
  EXPECT_EQ(first.at("section"), "Section 0");
  // Longer than hintGuideTime (5 s) without lifting a finger.
  StepSeconds(6);
  View()->OnBtnHintClicked();
  EXPECT_EQ(Sent("gameplay_hint").back().at("state"), "tip");
}

TEST_F(GameViewTest, PriceLabelsAndBadges) {
  Start(0, 1);
  GameView* view = View();
  EXPECT_EQ(view->txtHintCoint->text, "30");
  EXPECT_EQ(view->txtHalftHintCoint->text, "15");
  EXPECT_FALSE(view->contHalfTip->IsActiveSelf());
  EXPECT_FALSE(view->contFreeTip->IsActiveSelf());

  GameData::ExtendHalfOff(65);
  view->RefreshHalfOffTimer();
  EXPECT_EQ(view->txtHintCoint->text, "15");
  // The badge says what the hint costs now, not half of it again.
  EXPECT_EQ(view->txtHalftHintCoint->text, "15");
  EXPECT_TRUE(view->contHalfTip->IsActiveSelf());
  const std::string start = view->txtHalfCountDown->text;
  EXPECT_EQ(start, CommonUtils::FormatHms(engine::TimeSpan::FromSeconds(65)));
  // The badge counts down once a second.
  for (int second = 1; second <= 3; ++second) {
    clock_.Advance(engine::TimeSpan::FromSeconds(1));
    StepSeconds(1);
  }
  EXPECT_EQ(view->txtHalfCountDown->text, CommonUtils::FormatHms(engine::TimeSpan::FromSeconds(62)));
  // Past its end the badge goes and the price is whole again.
  clock_.Advance(engine::TimeSpan::FromSeconds(63));
  StepSeconds(1.05);
  EXPECT_FALSE(view->contHalfTip->IsActiveSelf());
  EXPECT_EQ(view->txtHintCoint->text, "30");

  GameData::ExtendFreeTip(30);
  view->RefreshFreeTipTimer();
  EXPECT_TRUE(view->contFreeTip->IsActiveSelf());
  EXPECT_TRUE(view->txtFree->IsActiveSelf());
  EXPECT_FALSE(view->hintCoin->IsActiveSelf());
  clock_.Advance(engine::TimeSpan::FromSeconds(31));
  StepSeconds(1.05);
  EXPECT_FALSE(view->contFreeTip->IsActiveSelf());
  EXPECT_FALSE(view->txtFree->IsActiveSelf());
  EXPECT_TRUE(view->hintCoin->IsActiveSelf());
}

TEST_F(GameViewTest, TheGuideLevelShowsOnlyTheSkipButton) {
  Start(0, 0);
  GameView* view = View();
  ASSERT_TRUE(LevelManager::IsGuideLevel());
  EXPECT_FALSE(view->buttons->IsActiveSelf());
  EXPECT_TRUE(view->btnSkip->object().IsActiveSelf());
  Shot("gameview_guide");
  ASSERT_TRUE(Tap(kSkip));
  EXPECT_EQ(TestGameController::skips, 1);
  EXPECT_TRUE(view->buttons->IsActiveSelf());
  EXPECT_FALSE(view->btnSkip->object().IsActiveSelf());

  // UI_Game_Skip looks the same and sends nothing.
  ContextManager::Instance().PopAll();
  Start(0, 0);
  EXPECT_TRUE(view->btnSkip->object().IsActiveSelf());
  GameUIEventBinder::Send(UIEventType::UI_Game_Skip);
  EXPECT_TRUE(view->buttons->IsActiveSelf());
  EXPECT_FALSE(view->btnSkip->object().IsActiveSelf());
  EXPECT_EQ(TestGameController::skips, 1);
}

TEST_F(GameViewTest, TheControllerSwitchesTheButtons) {
  TestGameController::offerUndo = false;
  Start(0, 1);
  GameView* view = View();
  StepSeconds(1);
  // A game that never asks for undo never shows it.
  EXPECT_FALSE(view->goUndoButton->IsActiveSelf());
  GameUIEventBinder::EnableUndoButton();
  EXPECT_TRUE(view->goUndoButton->IsActiveSelf());

  GameUIEventBinder::SetHintButtonInteractable(false);
  EXPECT_FALSE(view->btnHint->interactable());
  GameUIEventBinder::Send(UIEventType::UI_Enable_GameViewHintButtons);
  EXPECT_TRUE(view->btnHint->interactable());
  GameUIEventBinder::Send(UIEventType::UI_Disable_GameViewHintButtons);
  EXPECT_FALSE(view->btnHint->interactable());
  UIEventParams off;
  off.bool_param1 = false;
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Set_UndoButtonInteractable, off);
  EXPECT_FALSE(view->btnUndo->interactable());

  // After the top bar is disabled no button reacts until the view is resumed.
  ASSERT_NE(view->btnHonor, nullptr);
  EXPECT_TRUE(view->btnHonor->interactable());
  GameUIEventBinder::DisableButtons();
  EXPECT_FALSE(view->btnHonor->interactable());
  ASSERT_TRUE(Tap(kReset));
  EXPECT_EQ(TestGameController::resets, 0);
  ContextManager::Instance().Push(std::make_shared<PauseViewContext>());
  ContextManager::Instance().Pop(UIType::PauseView, true);
  ASSERT_TRUE(Tap(kReset));
  EXPECT_EQ(TestGameController::resets, 1);
  EXPECT_TRUE(view->btnHonor->interactable());
  ASSERT_EQ(Sent("gameplay_reset").size(), 1u);
  EXPECT_EQ(Sent("gameplay_reset")[0].at("level"), "2");
}

TEST_F(GameViewTest, CoinsThatFallCountDownAndCoinsThatRiseFlyIn) {
  Start(0, 1);
  GameView* view = View();
  GameData::GetPlayerData().AddCoin(-40, CoinChangeType::hint);
  StepSeconds(1.1);
  EXPECT_EQ(view->txtGold->text, "60");
  EXPECT_EQ(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
  GameData::GetPlayerData().AddCoin(50, CoinChangeType::video);
  runtime.Step();
  EXPECT_NE(engine::Object::FindFirstComponent<FlyPanelController>(), nullptr);
  StepSeconds(4);
  EXPECT_EQ(view->txtGold->text, "110");
}

TEST_F(GameViewTest, TheGameTrackIsChosenOnEveryEntry) {
  engine::Object* musicObject = engine::Object::Create("Music");
  musicObject->MarkPersistent();
  auto* music = musicObject->AddComponent<MusicController>();
  music->menuMusic = engine::Audio::Instance().Clip("audio/menu");
  music->musicClips = {engine::Audio::Instance().Clip("audio/game0"), engine::Audio::Instance().Clip("audio/game1")};
  engine::Preferences::Default().SetInteger(MusicController::KEY_GAME_INDEX, 1);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    music->Play(music->menuMusic);
    StepSeconds(1);
    ASSERT_EQ(music->currentClip, music->menuMusic);
    Start(0, 1);
    StepSeconds(1);
    EXPECT_EQ(music->currentClip, music->musicClips[1]);
    ContextManager::Instance().PopAll();
    runtime.Step();
  }
}

// The nudge: two shakes after hintGuideTime, 8 s still, two more; a touch stops it.
TEST_F(GameViewTest, TheHintNudgeTimeline) {
  Start(0, 1);
  HintAnimController* nudge = View()->hintAnimController;
  ASSERT_NE(nudge, nullptr);
  struct Sample {
    double at;  // seconds after Start returned, 0.5 s after the view was entered
    std::string_view state;
  };
  const Sample samples[] = {
      {4.2, HintAnimController::kStillState},   {4.8, HintAnimController::kShakeState},
      {5.3, HintAnimController::kShakeState},   {6.0, HintAnimController::kStillState},
      {13.2, HintAnimController::kStillState},  {13.8, HintAnimController::kShakeState},
  };
  double now = 0;
  for (const Sample& s : samples) {
    StepSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(nudge->State(), s.state) << "at " << s.at;
  }
  // A touch stops it at once; lifting the finger starts a new wait.
  driver.Down({10, 500});
  driver.StepFrames(1);
  EXPECT_EQ(nudge->State(), HintAnimController::kStillState);
  driver.Up();
  driver.StepFrames(1);
  EXPECT_GT(nudge->HintIntervalTime(), 0);
  StepSeconds(4.5);
  EXPECT_EQ(nudge->State(), HintAnimController::kStillState);
  StepSeconds(1);
  EXPECT_EQ(nudge->State(), HintAnimController::kShakeState);
  // The hint button switched off stops the shaking.
  GameUIEventBinder::SetHintButtonInteractable(false);
  EXPECT_EQ(nudge->State(), HintAnimController::kStillState);
  StepSeconds(12);
  EXPECT_EQ(nudge->State(), HintAnimController::kStillState);
}

TEST_F(GameViewTest, TheFreeHintNoticeCreditsOncePerShowing) {
  Start(0, 1);
  const int coins = GameData::GetPlayerData().GetCoin();
  ContextManager::Instance().Push(std::make_shared<FreeHintViewContext>());
  StepSeconds(0.5);
  FreeHintView* notice = Find<FreeHintView>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->content->text, "+20");
  Shot("freehint");
  notice->onOkClicked();
  notice->onOkClicked();  // a second tap during the exit animation
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins + 20);
  StepSeconds(1);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins + 20);

  // Without a video reward in the settings nothing is credited and the notice still closes.
  settings_->adsettings.reset();
  ContextManager::Instance().Push(std::make_shared<FreeHintViewContext>());
  StepSeconds(0.5);
  notice->onOkClicked();
  StepSeconds(0.5);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins + 20);
  EXPECT_FALSE(TopIs(UIType::FreeHintView));
}

TEST_F(GameViewTest, ARunOutTrialEndsTheEntryWithTheUnlockView) {
  settings_->global->trialSectionLevel = 1;
  int unlockGame = 0, unlockSection = 0;
  ShellRoutes::Get().pushUnlockGame = [&] { ++unlockGame; };
  ShellRoutes::Get().pushUnlockSection = [&](int) { ++unlockSection; };
  GameData::GetTempUnlockGames().Unlock("FLOW", UnlockGameType::trial, false);
  Start(0, 0);
  EXPECT_EQ(unlockGame, 0);  // level index 0 is inside the trial
  ContextManager::Instance().PopAll();
  Start(0, 1);
  EXPECT_EQ(unlockGame, 1);
  EXPECT_EQ(unlockSection, 0);
}

TEST_F(GameViewTest, AGameWithoutAControllerLeavesTheShellUsable) {
  // The game scene goes away under the game view, its controller with it.
  engine::Scenes::Register("EmptyGame", [] {});
  Start(0, 1);
  engine::Scenes::Load("EmptyGame");
  runtime.Step();
  const int coins = GameData::GetPlayerData().GetCoin();
  ASSERT_TRUE(Tap(kReset));
  ASSERT_TRUE(Tap(kHint));
  // The hint was paid for the game on screen, which has nobody to show it: that is the game's
  // to avoid, but nothing breaks and the coins go only once.
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), coins - 30);
  ASSERT_TRUE(Tap("CanvasRoot/GameView/Content/TopBar/btnPause"));
  EXPECT_TRUE(TopIs(UIType::PauseView));
  EXPECT_FALSE(BaseGameController::RefreshLevelData());
}

}  // namespace
}  // namespace gameview_test
