// The colour-gradient controller in the shell: hints and their tip, the rules view once per
// kind, the tutorial's hint button, a reset that keeps revealed cells and a new level that
// forgets them.
#include "app/views/context_manager.h"
#include "data/content/level_manager.h"
#include "data/player/prefs_store.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "tests/games/colour/huelane/game/huelane_adapter.h"

namespace huelane_test {
namespace {

// Section 1 cycles the kinds: 0 default (the tutorial), 1 default, 2 clone, 3 default,
// 4 unorder, 5 default, 6 chaos, 7 default, 8 trap, 9 default, then again from 10.
class HuelaneControllerTest : public game_kit_test::GameRoad {
 protected:
  void SetUp() override {
    GameRoad::SetUp();
    // The latest value sent to the hint button is kept in hintButton. The listener is registered
    // under this fixture's pointer, and the same pointer removes it in TearDown.
    UIEventCenter::Instance().AddListener(UIEventType::UI_Set_GameHitButtonInteractable, this,
                                          [this](UIEvent& e) { hintButton = e.m_eventParams.bool_param1; });
  }
  void TearDown() override {
    // Must come off before the fixture dies: the event centre is a shared instance and its
    // callback captures this.
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Set_GameHitButtonInteractable, this);
    GameRoad::TearDown();
  }
  // The fatal assertions here leave only this helper, not the test that called it, so a failed
  // start is reported but the test body still runs on.
  void Start(int level) {
    LevelManager::StartLevel(GameType::HUELANE, 1, level);
    StepSeconds(1.0);
    ASSERT_NE(Controller(), nullptr);
    ASSERT_TRUE(Controller()->HasBoard());
  }
  bool RulesShown() const { return TopIs(UIType::HuelaneGuideView); }
  const Huelane::HuelaneGame& Game() const { return Controller()->Game(); }
  // Gives the first answer cell not yet fixed, or 0 when there is none. Its result changes once a
  // cell is revealed, so tests store the id before tapping.
  int FirstHiddenCell() const {
    for (const auto& t : Game().Tiles()) {
      if (t.type == Huelane::HuelaneItemKind::ANSWER && !t.isFixed()) return t.id;
    }
    return 0;
  }
  // Empty until the first event arrives, so comparing it with false also fails when no event was
  // sent at all.
  std::optional<bool> hintButton;
};

TEST_P(HuelaneControllerTest, TheHintTipShowsAtMostTenTimes) {
  Start(1);
  // Twelve requests against a limit of ten: the last two must leave the stored count at 10.
  for (int i = 0; i < 12; ++i) {
    GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
    StepSeconds(0.1);
  }
  EXPECT_EQ(PrefsStore::GetOrDefault<int>(Huelane::KEY_HUELANE_HINT_SHOW_TIMES, 0), 10);
  EXPECT_TRUE(Game().HasAwardHint());
  EXPECT_EQ(hintButton, false);
  // The waiting hint goes to the next tapped cell and brings the button back.
  const int cell = FirstHiddenCell();
  TapTile(driver, cell);
  EXPECT_TRUE(Game().Tile(cell)->isCorrect());
  EXPECT_TRUE(Game().Tile(cell)->isFixed());
  EXPECT_EQ(hintButton, true);
}

TEST_P(HuelaneControllerTest, TheRulesViewOpensOncePerKind) {
  Start(1);
  StepSeconds(0.3);
  EXPECT_FALSE(RulesShown()) << "never by itself on a default level";
  Start(2);
  StepSeconds(0.3);
  ASSERT_TRUE(RulesShown()) << "the first clone level";
  // Clone is kind 1, added behind the "0" that also serves as the fallback here, which gives
  // "0,1".
  EXPECT_EQ(PrefsStore::GetOrDefault<std::string>(Huelane::KEY_HUELANE_GUIDE_RECORD, std::string("0")), "0,1");
  Shot("HUELANE_rules_" + Size());
  ASSERT_TRUE(Tap("CanvasRoot/HuelaneGuide/Panel/btnClose") || Tap("btnClose"));
  StepSeconds(0.5);
  EXPECT_FALSE(RulesShown());
  // The kinds repeat every ten levels, so 12 is a clone level like 2, and its kind is already on
  // record.
  Start(12);
  StepSeconds(0.3);
  EXPECT_FALSE(RulesShown()) << "a second clone level";
  Start(6);
  StepSeconds(0.3);
  EXPECT_TRUE(RulesShown()) << "the first chaos level";
}

TEST_P(HuelaneControllerTest, TheTutorialKeepsTheHintButtonOffUntilItsSwap) {
  Start(0);
  ASSERT_TRUE(Game().IsGuideShowing());
  EXPECT_EQ(hintButton, false);
  // Sent as an event, past the disabled button, so the controller itself has to ignore the request
  // during the tutorial.
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  EXPECT_FALSE(Game().HasAwardHint());
  StepSeconds(5.0);
  Shot("HUELANE_tutorial_" + Size());
  ASSERT_TRUE(Game().IsClickable());
  // The tutorial has already selected its source tile, so the single tap on the end tile below
  // completes the swap.
  EXPECT_EQ(Game().SelectedItem(), Game().StartGuideIndex());
  TapTile(driver, Game().EndGuideIndex());
  EXPECT_FALSE(Game().IsGuideShowing());
  EXPECT_EQ(hintButton, true);
}

TEST_P(HuelaneControllerTest, AResetKeepsRevealedCellsAndANewLevelForgetsThem) {
  Start(1);
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  const int cell = FirstHiddenCell();
  TapTile(driver, cell);
  ASSERT_TRUE(Game().Tile(cell)->isFixed());
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  StepSeconds(0.3);
  EXPECT_TRUE(Game().Tile(cell)->isFixed());
  EXPECT_TRUE(Game().Tile(cell)->isCorrect());
  EXPECT_EQ(Game().TipItemIndex().size(), 1u);
  // The same level is started again, so the cell id still names the same place and only the
  // revealed state may differ from after the reset.
  LevelManager::StartLevel(GameType::HUELANE, 1, 1);
  StepSeconds(0.3);
  EXPECT_TRUE(Game().TipItemIndex().empty());
  EXPECT_FALSE(Game().Tile(cell)->isFixed());
}

INSTANTIATE_TEST_SUITE_P(Sizes, HuelaneControllerTest, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
}  // namespace huelane_test
