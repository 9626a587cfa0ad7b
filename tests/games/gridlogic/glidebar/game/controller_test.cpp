// The sliding-block controller through the shell: dragging and its rounding, the hint with its
// search, overlay, ghost and arrow, a reset during a search, and the guide level.
#include "app/views/context_manager.h"
#include "data/content/level_manager.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "games/gridlogic/glidebar/gd_level_store.h"
#include "games/gridlogic/glidebar/gd_views.h"
#include "tests/games/gridlogic/glidebar/game/glidebar_adapter.h"

namespace {

using Glidebar::GdBlock;
using Glidebar::GdBoardState;
using Glidebar::GdCell;
using glidebar_test::Controller;

// Plays levels in the running game and checks the controller's state after the input. Open starts
// a level and steps until the adapter calls it ready; Hint sends the hint event, and WaitSearch
// steps the runtime until the search is over, because the answer comes in later frames. Open holds
// a fatal assertion, which ends only Open itself, so the tests wrap it in ASSERT_NO_FATAL_FAILURE
// to stop too. Boards to compare with are copied before the input, since the controller's own
// board changes under it. In a cell, x is the row and y the column.
class GlidebarGame : public game_kit_test::GameRoad {
 protected:
  void Open(int section, int level) {
    LevelManager::StartLevel(GameType::ESCAPE, section, level);
    StepSeconds(1.0);
    ASSERT_TRUE(WaitReady(adapter));
  }
  void Hint() {
    GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
    runtime.Step();
  }
  bool WaitSearch(double seconds = 20) {
    // The limit is a number of steps, one for each 0.05 s: the default 20 gives 400 steps, 0.25
    // gives 5. The loop ends early once the search is over, and the return value tells that from
    // running out of steps.
    for (int i = 0; i < static_cast<int>(seconds / 0.05) && Controller()->IsSearching(); ++i) runtime.Step();
    return !Controller()->IsSearching();
  }
  // A block other than `id` that can move, with its move.
  std::optional<std::pair<GdBlock, GdCell>> OtherMovable(int id) {
    const GdBoardState& board = Controller()->level();
    for (const GdBlock& b : board.blocks()) {
      if (b.ID == id) continue;
      // FreeRange gives the free cells behind and ahead of the block along its axis. The move
      // returned is one cell long, forward if there is room; with no room for any other block the
      // result is empty and callers skip their check.
      const auto [back, forward] = board.FreeRange(b);
      if (forward > 0) return std::pair{b, b.first + b.Axis()};
      if (back > 0) return std::pair{b, b.first - b.Axis()};
    }
    return std::nullopt;
  }
  glidebar_test::GlidebarAdapter adapter;
};

TEST_P(GlidebarGame, DragsStopAtTheFirstTakenCellAndSnapToWholeCells) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 5));
  // A copy, so the ranges and the loop's blocks still describe the board before the drag.
  const GdBoardState start = Controller()->level();
  // The first block with room ahead of it, dragged slowly far past its room.
  for (const GdBlock& b : start.blocks()) {
    const auto [back, forward] = start.FreeRange(b);
    if (forward == 0) continue;
    const engine::Vector2 from = Controller()->CellScreenPoint(b.first);
    const engine::Vector2 far = Controller()->CellScreenPoint(b.first + b.Axis() * 1);
    // The screen distance of one cell along the block's axis, so the drag works for horizontal and
    // vertical blocks alike.
    const engine::Vector2 step{(far.x - from.x), (far.y - from.y)};
    driver.Down(from);
    // Moves of 0.6 cell keep the finger from skipping a whole cell; the last one ends 14 * 0.6 =
    // 8.4 cells from the start.
    for (int i = 1; i <= 14; ++i) driver.MoveTo({from.x + step.x * i * 0.6f, from.y + step.y * i * 0.6f});
    driver.Up();
    runtime.Step();
    const GdBlock* moved = Controller()->level().BlockById(b.ID);
    ASSERT_NE(moved, nullptr);
    // All the free room is used and no more: a block at column 1 with forward 2 must end at column
    // 3.
    EXPECT_EQ(moved->first, b.first + b.Axis() * forward) << "held at the first taken cell or the edge";
    EXPECT_EQ(Controller()->ViewOf(b.ID)->object().rectTransform()->anchoredPosition().x,
              Controller()->Anchor(moved->first).x);
    return;
  }
  FAIL() << "no block can move forward";
}

TEST_P(GlidebarGame, AHintShowsTheNextMoveAndOnlyThatBlockMoves) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 8));
  Hint();
  ASSERT_TRUE(WaitSearch());
  runtime.Step();
  ASSERT_TRUE(Controller()->InTipStatus());
  EXPECT_TRUE(Controller()->HasGhost());
  EXPECT_TRUE(Controller()->HasArrow());
  Shot("ESCAPE_hint_" + Size());
  ASSERT_TRUE(Controller()->CurrentTipBlock());
  const int hinted = Controller()->CurrentTipBlock()->ID;
  if (auto other = OtherMovable(hinted)) {
    // The drag is one the board itself allows, so an unchanged board shows that the hint held the
    // block back.
    const GdBoardState before = Controller()->level();
    glidebar_test::DragBlock(driver, other->first, other->second);
    EXPECT_TRUE(Controller()->level().Equals(before)) << "only the hinted block may move";
  }
  // Following the hint to its end leaves the hint and clears the row.
  const std::vector<GdBoardState> path = Controller()->TipResult();
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto [block, to] = glidebar_test::MoveBetween(path[i - 1], path[i]);
    glidebar_test::DragBlock(driver, block, to);
    EXPECT_TRUE(Controller()->level().Equals(path[i])) << i;
  }
  EXPECT_FALSE(Controller()->InTipStatus());
  EXPECT_TRUE(Controller()->level().IsSolved());
  // A solved board only has the target's row clear; the win still needs the target dragged out.
  glidebar_test::DragOut(driver);
  runtime.StepFrames(3);
  Shot("ESCAPE_exit_" + Size());
  EXPECT_TRUE(Controller()->IsWon());
}

TEST_P(GlidebarGame, ALongSearchShowsTheSolvingOverlayAndHoldsTheBlocks) {
  ASSERT_NO_FATAL_FAILURE(Open(4, 17));
  const GdBoardState start = Controller()->level();
  Hint();
  Hint();  // a second request while the first searches starts nothing more
  StepSeconds(0.5);
  ASSERT_TRUE(Controller()->IsSearching()) << "pick a level whose search takes longer";
  EXPECT_TRUE(Controller()->IsSolvingShown());
  EXPECT_TRUE(TopIs(UIType::SolvingView));
  Shot("ESCAPE_solving_" + Size());
  // The controller has no answer yet, so the test works out the path itself. Its first move is
  // legal on this board, which leaves the running search as the reason the block stays put.
  const std::vector<GdBoardState> path = Glidebar::GdShortestPath(start);
  const auto [block, to] = glidebar_test::MoveBetween(path[0], path[1]);
  glidebar_test::DragBlock(driver, block, to);
  EXPECT_TRUE(Controller()->level().Equals(start)) << "no drag while the search runs";
  ASSERT_TRUE(WaitSearch());
  EXPECT_FALSE(Controller()->IsSolvingShown());
  EXPECT_TRUE(TopIs(UIType::GameView));
  EXPECT_TRUE(Controller()->InTipStatus());
}

TEST_P(GlidebarGame, AResetDuringASearchDropsItsResult) {
  ASSERT_NO_FATAL_FAILURE(Open(4, 17));
  const GdBoardState start = Controller()->level();
  Hint();
  StepSeconds(0.5);
  ASSERT_TRUE(Controller()->IsSearching());
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  StepSeconds(0.2);
  EXPECT_FALSE(Controller()->IsSearching());
  EXPECT_FALSE(Controller()->IsSolvingShown());
  EXPECT_TRUE(TopIs(UIType::GameView));
  // Gives the dropped search time to finish; a late answer would show up as a hint or an arrow
  // below.
  StepSeconds(6);
  EXPECT_FALSE(Controller()->InTipStatus()) << "the old search's answer is not shown";
  EXPECT_FALSE(Controller()->HasArrow());
  EXPECT_TRUE(Controller()->level().Equals(start));
  // A hint after the reset is answered for the board as it is.
  Hint();
  ASSERT_TRUE(WaitSearch());
  EXPECT_TRUE(Controller()->InTipStatus());
  EXPECT_TRUE(Controller()->TipResult().front().Equals(start));
}

TEST_P(GlidebarGame, AQuickHintNeverOpensTheOverlay) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 2));
  Hint();
  // At most five steps, so this fails if the search is not quick. The half second after it would
  // reveal an overlay that opens late.
  ASSERT_TRUE(WaitSearch(0.25));
  StepSeconds(0.5);
  EXPECT_FALSE(Controller()->IsSolvingShown());
  EXPECT_TRUE(TopIs(UIType::GameView)) << "nothing was popped over the game view";
  EXPECT_TRUE(Controller()->InTipStatus());
}

TEST_P(GlidebarGame, TheGuideLetsOnlyItsMoveThroughAndUndoesAWrongOne) {
  ASSERT_NO_FATAL_FAILURE(Open(1, 0));
  ASSERT_TRUE(Controller()->IsGuide());
  // Safe to dereference because Open waits for Ready, which on a guide level requires a current
  // tip block.
  const GdBlock guided = *Controller()->CurrentTipBlock();
  const GdBoardState start = Controller()->level();
  // Another block: nothing moves.
  if (auto other = OtherMovable(guided.ID)) {
    glidebar_test::DragBlock(driver, other->first, other->second);
    EXPECT_TRUE(Controller()->level().Equals(start));
  }
  // The guided block the wrong way (when it has room that way): it snaps back.
  const std::vector<GdBoardState> path = Controller()->TipResult();
  const auto [block, to] = glidebar_test::MoveBetween(path[0], path[1]);
  const auto [back, forward] = start.FreeRange(block);
  // A block moves along one axis, so one of the two differences is zero and the sum carries the
  // direction: from (2,0) to (2,2) gives 0 + 2 > 0, forward.
  const bool forwardIsRight = (to.x - block.first.x) + (to.y - block.first.y) > 0;
  if ((forwardIsRight ? back : forward) > 0) {
    // One cell against the guided direction: first - Axis when the guide goes forward, first +
    // Axis when it goes back.
    glidebar_test::DragBlock(driver, block, block.first - (forwardIsRight ? block.Axis() : block.Axis() * -1));
    EXPECT_TRUE(Controller()->level().Equals(start)) << "a wrong move snaps back";
  }
  // On a guide level this replays TipResult from its first board, so it works only if the drags
  // above left the board unchanged.
  adapter.PlayToWin(driver);
  EXPECT_TRUE(Controller()->IsWon());
}

TEST_P(GlidebarGame, TheNextLevelInTheRunningSceneRebuildsTheBoardAndTurnsTheHintBackOn) {
  ASSERT_NO_FATAL_FAILURE(Open(2, 3));
  GdGameController* before = Controller();
  std::vector<bool> hintButton;
  // Records each state sent for the hint button, so back() is the latest one. The lambda refers to
  // the local vector, and `this` is the key by which the listener is removed at the end.
  UIEventCenter::Instance().AddListener(UIEventType::UI_Set_GameHitButtonInteractable, this,
                                        [&](UIEvent& e) { hintButton.push_back(e.m_eventParams.bool_param1); });
  Hint();
  ASSERT_TRUE(WaitSearch());
  ASSERT_FALSE(hintButton.empty());
  EXPECT_FALSE(hintButton.back());
  // Sets the level number and calls the loader directly instead of StartLevel, so the same
  // controller has to take the new board.
  LevelManager::currentLevel = 4;
  LevelManager::GetLoader().LoadLevel(2, 4);
  StepSeconds(0.3);
  EXPECT_EQ(Controller(), before) << "the scene was not loaded again";
  EXPECT_TRUE(hintButton.back());
  EXPECT_FALSE(Controller()->InTipStatus());
  EXPECT_FALSE(Controller()->HasArrow());
  EXPECT_TRUE(Controller()->level().Equals(GdLevelStore::GetLevel()));
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_Set_GameHitButtonInteractable, this);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlidebarGame, game_kit_test::kPhoneSizes, game_kit_test::SizeName);

}  // namespace
