// The fill controller in the running program: hints, reset during a hint, the tutorial hand and
// its gate, the completion's timing, the tutorial pages, and the loader's refusals.
#include <gtest/gtest.h>

#include "app/base/ui_event_center.h"
#include "data/player/prefs_store.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "frontend/shell/guide_hand.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "games/pathdraw/fill/fill_level_store.h"
#include "games/pathdraw/fill/fill_user_guide_view.h"
#include "tests/games/pathdraw/fill/game/fill_game_fixture.h"

namespace {

class FillController : public fill_test::FillGameFixture {
 protected:
  int PathCells() {
    int filled = 0;
    for (const auto& cell : C()->Play()->Board().Cells())
      if (cell->Kind() == fill::FillKind::Normal && cell->IsFilled()) ++filled;
    return filled;
  }
  void Send(UIEventType type) { UIEventCenter::Instance().SendEvent(type); }
};

TEST_P(FillController, EachHintAddsUpToFiveAnswerCellsFromAClearedPath) {
  Open(1, 3);  // a plain board: every answer cell is one path cell
  ASSERT_TRUE(C()->HintAvailable());
  const int answer = static_cast<int>(C()->Play()->Board().answer.size());
  ASSERT_GT(answer, 11);
  Send(UIEventType::UI_Game_Hint);
  EXPECT_TRUE(C()->IsHinting());
  StepSeconds(1.0);
  EXPECT_FALSE(C()->IsHinting());
  EXPECT_EQ(PathCells(), 6);
  EXPECT_EQ(C()->Play()->hintSteps, 6);
  // The player's own moves are cleared by the next hint, which redraws and adds five more.
  Send(UIEventType::UI_Game_Hint);
  StepSeconds(1.0);
  EXPECT_EQ(PathCells(), 11);
  EXPECT_FALSE(C()->IsCompleted());
}

TEST_P(FillController, AResetDuringAHintStopsItAndLeavesTheBareStart) {
  Open(1, 3);
  Send(UIEventType::UI_Game_Hint);
  StepSeconds(0.25);
  ASSERT_TRUE(C()->IsHinting());
  Send(UIEventType::UI_Game_Reset);
  EXPECT_FALSE(C()->IsHinting());
  StepSeconds(1.0);
  EXPECT_EQ(PathCells(), 1);
  EXPECT_EQ(C()->Play()->hintSteps, 1);  // an interrupted hint gives nothing
  EXPECT_EQ(C()->Play()->Lines().size(), 1u);
}

TEST_P(FillController, TheFirstLevelShowsTheHandAndOnlyTheGuidedCellCanBeEntered) {
  Open(1, 0);
  ASSERT_TRUE(C()->Play()->IsGuide());
  EXPECT_NE(engine::Object::FindFirstComponent<GuideHand>(), nullptr);
  const auto& path = C()->Play()->GuideResult();
  const fill::FillGraph& board = C()->Play()->Board();
  int other = -1;
  for (const fill::FillVertex* n : board.start->Edges)
    if (n != path[1]) other = board.IndexOf(n);
  ASSERT_GE(other, 0);
  C()->OnPointerDown(board.IndexOf(board.start), false);
  C()->OnPointerMove(other, false);
  EXPECT_FALSE(board.At(other)->IsFilled());
  C()->OnPointerMove(board.IndexOf(path[1]), false);
  EXPECT_TRUE(path[1]->IsFilled());
  C()->OnPointerUp(board.IndexOf(path[1]), false);
  // The hand shows the way again 0.3 s after the finger is lifted, moving after its 0.5 s wait.
  auto* hand = engine::Object::FindFirstComponent<GuideHand>();
  EXPECT_FALSE(hand->IsAnimRunning());
  StepSeconds(1.0);
  EXPECT_TRUE(hand->IsAnimRunning());
  // Skipping the guide frees the board.
  Send(UIEventType::UI_Skip_NewbieGuide);
  EXPECT_FALSE(C()->Play()->IsGuide());
}

TEST_P(FillController, ASecondFingerMakesEveryTouchIgnored) {
  Open(1, 3);
  const fill::FillGraph& board = C()->Play()->Board();
  auto screen = [&](const fill::FillVertex* v) {
    const engine::Vector3 s = engine::WorldCamera::Main()->WorldToScreen(C()->CellWorld(board.IndexOf(v)));
    return engine::Vector2{s.x, s.y};
  };
  driver.Down(screen(board.answer[0]));
  engine::Input::Instance().FingerDown(7, {10, 10});
  driver.StepFrames(1);
  driver.MoveTo(screen(board.answer[1]));
  EXPECT_FALSE(board.answer[1]->IsFilled());
  engine::Input::Instance().FingerUp(7, {10, 10});
  driver.StepFrames(2);
  driver.MoveTo(screen(board.answer[0]));
  driver.MoveTo(screen(board.answer[1]));
  EXPECT_TRUE(board.answer[1]->IsFilled());
  driver.Up();
}

TEST_P(FillController, LevelCompleteFollowsTheCompletionOnce) {
  Open(1, 3);
  const fill::FillGraph& board = C()->Play()->Board();
  C()->OnPointerDown(board.IndexOf(board.answer[0]), false);
  for (const fill::FillVertex* v : board.answer) C()->OnPointerMove(board.IndexOf(v), false);
  ASSERT_TRUE(C()->IsCompleted());
  const double wait = C()->WinDelay();
  EXPECT_GT(wait, 2.2);
  const int before = completions;
  StepSeconds(wait - 0.15);
  EXPECT_EQ(completions, before);
  // Touches and resets change nothing now.
  Send(UIEventType::UI_Game_Reset);
  EXPECT_TRUE(C()->IsCompleted());
  StepSeconds(0.4);
  EXPECT_EQ(completions, before + 1);
  StepSeconds(2.0);
  EXPECT_EQ(completions, before + 1);
}

TEST_P(FillController, TheTutorialPagesOpenOncePerKind) {
  EXPECT_FALSE(PrefsStore::Get<bool>(FillUserGuideView::KEY_GUIDE_SHOWN_FILL_CROSS));
  Open(1, 3);  // no special cells: no page
  EXPECT_EQ(engine::Object::FindFirstComponent<FillUserGuideView>(), nullptr);
  Open(2, 0);  // the first cross cells
  StepSeconds(0.6);
  Shot("FILL_guide_page_" + Size());
  auto* view = engine::Object::FindFirstComponent<FillUserGuideView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownPage(), 0);
  EXPECT_TRUE(PrefsStore::Get<bool>(FillUserGuideView::KEY_GUIDE_SHOWN_FILL_CROSS));
  CloseGuidePages();
  Open(2, 1);
  EXPECT_EQ(engine::Object::FindFirstComponent<FillUserGuideView>(), nullptr);
  // The hole page, stored under the key as earlier versions spelt it.
  EXPECT_EQ(FillUserGuideView::GetFirstUnshownPage(true, true), 1);
  PrefsStore::Set<bool>("KEY_GUIDE_SHOWN_FILL_HOLE", true);
  EXPECT_EQ(FillUserGuideView::GetFirstUnshownPage(true, true), 1);
  PrefsStore::Set<bool>("KEY_GUIDE_SHOWN_FILL_HOE", true);
  EXPECT_EQ(FillUserGuideView::GetFirstUnshownPage(true, true), -1);
  EXPECT_EQ(FillUserGuideView::parseColorStr("#C848F6FF"), engine::Color::FromBytes(0xC8, 0x48, 0xF6, 0xFF));
  EXPECT_EQ(FillUserGuideView::parseColorStr("C848F6"), (engine::Color{0, 0, 0, 0}));
}

// A board with a cross cell and two hole pairs, drawn past its first jump and its cross cell's
// second pass: the picture of a path broken at holes and crossing itself (COGMERE_SHOTS).
TEST_P(FillController, APathThroughHolesAndACrossCell) {
  Open(3, 14);
  CloseGuidePages();
  const fill::FillGraph& board = C()->Play()->Board();
  ASSERT_FALSE(board.answer.empty());
  const fill::FillVertex* cross = nullptr;
  for (const auto& cell : board.Cells())
    if (cell->IsCross()) cross = cell.get();
  ASSERT_NE(cross, nullptr);
  // The answer up to the cross cell's second pass, with at least one jump before it.
  std::size_t upTo = 0, passes = 0;
  for (std::size_t k = 0; k < board.answer.size(); ++k)
    if (board.answer[k] == cross && ++passes == 2) upTo = k + 1;
  ASSERT_GT(upTo, 0u);
  DrawAnswer(upTo);
  runtime.Step();
  EXPECT_TRUE(cross->IsFilled() || cross->AsCross()->connectedVertex.size() >= 3);
  EXPECT_GE(C()->Play()->Lines().size(), 2u);  // broken at a hole pair
  Shot("FILL_cross_hole_" + Size());
  C()->OnPointerUp(-1, false);
}

// A board with both kinds opens on the cross page; a swipe to the hole page marks it seen, and
// the button then closes the dialog at once.
TEST_P(FillController, ASwipeToTheHolePageMarksItAndTheButtonThenCloses) {
  Open(3, 14);
  auto* view = engine::Object::FindFirstComponent<FillUserGuideView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownPage(), 0);
  EXPECT_FALSE(PrefsStore::Get<bool>(FillUserGuideView::KEY_GUIDE_SHOWN_FILL_HOLE));
  engine::Object* pages = engine::InputDriver::FindByPath("Pages");
  ASSERT_NE(pages, nullptr);
  const auto centre = engine::InputDriver::ScreenPointOf(*pages);
  ASSERT_TRUE(centre);
  const float reach = GetParam().x * 0.3f;
  driver.DragAt({centre->x + reach, centre->y}, {centre->x - reach, centre->y}, 8);
  StepSeconds(1.0);
  EXPECT_EQ(view->ShownPage(), 1);
  EXPECT_TRUE(PrefsStore::Get<bool>(FillUserGuideView::KEY_GUIDE_SHOWN_FILL_HOLE));
  ASSERT_TRUE(driver.Tap("btnFillGuideClose"));
  StepSeconds(0.6);
  EXPECT_FALSE(TopIs(UIType::FillUserGuideView));
}

// Without a swipe, the button first glides to the unseen hole page, then closes.
TEST_P(FillController, TheButtonGoesToTheUnseenPageBeforeItCloses) {
  Open(3, 14);
  auto* view = engine::Object::FindFirstComponent<FillUserGuideView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(driver.Tap("btnFillGuideClose"));
  StepSeconds(1.0);
  EXPECT_EQ(view->ShownPage(), 1);
  EXPECT_TRUE(TopIs(UIType::FillUserGuideView));
  Shot("FILL_guide_hole_page_" + Size());
  ASSERT_TRUE(driver.Tap("btnFillGuideClose"));
  StepSeconds(0.6);
  EXPECT_FALSE(TopIs(UIType::FillUserGuideView));
}

INSTANTIATE_TEST_SUITE_P(Phone, FillController, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

TEST(FillLevelStoreTest, RefusedLinesKeepTheirPlacesWithTheirReasons) {
  const std::string text =
      "{\"length\":2,\"start\":0,\"answer\":[0,1,3,2]}\r\n\r\n{\"length\":2,\"start\":0,\"hole\":[1]}\nnot json\n";
  const auto read = FillLevelStore::ReadText(text);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.Refusal(0), "");
  EXPECT_NE(read.Refusal(1).find("odd count"), std::string::npos);
  EXPECT_NE(read.Refusal(2).find("not a JSON object"), std::string::npos);
  EXPECT_NE(read.Refusal(3), "");
  EXPECT_NE(FillLevelStore::ReadText("\n\r\n").Refusal(0), "");
}

}  // namespace
