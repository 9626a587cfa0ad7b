// The level grid: which buttons can be tapped and what a tap does under the trial rules, the
// refresh after a section unlock, one start per tap sequence, the scroll position and bad taps.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "tests/frontend/select/front_fixture.h"

namespace {

// Sets up unlocks and completed levels first, then opens the grid and reads its buttons, because
// the view is built from that state. Taps go either straight to OnLevelClicked with a 0-based
// level and the progress, or through the input driver by object path. Their outcome is read from
// the top context, the recorded loads and the count of game view pushes.
class LevelSelectTest : public FrontFixture {
 protected:
  LevelSelectView* Levels() { return View<LevelSelectView>(UIType::LevelSelectView); }
  engine::Object* Button(int level) {  // 0-based
    engine::Object* grid = &Levels()->group->object();
    // Buttons are named from 1, so level 6 is the child "7".
    return grid->FindChild(std::to_string(level + 1));
  }
  bool Tappable(int level) { return Button(level)->GetComponent<engine::Button>()->interactable(); }
  void OpenSection(GameType type, int section) {
    // The context takes no arguments, so game and section must be set before it is pushed.
    LevelManager::gameType = type;
    LevelManager::currentSection = section;
    Open<LevelSelectViewContext>();
  }
};

TEST_F(LevelSelectTest, TheTrialTables) {
  // What each level does: S starts it, G opens the unlock-game view, - cannot be tapped.
  struct Case {
    const char* name;
    bool gameTrial;
    int progress;
    const char* expected;  // one letter per level 0..9
  };
  // With n levels completed, an owned game opens levels 0 to n. A trial covers levels 0 to 4 but
  // keeps completed ones open: at progress 3, level 4 is within the trial but not yet reached, and
  // at progress 7, levels 0 to 6 start while level 7, the next one, is locked.
  for (const Case& c : {Case{"fresh section", false, 0, "S---------"},
                        Case{"trial, progress 3", true, 3, "SSSS-GGGGG"},
                        Case{"trial, progress 7", true, 7, "SSSSSSSGGG"},
                        Case{"owned, progress 7", false, 7, "SSSSSSSS--"}}) {
    SCOPED_TRACE(c.name);
    // Player wipes the save, so unlocks and progress from the previous row do not leak into this
    // one.
    if (GameContentManager::Instance().IsReady()) {
      Player();
    } else {
      World();
    }
    if (c.gameTrial) GameData::GetTempUnlockGames().Unlock("TANGRAM", UnlockGameType::trial, false);
    else GameData::GetGameUnlockRecord().Unlock("TANGRAM", UnlockGameType::buy, false);
    Complete(GameType::TANGRAM, 1, c.progress);
    ContextManager::Instance().PopAll();
    OpenSection(GameType::TANGRAM, 1);
    ASSERT_NE(Button(9), nullptr);
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(i);
      const char want = c.expected[i];
      // A trial lock stays tappable, since its tap has to lead to the unlock view.
      EXPECT_EQ(Tappable(i), want != '-');
      EXPECT_EQ(Shown(Button(i), "lock"), want == 'G');
      // The marker follows the progress even onto a locked button, as on level 7 of the third row.
      EXPECT_EQ(Shown(Button(i), "imgNew"), i == c.progress);
    }
    // A tap on a trial lock opens the unlock view; a tap on an open level starts it.
    const int locked = static_cast<int>(std::string(c.expected).find('G'));
    // A row without G yields npos, which the cast turns into -1, so this part is skipped.
    if (locked >= 0) {
      Levels()->OnLevelClicked(locked, c.progress);
      EXPECT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockGameViewContext>());
      ContextManager::Instance().Pop(UIType::UnLockGameView, true);
    }
    Loads::list().clear();
    const int open = static_cast<int>(std::string(c.expected).rfind('S'));
    Levels()->OnLevelClicked(open, c.progress);
    runtime_.StepSeconds(1);
    EXPECT_EQ(Loads::list(), (std::vector<std::string>{"TANGRAM 1 " + std::to_string(open)}));
    EXPECT_EQ(pushes_, 1);
    pushes_ = 0;
  }
}

TEST_F(LevelSelectTest, ASectionTrialLocksAndUnlockingItRestoresExactlyTheOpenLevels) {
  World();
  GameData::GetTempUnlockSections().Unlock("2", UnlockGameType::buy, false);
  Complete(GameType::FLOW, 2, 2);
  OpenSection(GameType::FLOW, 2);
  EXPECT_TRUE(Shown(Button(6), "lock"));
  // FLOW is owned and only section 2 is on trial, so the lock on level 6 leads to the section's
  // unlock view, not the game's.
  EXPECT_TRUE(Tappable(6));
  Levels()->OnLevelClicked(6, 2);
  ASSERT_TRUE(ContextManager::Instance().IsCurrentContext<UnLockSectionViewContext>());
  EXPECT_EQ(UnLockSectionViewContext::SectinID, 2);
  ContextManager::Instance().Pop(UIType::UnLockSectionView, true);

  // Nothing is bought and the grid is not reopened: the event alone has to refresh the buttons.
  UIEventCenter::Instance().SendEventWithParams(UIEventType::Data_UnLockSection, UIEventParams{});
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Shown(Button(i), "lock"));
    EXPECT_EQ(Tappable(i), i <= 2);
  }
}

TEST_F(LevelSelectTest, ADoubleTapStartsOneLevel) {
  World();
  Complete(GameType::FLOW, 1, 5);
  OpenSection(GameType::FLOW, 1);
  ASSERT_TRUE(input_.Tap("CanvasRoot/LevelSelectView/Content/ScrollView/Viewport/Content/3"));
  // A different button, also open at progress 5, so blocking repeats per button would not be
  // enough. The first tap wins: child "3" is level 2.
  ASSERT_TRUE(input_.Tap("CanvasRoot/LevelSelectView/Content/ScrollView/Viewport/Content/2"));
  runtime_.StepSeconds(1);
  EXPECT_EQ(Loads::list(), (std::vector<std::string>{"FLOW 1 2"}));
  EXPECT_EQ(pushes_, 1);
}

TEST_F(LevelSelectTest, BadTapsStartNothing) {
  World();
  OpenSection(GameType::FLOW, 1);
  Levels()->OnLevelClicked(-1, 0);
  Levels()->OnLevelClicked(10, 0);
  Levels()->OnLevelClicked(4, 0);  // beyond the progress, no trial
  // Gives a delayed start time to show up before the list is checked.
  runtime_.StepSeconds(1);
  EXPECT_TRUE(Loads::list().empty());
}

TEST(LevelSelectScrollTest, TheScrollShowsTheNewLevelsRowAndAShortSectionItsFirst) {
  EXPECT_FLOAT_EQ(LevelSelectView::ScrollPosition(0, 30, 5), 1.0f);
  // Level 12 is in row 12 / 5 = 2 of 30 / 5 = 6, giving 1 - 2/6 + 1/6, about 0.83.
  EXPECT_FLOAT_EQ(LevelSelectView::ScrollPosition(12, 30, 5), 1.0f - 2.0f / 6 + 1.0f / 6);
  EXPECT_FLOAT_EQ(LevelSelectView::ScrollPosition(0, 3, 5), 1.0f);   // fewer levels than columns
  EXPECT_FLOAT_EQ(LevelSelectView::ScrollPosition(2, 3, 5), 1.0f);
  EXPECT_FLOAT_EQ(LevelSelectView::ScrollPosition(29, 30, 5), 1.0f / 6 + 1.0f / 6);
}

}  // namespace
