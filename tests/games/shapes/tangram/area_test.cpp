// The world geometry of the game area and the selection area.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_area.h"

namespace Tangram {
namespace {

// A game area of 10 world units (one per cell) with its lower-left corner at (−5, 0), and a
// selection area of 10 × 4 below it.
TangramAreaUtils Area() {
  return TangramAreaUtils({{0, 5, 0}, 10, 12}, {{0, -3, 0}, 10, 4}, {6, 9, 0});
}

TEST(TangramAreaTest, SizesFollowFromThePanels) {
  TangramAreaUtils area = Area();
  EXPECT_FLOAT_EQ(area.getGameMainWidth(), 10);  // the smaller side
  EXPECT_EQ(area.getGameMainStartXY(), Vector3(-5, 0, 0));
  EXPECT_FLOAT_EQ(area.getGameMainScale(), 1);
  EXPECT_FLOAT_EQ(area.getGameSelectAreaItemMargin(), 10.0f / 48);
  EXPECT_FLOAT_EQ(area.getGameSelectAreaLineMargin(), 0.25f);
  area.setCellCount(12);
  EXPECT_FLOAT_EQ(area.getGameMainScale(), 10.0f / 12);
  EXPECT_FLOAT_EQ(area.getGameMainWidth(), 10);
  EXPECT_EQ(area.getGameMainStartXY(), Vector3(-5, 0, 0));
}

TEST(TangramAreaTest, SnapsToTheCellCentreAlsoJustOutsideTheArea) {
  const TangramAreaUtils area = Area();
  const struct {
    Vector3 in, out;
  } cases[] = {
      {{-4.9f, 0.2f, 3}, {-4.5f, 0.5f, 3}},  // first cell, z kept
      {{0.2f, 4.7f}, {0.5f, 4.5f}},
      {{-5.4f, -0.3f}, {-4.5f, 0.5f}},  // less than a cell left and below: the first column and row
      {{-6.4f, 0.3f}, {-5.5f, 0.5f}},   // further out: a cell outside
      {{4.99f, 9.99f}, {4.5f, 9.5f}},
  };
  for (const auto& c : cases) {
    const Vector3 got = area.adjustPosition(c.in);
    EXPECT_NEAR(got.x, c.out.x, 1e-5) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(got.y, c.out.y, 1e-5) << c.in.x << "," << c.in.y;
    EXPECT_EQ(got.z, c.out.z);
  }
}

TEST(TangramAreaTest, CellTestAndSolutionPlace) {
  const TangramAreaUtils area = Area();
  EXPECT_TRUE(area.checkPositionCorrect({-4.5f, 0.5f}, 0));
  EXPECT_TRUE(area.checkPositionCorrect({0.5f, 5.5f}, 55));
  EXPECT_FALSE(area.checkPositionCorrect({0.5f, 5.5f}, 56));
  EXPECT_FALSE(area.checkPositionCorrect({-5.1f, 0.5f}, 0));
  EXPECT_FALSE(area.checkPositionCorrect({0.5f, -0.1f}, 5));
  // The right border passes the area test but its column (10) is no cell of the row.
  EXPECT_FALSE(area.checkPositionCorrect({5, 0.5f}, 9));
  TangramPieceData piece;
  piece.centerIndex = 23;  // column 3, row 2
  EXPECT_EQ(area.getCorrectPosition(piece), Vector3(-1.5f, 2.5f, 0));
}

}  // namespace
}  // namespace Tangram
