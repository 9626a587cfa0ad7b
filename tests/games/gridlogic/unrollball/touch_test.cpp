// The pointer on the board: a press arms a drag, the first long enough drag tries one slide, and
// nothing reacts while a move or the win runs or over the shell's buttons.
#include <gtest/gtest.h>

#include "games/gridlogic/unrollball/model/unrollball_touch.h"
#include "tests/games/gridlogic/unrollball/board_picture.h"

namespace UnrollBall {
namespace {

class UnrollBallTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cells of 1.2 with a dead zone of 0.3 round each centre.
    const float side = 4 * 1.2f + 2 * 0.12f + 3 * 0.05f;
    layout.squareRect = kit::Rect::FromCentre({0, 0}, {side, side});
    layout.LayoutBoard(4, {540, 960}, 2.8125f, {0, 0});
    board = testing::BoardFromRows({"R..#", "#-.#", "###.", "L###"}, {0, 0}, {0, 3}, {{0, 0}, {0, 3}, {3, 0}});
  }

  UnrollBallTouch::Outcome Press(kit::Vec2 at, bool accepting = true) {
    kit::PointerFrame f;
    f.pressed = f.down = true;
    f.world = at;
    return touch.Update(f, board, layout, accepting);
  }
  UnrollBallTouch::Outcome Hold(kit::Vec2 at) {
    kit::PointerFrame f;
    f.down = true;
    f.world = at;
    return touch.Update(f, board, layout, true);
  }
  kit::Vec2 At(int x, int y) const { return layout.PointPosition({x, y}); }

  UnrollBallLayout layout;
  UnrollBallBoard board;
  UnrollBallTouch touch;
};

TEST_F(UnrollBallTouchTest, ADragOfTheLimitSlidesTheTileOnce) {
  Press(At(1, 1));
  EXPECT_TRUE(touch.IsArmed());
  EXPECT_FALSE(Hold(At(1, 1) + kit::Vec2{0.2f, 0.1f}).slide) << "too short";
  const auto out = Hold(At(1, 1) + kit::Vec2{0.25f, 0.1f});
  ASSERT_TRUE(out.slide) << "exactly the limit counts";
  EXPECT_EQ(*out.slide, (Slide{{1, 1}, {2, 1}}));
  EXPECT_FALSE(touch.IsArmed());
  EXPECT_FALSE(Hold(At(1, 1) + kit::Vec2{0, 0.5f}).slide) << "one slide per press";
}

TEST_F(UnrollBallTouchTest, DirectionsFollowTheWiderDragAndATieGoesSideways) {
  struct Case {
    kit::Vec2 drag;
    Point target;
  };
  const Case cases[] = {
      {{0.3f, 0.3f}, {2, 1}},   // |dx| = |dy|: sideways
      {{0.1f, 0.4f}, {1, 0}},   // up
      {{-0.1f, -0.4f}, {1, 2}}, // down: occupied, no slide
      {{-0.4f, 0}, {0, 1}},     // left: occupied
  };
  for (const Case& k : cases) {
    Press(At(1, 1));
    const auto out = Hold(At(1, 1) + k.drag);
    EXPECT_FALSE(touch.IsArmed()) << "every attempt on the board uses the drag up";
    const bool free = board.Value(k.target) == 0;
    ASSERT_EQ(out.slide.has_value(), free) << k.target.ToString();
    if (free) {
      EXPECT_EQ(out.slide->to, k.target);
    }
  }
}

TEST_F(UnrollBallTouchTest, ADragTowardsATileUsesTheDragUp) {
  Press(At(1, 1));
  EXPECT_FALSE(Hold(At(1, 1) + kit::Vec2{0, -0.5f}).slide) << "(1, 2) holds a tile";
  EXPECT_FALSE(Hold(At(1, 1) + kit::Vec2{0.5f, 0}).slide) << "towards the empty (2, 1), same press";
  Press(At(1, 1));
  EXPECT_TRUE(Hold(At(1, 1) + kit::Vec2{0.5f, 0}).slide) << "the next press may";
}

TEST_F(UnrollBallTouchTest, APressBesideAnEmptyCellsCentreTakesTheNeighboursTile) {
  // (2, 1) is empty; 0.35 to its left lies in it and leans to (1, 1).
  Press(At(2, 1) + kit::Vec2{-0.35f, 0});
  ASSERT_TRUE(touch.IsArmed());
  EXPECT_EQ(touch.ArmedCell(), Point(1, 1));
  // Near an empty cell's centre: disarmed.
  Press(At(2, 1) + kit::Vec2{0.1f, 0.1f});
  EXPECT_FALSE(touch.IsArmed());
  // Twice in the same cell arms it again.
  Press(At(1, 1));
  Press(At(1, 1));
  EXPECT_TRUE(touch.IsArmed());
}

TEST_F(UnrollBallTouchTest, LockedTilesReportAndNothingMovesOutsidePlay) {
  const auto locked = Press(At(0, 0));
  EXPECT_TRUE(locked.lockedTouched);
  EXPECT_FALSE(touch.IsArmed());
  EXPECT_TRUE(Press(At(3, 0)).lockedTouched) << "a hand-locked tile";
  // While a move runs nothing reacts.
  EXPECT_FALSE(Press(At(1, 1), false).lockedTouched);
  EXPECT_FALSE(touch.IsArmed());
  // Over the shell's buttons neither.
  kit::PointerFrame f;
  f.pressed = f.down = true;
  f.world = At(1, 1);
  f.overUI = true;
  touch.Update(f, board, layout, true);
  EXPECT_FALSE(touch.IsArmed());
  // A press off the board keeps an armed drag.
  Press(At(1, 1));
  Press({-10, -10});
  EXPECT_TRUE(touch.IsArmed());
  // A hold off the board does nothing.
  EXPECT_FALSE(Hold({10, 0}).slide);
  EXPECT_TRUE(touch.IsArmed());
}

}  // namespace
}  // namespace UnrollBall
