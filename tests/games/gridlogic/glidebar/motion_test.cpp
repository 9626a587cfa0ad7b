// The release rounding of a dragged block and the target's way out through the exit.
#include <gtest/gtest.h>

#include "games/gridlogic/glidebar/model/gd_motion.h"

namespace Glidebar {
namespace {

TEST(GdMotionTest, SlowDragsRoundToTheNearestCellAndFlicksGoFurther) {
  struct Case {
    float cells;
    float seconds;
    int moved;
  } cases[] = {
      {0.5f, 0.8f, 0},  {1.5f, 0.8f, 2}, {2.5f, 0.8f, 2}, {1.25f, 0.6f, 1}, {0.49f, 2.0f, 0},
      {1.25f, 0.3f, 2}, {1.15f, 0.3f, 1}, {0.2f, 0.1f, 1}, {0.1f, 0.1f, 0}, {2.0f, 0.2f, 2},
      {1.99f, 0.2f, 2}, {-1.25f, 0.3f, 2}, {0.0f, 0.1f, 0}, {3.0f, 0.5f, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(GdCellsOfDrag(c.cells, c.seconds), c.moved) << c.cells << " in " << c.seconds;
}

TEST(GdMotionTest, TheTargetLeavesInTwoThirdsOfASecondAndIsCutAwayAtTheExit) {
  // Target at x 0, cells of 100, the exit's left edge at 400 (the target's two cells end there).
  GdExitMotion exit(0, 400, 100);
  EXPECT_FLOAT_EQ(exit.Fill(), 1);
  int frames = 0;
  float lastX = exit.X();
  while (exit.Step(1.0f / 30)) {
    ++frames;
    EXPECT_GT(exit.X(), lastX);
    lastX = exit.X();
  }
  ++frames;
  EXPECT_NEAR(frames, 20, 1) << "1 / 1.5 s at 30 frames a second (give or take the sum of floats)";
  EXPECT_TRUE(exit.Done());
  EXPECT_FLOAT_EQ(exit.X(), 450);
  EXPECT_FLOAT_EQ(exit.Fill(), 0);
  EXPECT_FALSE(exit.Step(1.0f / 30));

  // Fully drawn up to a cell and a half before the edge, then cut linearly over two cells.
  GdExitMotion slow(0, 400, 100);
  slow.Step(0.5f / 1.5f);  // halfway: x 225
  EXPECT_FLOAT_EQ(slow.X(), 225);
  EXPECT_FLOAT_EQ(slow.Fill(), 1);
  slow.Step(0.25f / 1.5f);  // x 337.5: 87.5 past the start of the cut
  EXPECT_FLOAT_EQ(slow.Fill(), 1 - 87.5f / 200);
}

}  // namespace
}  // namespace Glidebar
