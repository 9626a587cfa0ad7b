// The unlock dialogs: the price boundary, a game already owned, the video that completes and
// closes (and one of another origin), the trial entry, the close at a trial's end in a game,
// and a section bought or tried.
#include <gtest/gtest.h>

#include "app/core/enum_names.h"
#include "services/ads/puzzle_ad_controller.h"
#include "tests/frontend/select/front_fixture.h"

namespace {

class UnlockViewsTest : public FrontFixture {
 protected:
  UnLockGameView* GameDialog() { return View<UnLockGameView>(UIType::UnLockGameView); }
  UnLockSectionView* SectionDialog() { return View<UnLockSectionView>(UIType::UnLockSectionView); }
  void OpenGameDialog(bool trialEnded) {
    LevelManager::gameType = GameType::TANGRAM;
    Open<UnLockGameViewContext>(trialEnded);
  }
  static PuzzleAdController& Ads() { return *PuzzleAdController::Instance(); }
};

TEST_F(UnlockViewsTest, ThePriceBoundary) {
  World();
  OpenHome();
  for (int coins : {299, 300}) {
    SCOPED_TRACE(coins);
    SetCoins(coins);
    OpenGameDialog(false);
    EXPECT_EQ(TextOf(&GameDialog()->object(), "Content/Panel/Row/unlockObject/txtUnlockCoin"), "300");
    GameDialog()->OnBtnUnlockGameClicked();
    runtime_.StepSeconds(1);
    const bool bought = coins >= 300;
    EXPECT_EQ(GameData::GetGameUnlockRecord().IsUnlocked("TANGRAM"), bought);
    EXPECT_EQ(GameData::GetPlayerData().GetCoin(), bought ? 0 : coins);
    if (!bought) {
      EXPECT_EQ(Top()->ViewType().Name(), UIType::VideoADPromoView.Name());
      ContextManager::Instance().Pop(UIType::VideoADPromoView, true);
      ContextManager::Instance().Pop(UIType::UnLockGameView, true);
      runtime_.StepSeconds(1);
    } else {
      // Bought on the home view: the announcement replaces the dialog.
      auto* announced = dynamic_cast<UnLockNewGameViewContext*>(Top());
      ASSERT_NE(announced, nullptr);
      EXPECT_EQ(announced->GameName, "TANGRAM");
    }
  }
  // A game already owned: nothing is paid, the dialog only closes.
  ContextManager::Instance().PopAll();
  OpenHome();
  SetCoins(1000);
  OpenGameDialog(false);
  GameDialog()->OnBtnUnlockGameClicked();
  runtime_.StepSeconds(1);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 1000);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());
}

TEST_F(UnlockViewsTest, OnlyAPreviewVideoThatCompletesAndClosesStartsTheTrial) {
  World();
  OpenHome();
  OpenGameDialog(false);
  // Another origin, and a preview that closes without completing: nothing.
  Ads().onRewardVideoComplete.Emit("shop");
  Ads().onRewardVideoClose.Emit("shop");
  Ads().onRewardVideoClose.Emit("preview");
  EXPECT_FALSE(GameData::GetTempUnlockGames().IsUnlocked("TANGRAM"));
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockGameViewContext>());

  Ads().onRewardVideoComplete.Emit("preview");
  Ads().onRewardVideoClose.Emit("preview");
  EXPECT_TRUE(GameData::GetTempUnlockGames().IsUnlocked("TANGRAM"));
  // Never played: its first level starts.
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"TANGRAM 1 0"}));

  // After the dialog has gone, a video changes nothing here.
  ContextManager::Instance().PopAll();
  runtime_.StepSeconds(1);
  GameData::GetTempUnlockGames().Remove("TANGRAM");
  Ads().onRewardVideoComplete.Emit("preview");
  Ads().onRewardVideoClose.Emit("preview");
  EXPECT_FALSE(GameData::GetTempUnlockGames().IsUnlocked("TANGRAM"));
}

TEST_F(UnlockViewsTest, EnterOnAPlayedGameOpensItsSectionsAfterAPause) {
  World();
  Complete(GameType::TANGRAM, 1, 1);
  OpenHome();
  OpenGameDialog(false);
  events_.clear();
  GameDialog()->OnBtnEnterClicked();
  EXPECT_EQ(ContextManager::Instance().Count(), 0);
  runtime_.StepSeconds(0.3);
  EXPECT_EQ(ContextManager::Instance().Count(), 0);
  runtime_.StepSeconds(0.3);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<SectionSelectViewContext>());
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().name, "POPUP_locked");
  EXPECT_EQ(Param(events_.back(), "state"), "privewed");
  EXPECT_EQ(Param(events_.back(), "click"), "enter");
}

TEST_F(UnlockViewsTest, CloseAtATrialsEndInAGameGoesHomeAfterAPauseAndOtherwiseOnlyCloses) {
  World();
  OpenHome();
  OpenGameDialog(false);
  GameDialog()->OnBtnCloseClicked();
  runtime_.StepSeconds(1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<HomeViewContext>());

  engine::Scenes::Register("TangramGame", {});
  engine::Scenes::Load("TangramGame");
  runtime_.StepFrames(1);
  SceneManager::activeSceneName = "TangramGame";
  OpenGameDialog(true);
  // At a trial's end: no trial entry, the coin button alone and wider.
  EXPECT_FALSE(GameDialog()->btnEnter->IsActiveSelf());
  EXPECT_FLOAT_EQ(GameDialog()->unlockObject->rectTransform()->sizeDelta().x, 363);
  GameDialog()->OnBtnCloseClicked();
  EXPECT_EQ(ContextManager::Instance().Count(), 0);
  runtime_.StepSeconds(0.3);
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "TangramGame");
  runtime_.StepSeconds(0.4);
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "Home");
}

TEST_F(UnlockViewsTest, ASectionIsBoughtOnceOrTriedInItsLevelList) {
  World(100);
  LevelManager::gameType = GameType::FLOW;
  GameData::GetTempUnlockSections().Unlock("2", UnlockGameType::buy, false);
  Open<SectionSelectViewContext>(-1, false);
  Open<UnLockSectionViewContext>(2, true);
  // At a trial's end: only the price and the explanation.
  EXPECT_FALSE(SectionDialog()->btnVideo->IsActiveSelf());
  EXPECT_FALSE(SectionDialog()->btnEnter->IsActiveSelf());
  int unlocks = 0;
  UIEventCenter::Instance().AddListener(UIEventType::Data_UnLockSection, this, [&](UIEvent&) { ++unlocks; });
  events_.clear();
  SectionDialog()->OnBtnUnlockSectionClicked();
  UIEventCenter::Instance().RemoveListener(UIEventType::Data_UnLockSection, this);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(GameData::GetPlayerData().GetCoin(), 50);
  EXPECT_FALSE(GameLockData::Instance()->IsLock(GameType::FLOW, 2, false));
  EXPECT_FALSE(GameData::GetTempUnlockSections().IsUnlocked("2"));
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(Param(events_.back(), "method"), "buy");

  // Before play, a trial of section 3 opens its level list.
  runtime_.StepSeconds(1);
  Open<UnLockSectionViewContext>(3, false);
  EXPECT_TRUE(SectionDialog()->btnVideo->IsActiveSelf());
  SectionDialog()->OnBtnEnterClicked();
  runtime_.StepSeconds(1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<LevelSelectViewContext>());
  EXPECT_EQ(LevelManager::currentSection, 3);
  EXPECT_TRUE(GameData::GetTempUnlockSections().IsUnlocked("3"));
}

TEST_F(UnlockViewsTest, TheLastMadeSectionContextNamesTheSection) {
  UnLockSectionViewContext first(2, false);
  UnLockSectionViewContext second(3, true);
  EXPECT_EQ(UnLockSectionViewContext::SectinID, 3);
}

}  // namespace
