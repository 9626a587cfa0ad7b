// The one-stroke scene with the shell: wormhole jumps and trigger turns on screen, undo, the
// hint, the guide level and its skip, the rule pages (order, stored keys, analytics) and a
// level the chapter lacks sent back to the section list.
#include "app/base/ui_event_center.h"
#include "app/widgets/page_view.h"
#include "data/player/prefs_store.h"
#include "engine/ui/image.h"
#include "engine/world/renderers.h"
#include "games/kit/game_module.h"
#include "games/pathdraw/onestroke/model/onestroke_rule_pages.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "games/pathdraw/onestroke/onestroke_node_controller.h"
#include "games/pathdraw/onestroke/onestroke_node_lines_view.h"
#include "games/pathdraw/onestroke/onestroke_user_guide_view.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/gameview_fixture.h"
#include "tests/games/pathdraw/onestroke/game/onestroke_game_adapter.h"

namespace {

using onestroke_test::Controller;

// Plays shipped one-stroke levels on the running scene, once for each phone size. SetUp loads the
// content, registers the games, opens the home screen and only then hooks the return to the
// section list and the completion event to two counters. A test starts a level, closes the rule
// pages if they cover the board, and taps nodes at their screen points. It then compares the
// board's state with what the node and line views show. The level store and the module registry
// are shared between tests, so both are reset before and after each one.
class OneStrokeScene : public gameview_test::GameViewFixture, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  OneStrokeScene() : GameViewFixture(GetParam()) {}
  // The width alone, cut to an integer; it goes into the shot names so that sizes of different
  // widths write different pictures.
  std::string Size() const { return std::to_string(static_cast<int>(GetParam().x)); }
  void SetUp() override {
    OneStrokeLevelStore::ResetShared();
    // A fatal failure in a helper leaves only that helper, so this wrapper is needed to stop SetUp
    // when the content does not open.
    ASSERT_NO_FATAL_FAILURE(OpenShippedContent());
    games::ForgetRegisteredModules();
    games::RegisterAll();
    OpenHomeWithTheShell();
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completions; });
    runtime.Step();
  }
  void TearDown() override {
    // The listener captures this fixture, which is destroyed after the test, so it has to be
    // removed before a later event could call it.
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    games::ForgetRegisteredModules();
    OneStrokeLevelStore::ResetShared();
  }

  void Start(int section, int level) {
    LevelManager::StartLevel(GameType::ONESTROKE, section, level);
    // The level is entered over time, so a second is stepped before a test asks for its
    // controller.
    StepSeconds(1.0);
  }
  const OneStroke::OneStrokeBoard& Board() { return Controller()->Board(); }
  // The first shipped level (section, level) whose board has the feature.
  std::pair<int, int> FirstLevelWith(bool (*has)(const OneStroke::RuleFlags&)) {
    // Looks through sections 1 to 4 in order and skips a section without a chapter. The features
    // come from a board built from each level, so tests follow the shipped content and need no
    // fixed level numbers.
    for (int section = 1; section <= 4; ++section) {
      auto chapter = OneStrokeLevelStore::GetChapter(section);
      if (!chapter) continue;
      for (const OneStroke::OneStrokeLevelData& level : *chapter->levels) {
        OneStroke::OneStrokeBoard board;
        board.Build(level);
        if (has(board.Flags())) return {section, level.levelIndex};
      }
    }
    // Marks the test as failed but still returns a level, because a function with a return value
    // cannot use a fatal assertion.
    ADD_FAILURE() << "no shipped level has the feature";
    return {1, 0};
  }
  // Draws the stored solution up to (not including) step `stop`.
  void DrawSteps(std::size_t stop) {
    const std::vector<int>& steps = Board().successSteps();
    // Taps the node to touch, not the stored step. At a wormhole the step holds the partner where
    // the stroke lands, while the tap has to hit the end that is entered. A stop beyond the
    // solution ends at its last step.
    for (std::size_t k = 0; k < stop && k < steps.size(); ++k) driver.TapAt(Controller()->NodeScreenPoint(Board().NodeToTouch(static_cast<int>(k))));
  }
  void Send(UIEventType event) { UIEventCenter::Instance().SendEvent(event); }

  int backToSections = 0;
  int completions = 0;
};

TEST_P(OneStrokeScene, AWormHoleJumpOnScreenAndItsUndo) {
  const auto [section, level] = FirstLevelWith([](const OneStroke::RuleFlags& f) { return f.hasWormHole; });
  Start(section, level);
  ASSERT_TRUE(Controller() && Controller()->HasLevel());
  EXPECT_TRUE(onestroke_test::RulePagesOpen()) << "the wormhole page opens on the first wormhole level";
  Shot("ONESTROKE_rules_wormhole_" + Size());
  onestroke_test::CloseRulePages(driver);
  const std::vector<int>& steps = Board().successSteps();
  // The search begins at step 1, because the first step is where the stroke starts and no line
  // leads into it.
  std::size_t jump = 1;
  while (jump < steps.size() && !Board().nodesOri().Find(steps[jump])->IsWormHole()) ++jump;
  ASSERT_LT(jump, steps.size());
  // One more than the index, so that the wormhole step itself is drawn.
  DrawSteps(jump + 1);
  EXPECT_EQ(Board().steps().size(), jump + 1);
  EXPECT_EQ(Board().CurrentNode(), steps[jump]) << "the stroke stands on the partner of the wormhole entered";
  EXPECT_TRUE(Controller()->nodeControllers.at(steps[jump])->IsPulsing());
  runtime.Step();
  Shot("ONESTROKE_wormhole_" + Size());
  Send(UIEventType::UI_Game_Undo);
  EXPECT_EQ(Board().CurrentNode(), steps[jump - 1]);
  // The line is looked up between the previous node and the one that was tapped; steps[jump] is
  // the far end of the jump and no line was drawn to it.
  EXPECT_FALSE(Board().FindLines(steps[jump - 1], Board().NodeToTouch(static_cast<int>(jump)))->noPath);
}

TEST_P(OneStrokeScene, ATriggerTurnsTheArrowsOnScreen) {
  const auto [section, level] = FirstLevelWith([](const OneStroke::RuleFlags& f) { return f.hasTriggerHole; });
  Start(section, level);
  ASSERT_TRUE(Controller() && Controller()->HasLevel());
  EXPECT_TRUE(onestroke_test::RulePagesOpen());
  Shot("ONESTROKE_rules_trigger_" + Size());
  onestroke_test::CloseRulePages(driver);
  const std::vector<int>& steps = Board().successSteps();
  std::size_t entry = 1;
  while (entry < steps.size() && !Board().nodesOri().Find(steps[entry])->triggerToChangeDirection) ++entry;
  ASSERT_LT(entry, steps.size());
  // Stops one step short, so the stroke stands next to the trigger and the arrows still have their
  // first direction.
  DrawSteps(entry);
  // The arrows at the trigger before and after it is entered.
  const int trigger = steps[entry];
  // Each arrow is kept with its angle from before the turn, which both the turn and the undo are
  // measured against.
  std::vector<std::pair<OneStrokeNodeLinesView*, float>> arrows;
  for (const OneStroke::OneStrokeNodeLines& set : Board().nodeLines()) {
    // Only one-way lines that touch the trigger are collected, at whichever end it sits; two-way
    // lines have no arrow to turn.
    if (!set.twoWay && (set.nodeIndex1 == trigger || set.nodeIndex2 == trigger)) {
      OneStrokeNodeLinesView* view = Controller()->nodeLines.at(set.Key());
      arrows.emplace_back(view, view->arrow->object().transform().localEulerAngles().z);
      EXPECT_TRUE(set.isPurple);
    }
  }
  // Without this check a level with no arrow at its trigger would pass the loops below without
  // testing anything.
  ASSERT_FALSE(arrows.empty());
  DrawSteps(entry + 1);
  ASSERT_EQ(Board().CurrentNode(), trigger);
  for (const auto& [view, before] : arrows) {
    // The absolute difference makes a turn in either sense read the same: 90 to 270 and 270 to 90
    // both give 180. The remainder drops whole turns.
    const float turned = std::fmod(std::fabs(view->arrow->object().transform().localEulerAngles().z - before), 360.0f);
    EXPECT_NEAR(turned, 180.0f, 0.5f) << view->object().name();
  }
  runtime.Step();
  Shot("ONESTROKE_trigger_" + Size());
  Send(UIEventType::UI_Game_Undo);
  for (const auto& [view, before] : arrows) {
    EXPECT_NEAR(view->arrow->object().transform().localEulerAngles().z, before, 0.5f) << "undo turns it back";
  }
}

TEST_P(OneStrokeScene, TheHintWalksTheSolutionAndAfterTheWinAcceptsNoNode) {
  Start(1, 5);
  ASSERT_TRUE(Controller() && Controller()->HasLevel());
  onestroke_test::CloseRulePages(driver);
  const std::vector<int>& steps = Board().successSteps();
  // Starts a stroke away from the solution's first node, so that the hint has something to throw
  // away.
  driver.TapAt(Controller()->NodeScreenPoint(steps[1]));
  Send(UIEventType::UI_Game_Hint);
  EXPECT_TRUE(Board().hintMode());
  EXPECT_TRUE(Board().steps().empty()) << "the level starts again";
  EXPECT_TRUE(Controller()->nodeControllers.at(steps[0])->IsPulsing());
  // A solution whose first two steps are the same node offers no wrong node here, so the refusal
  // is then not checked.
  if (steps[1] != steps[0]) {
    driver.TapAt(Controller()->NodeScreenPoint(steps[1]));
    EXPECT_TRUE(Board().steps().empty()) << "only the hinted node is accepted";
  }
  // The wins are counted as a difference, so completions from before this point do not matter.
  const int before = completions;
  DrawSteps(steps.size());
  EXPECT_TRUE(Board().IsWon());
  runtime.Step();
  Shot("ONESTROKE_won_" + Size());
  // Asks the controller about every node on the board, since after the win even one that still has
  // a neighbour must be refused.
  for (const auto& [index, view] : Controller()->nodeControllers) EXPECT_FALSE(Controller()->canGoToIndex(index)) << index;
  // The event is given half a second to arrive, which also leaves time for a wrongly repeated one
  // to be counted.
  StepSeconds(0.5);
  EXPECT_EQ(completions, before + 1) << "LevelComplete once";
}

TEST_P(OneStrokeScene, TheGuideLevelAcceptsOnlyTheNextNodeUntilSkipped) {
  Start(1, 0);
  ASSERT_TRUE(Controller() && Controller()->HasLevel());
  ASSERT_TRUE(Board().guide().isInGuideLevel());
  StepSeconds(0.3);  // the hand taps the first node
  Shot("ONESTROKE_guide_" + Size());
  const std::vector<int>& steps = Board().successSteps();
  // The second node would be a possible start in ordinary play; the guide refuses it because the
  // solution begins elsewhere.
  driver.TapAt(Controller()->NodeScreenPoint(steps[1]));
  EXPECT_TRUE(Board().steps().empty());
  driver.TapAt(Controller()->NodeScreenPoint(steps[0]));
  EXPECT_EQ(Board().steps().size(), 1u);
  EXPECT_TRUE(Controller()->nodeControllers.at(steps[1])->IsPulsing()) << "the node to touch pulses";
  Send(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_FALSE(Board().guide().isInGuideLevel());
  // The pulse changes its meaning with the guide: inside it marks the next node to touch,
  // afterwards the node the stroke stands on, which is still steps[0].
  EXPECT_TRUE(Controller()->nodeControllers.at(steps[0])->IsPulsing()) << "now the stroke's node";
}

// A page's key is stored when a page the level needs is shown. Closing moves on to a needed page
// that has not been seen, and the view goes away only when none is left. For this level those are
// page 0 for parallel lines and page 1 for directions.
TEST_P(OneStrokeScene, RulePagesOpenInPageOrderMarkTheirKeysAndCloseWhenAllAreSeen) {
  const auto [section, level] =
      FirstLevelWith([](const OneStroke::RuleFlags& f) { return f.hasMoreThanOneLine && f.hasDirectionLine; });
  Start(section, level);
  ASSERT_TRUE(onestroke_test::RulePagesOpen());
  auto* view = engine::Object::FindFirstComponent<OnestrokeUserGuideView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->pageView->CurrentPageIndex(), 0);
  // The first page's key is set as soon as it opens, while the direction page, not yet shown, has
  // none.
  EXPECT_TRUE(PrefsStore::Get<bool>(OneStroke::KEY_GUIDE_SHOWN_MORETHANONELINE));
  EXPECT_FALSE(PrefsStore::Get<bool>(OneStroke::KEY_GUIDE_SHOWN_DIRECTION));
  StepSeconds(0.6);
  Shot("ONESTROKE_rules_" + Size());
  const auto sent = Sent("guidePopUp");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().at("from"), "OneStroke_1");
  // Swiping to the trigger page of a level without triggers shows it and stores nothing.
  view->pageView->pageTo(2);
  runtime.Step();
  EXPECT_EQ(view->pageIndexIndicators[2]->color, OnestrokeUserGuideView::parseColorStr(OneStroke::COLOR_SELECTED));
  EXPECT_EQ(view->pageIndexIndicators[0]->color, OnestrokeUserGuideView::parseColorStr(OneStroke::COLOR_UNSELECTED));
  EXPECT_FALSE(PrefsStore::Get<bool>(OneStroke::KEY_GUIDE_SHOWN_TRIGGERHOLE));
  ASSERT_TRUE(Tap("CanvasRoot/OnestrokeUserGuideView/Content/Panel/btnClose"));
  StepSeconds(1.0);
  // Closing from page 2 goes back to page 1, so the choice follows what is still unseen and not
  // the position swiped to.
  EXPECT_EQ(view->pageView->CurrentPageIndex(), 1);
  EXPECT_TRUE(PrefsStore::Get<bool>(OneStroke::KEY_GUIDE_SHOWN_DIRECTION));
  Shot("ONESTROKE_rules_oneway_" + Size());
  EXPECT_TRUE(onestroke_test::RulePagesOpen());
  ASSERT_TRUE(Tap("CanvasRoot/OnestrokeUserGuideView/Content/Panel/btnClose"));
  StepSeconds(1.0);
  EXPECT_FALSE(onestroke_test::RulePagesOpen());
  // The same kinds again open nothing.
  Start(section, level);
  EXPECT_FALSE(onestroke_test::RulePagesOpen());
}

TEST_P(OneStrokeScene, ALevelTheChapterLacksGoesBackToTheSectionList) {
  Start(1, 0);
  ASSERT_TRUE(Controller() && Controller()->HasLevel());
  const int before = backToSections;
  // The level number is set by hand and the loader called directly, so that it meets a level the
  // chapter does not hold.
  LevelManager::currentLevel = 99;
  LevelManager::GetLoader().LoadLevel(1, 99);
  StepSeconds(0.2);
  // Exactly one more return is expected; the count is compared with its value before the call.
  EXPECT_EQ(backToSections, before + 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OneStrokeScene, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
