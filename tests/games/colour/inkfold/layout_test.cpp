/*
 * Checks how the board is fitted to a screen, how points on it map to triangular cells, and where
 * the toggle column goes beside it. A test builds an InkfoldLayout from settings, a pixel size,
 * half the screen's width in world units and a board position, then reads its computed sizes or
 * asks it for cells and lines. A changed setting is tested with a newly built layout.
 * PlaceToggleColumn is a free function and is checked with plain numbers.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "games/colour/inkfold/model/inkfold_board.h"
#include "games/colour/inkfold/model/inkfold_layout.h"

namespace Inkfold {
namespace {

// The centroid lies strictly inside a triangle, so a pick there cannot fall on an edge between two
// cells.
Vec2 Centroid(const std::array<Vec2, 3>& t) {
  return {(t[0].x + t[1].x + t[2].x) / 3.0f, (t[0].y + t[1].y + t[2].y) / 3.0f};
}

TEST(InkfoldLayout, SquareScaleFollowsTheScreenShape) {
  const float s = 0.8f;
  EXPECT_FLOAT_EQ(InkfoldLayout::ComputeSquareScale(s, 0.5625f), s);
  EXPECT_FLOAT_EQ(InkfoldLayout::ComputeSquareScale(s, 0.45f), s);
  // 0.75 exceeds 0.5625 by 0.1875, a third of it. Four fifths of the scale shrink by that third
  // and one fifth stays: 0.8 * 2/3 + 0.2 = 0.7333 of s.
  EXPECT_NEAR(InkfoldLayout::ComputeSquareScale(s, 0.75f), 0.8f * s * (1 - 0.1875f / 0.5625f) + 0.2f * s, 1e-5);
  EXPECT_NEAR(InkfoldLayout::ComputeSquareScale(s, 0.75f) / s, 0.7333f, 1e-3);
}

TEST(InkfoldLayout, CentredBoardHasNoScreenPaddingAndStaysPut) {
  InkfoldBoardSettings settings;
  settings.gravity = InkfoldGravity::Center;
  InkfoldLayout layout(settings, 1080, 1920, 5.0f, {0.5f, 1.0f});
  EXPECT_EQ(layout.screenPadding, 0.0f);
  EXPECT_EQ(layout.boardPosition, (Vec2{0.5f, 1.0f}));
  settings.gravity = InkfoldGravity::Left;
  InkfoldLayout left(settings, 1080, 1920, 5.0f, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(left.screenPadding, 5.0f * settings.paddingPercentOfScreen);
  // The board's left edge lies screenPadding from the screen's left edge.
  EXPECT_NEAR(left.boardPosition.x - left.squareWidth / 2, -5.0f + left.screenPadding, 1e-4);
}

TEST(InkfoldLayout, SizesAndCentresAreRoundedAndInsideTheSquare) {
  InkfoldBoardSettings settings;
  InkfoldLayout layout(settings, 540, 960, 2.8125f, {0, 0});
  EXPECT_FLOAT_EQ(layout.itemWidth, RoundTo4(layout.itemWidth));
  EXPECT_NEAR(layout.itemHeight, settings.spriteHeight / settings.spriteWidth * layout.itemWidth, 1e-4);
  EXPECT_NEAR(layout.squareRect.h,
              layout.itemHeight * kVerticalSize + settings.itemMargin * 2 * kVerticalSize, 1e-4);
  // The bottom and top half cells sit a quarter cell inside the edges.
  EXPECT_NEAR(layout.ItemPosition(Point(0, 0)).y, layout.squareRect.y + layout.itemHeight * 0.25f, 1e-4);
  EXPECT_NEAR(layout.ItemPosition(Point(0, 28)).y,
              layout.squareRect.y + layout.squareRect.h - layout.itemHeight * 0.25f, 2e-4);
  EXPECT_EQ(RoundTo4(0.00005f), 0.0f);  // halves to even
  EXPECT_FLOAT_EQ(RoundTo4(0.00015f), 0.0002f);
}

TEST(InkfoldLayout, EveryCellIsPickedAtItsCentreAndGapsPickNothing) {
  InkfoldBoardSettings settings;
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{768, 1024}}) {
    // Half the width follows the screen's shape so that half the height stays 5: 2.8125 for the
    // first two sizes, 3.75 for 768 x 1024.
    InkfoldLayout layout(settings, w, h, 2.8125f * static_cast<float>(w) / static_cast<float>(h) / 0.5625f, {0, 0});
    for (int i = 0; i < kCellCount; ++i) {
      const Point p = BaseInkfoldGame::IndexToPoint(i);
      EXPECT_EQ(layout.PickItem(Centroid(layout.CellTriangle(p))), p) << w << "x" << h << " " << p.ToString();
    }
    const Rect& r = layout.squareRect;
    EXPECT_EQ(layout.PickItem({r.x - 0.01f, r.y + 1}), std::nullopt);
    EXPECT_EQ(layout.PickItem({r.x + r.w + 0.01f, r.y + 1}), std::nullopt);
    // The middle of the margin between columns 0 and 1.
    const float gap = r.x + layout.itemWidth + settings.itemMargin / 2;
    EXPECT_EQ(layout.PickItem({gap, layout.ItemPosition(Point(0, 14)).y + layout.itemHeight * 0.45f}), std::nullopt);
  }
}

TEST(InkfoldLayout, GridLines) {
  InkfoldBoardSettings settings;
  InkfoldLayout layout(settings, 540, 960, 2.8125f, {0, 0});
  auto lines = layout.GridLines();
  // 9 column borders, 14 + 4 rising and 14 + 4 falling diagonals.
  ASSERT_EQ(lines.size(), 9u + 14u + 4u + 14u + 4u);
  // The column borders come first in the list, so the nine lines at the front are vertical. The
  // size assertion above has to stop the test on a shorter list, or these reads would run past its
  // end.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)].from.x, lines[static_cast<std::size_t>(i)].to.x);
  const Rect& r = layout.squareRect;
  for (const InkfoldLine& line : lines) {
    for (const Vec2& p : {line.from, line.to}) {
      EXPECT_GE(p.x, r.x - 1e-3f);
      EXPECT_LE(p.x, r.x + r.w + 1e-3f);
      EXPECT_GE(p.y, r.y - 1e-3f);
      EXPECT_LE(p.y, r.y + r.h + 1e-3f);
    }
  }
  settings.lineWidth = 0;
  EXPECT_TRUE(InkfoldLayout(settings, 540, 960, 2.8125f, {0, 0}).GridLines().empty());
}

TEST(InkfoldMenuLayout, ColumnFillsANarrowStripAndIsCentredInAWideOne) {
  // Board right edge at 70 % of a 1000 px wide screen: a strip of 300 px.
  const float canvasHeight = 1920;
  auto narrow = PlaceToggleColumn(900, 700, 100, 1000, 1000, 0.0f, 1.0f, 400, canvasHeight, 60, 10, 5);
  EXPECT_FLOAT_EQ(narrow.anchorMinX, 0.7f);
  EXPECT_FLOAT_EQ(narrow.anchorMaxX, 1.0f);
  // The strip is 0.3 of the screen and 216 takes up 0.2, so 0.05 is left on each side: the column
  // runs from 0.75 to 0.95.
  auto wide = PlaceToggleColumn(900, 700, 100, 1000, 1000, 0.0f, 1.0f, 216, canvasHeight, 60, 10, 5);
  EXPECT_NEAR(wide.anchorMinX - 0.7f, 1.0f - wide.anchorMaxX, 1e-6);
  EXPECT_NEAR(wide.anchorMaxX - wide.anchorMinX, 0.2f, 1e-6);
  // Never above the board's top or below its bottom, nor beyond the scene's anchors.
  EXPECT_FLOAT_EQ(wide.anchorMinY, 0.1f);
  EXPECT_FLOAT_EQ(wide.anchorMaxY, 0.9f);
  auto clipped = PlaceToggleColumn(900, 700, 100, 1000, 1000, 0.2f, 0.8f, 216, canvasHeight, 60, 10, 5);
  EXPECT_FLOAT_EQ(clipped.anchorMinY, 0.2f);
  EXPECT_FLOAT_EQ(clipped.anchorMaxY, 0.8f);
  // The column spans 384 to 1536 canvas units. Taking off 60 and five times 10 leaves 1042, or
  // 208.4 for each of the five toggles.
  EXPECT_NEAR(clipped.toggleHeight, (1920 * 0.8f - 1920 * 0.2f - 60 - 50) / 5, 1e-3);
  // The top is lowered by 60 + 10 to 1466; halfway between that and the bottom at 384 is 925.
  EXPECT_NEAR(clipped.toggleCenterY, (1920 * 0.8f - 70 + 1920 * 0.2f) / 2, 1e-3);
}

}  // namespace
}  // namespace Inkfold
