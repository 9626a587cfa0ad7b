// The new-features notice, once per app version, and the way it leads to the colour-flood game;
// the home view's locating of a game's unlock.
#include <gtest/gtest.h>

#include "app/views/ui_manager.h"
#include "engine/ui/scroll_rect.h"
#include "frontend/home/new_features.h"
#include "tests/frontend/home/home_fixture.h"

namespace {

// Puts the notice on the context stack above home, steps the runtime and calls the button handler
// directly, then reads the top context, the scroll position or the recorded loads. The notice
// logic, the stack and the level state are reached through singletons and statics, so the order of
// steps within a test matters.
class NewFeaturesTest : public HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    Games({"FLOW", "TANGRAM", "PLUMBER", "INKFOLD"});
    for (GameType t : {GameType::FLOW, GameType::INKFOLD}) RecordLoads(t);
    // Static because LevelManager is handed its address, which has to stay valid after SetUp
    // returns.
    static GameDataLevelProgress progress;
    LevelManager::SetProgress(&progress);
  }
  // The looked-up view is dereferenced unchecked, so call this only once the notice has been
  // pushed.
  NewFeaturesView* Notice() { return UIManager::Instance().GetView(UIType::NewFeaturesView, false)->GetComponent<NewFeaturesView>(); }
};

TEST_F(NewFeaturesTest, ShownOncePerAppVersion) {
  OpenHome();
  NewFeaturesLogic& logic = *NewFeaturesLogic::Instance();
  EXPECT_TRUE(logic.NeedShow());
  EXPECT_TRUE(logic.Show());
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<NewFeaturesViewContext>());
  EXPECT_TRUE(GameData::IsDialogDelayed());
  EXPECT_FALSE(logic.NeedShow());
  // Another version's flag does not count.
  prefs_->DeleteKey(NewFeaturesLogic::GetPrefsKey());
  prefs_->SetInteger(std::string(NewFeaturesLogic::PREFS_NEWFEATURES_KEY) + "0.0.1", 1);
  EXPECT_TRUE(logic.NeedShow());
}

TEST_F(NewFeaturesTest, UnlockLeadsToTheUnlockViewOrStartsTheOwnedGame) {
  HomeView* home = OpenHome();
  NewFeaturesLogic::Instance()->Show();
  runtime_.StepSeconds(1);
  Notice()->OnBtnUnlockGameClicked();
  runtime_.StepSeconds(1);
  EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockGameViewContext>());
  EXPECT_EQ(LevelManager::gameType, GameType::INKFOLD);
  // INKFOLD is the last of the four games, and a normalized position of 0 is the bottom of the
  // list.
  EXPECT_NEAR(home->scrollRect->verticalNormalizedPosition(), 0, 0.01);  // the last card

  ContextManager::Instance().PopAll();
  OpenHome();
  GameData::GetGameUnlockRecord().Unlock("INKFOLD", UnlockGameType::buy, false);
  ContextManager::Instance().Push(std::make_shared<NewFeaturesViewContext>());
  runtime_.StepSeconds(1);
  Notice()->OnBtnUnlockGameClicked();
  // The list is not cleared between the two presses, so this exact match also shows that the first
  // press, with INKFOLD still locked, started nothing.
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"INKFOLD 0 0"}));
}

TEST_F(NewFeaturesTest, LocatingAnOwnedGameAnnouncesItAndScrollsToItsCard) {
  HomeView* home = OpenHome();
  GameData::GetGameUnlockRecord().Unlock("FLOW", UnlockGameType::buy, false);
  home->LocalteTheUnlockGameType(GameType::FLOW);
  EXPECT_NEAR(home->scrollRect->verticalNormalizedPosition(), 1, 0.01);
  auto* top = dynamic_cast<UnLockNewGameViewContext*>(Top());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GameName, "FLOW");
}

}  // namespace
