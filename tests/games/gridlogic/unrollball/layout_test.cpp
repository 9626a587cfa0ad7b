// The board's place on the screen: its rectangle, cells and the cell under a point (the edge of
// a cell is that cell's, not its neighbour's), the suck zone and the ball's waypoints.
#include <gtest/gtest.h>

#include "games/gridlogic/unrollball/model/unrollball_layout.h"
#include "tests/games/gridlogic/unrollball/board_picture.h"

namespace UnrollBall {
namespace {

// Checks the board's geometry against numbers worked out in the tests: its share of the screen,
// the cell positions, the cell under a point, the neighbour a press leans to and the ball's
// waypoints. PhoneLayout gives most tests their layout. World y grows upwards while the board's
// rows grow downwards, so a step to the next row lowers y. LayoutBoard keeps a rectangle that is
// already set and fits the cells into it, which two tests use to change the cell count or to fix
// the cell size.
constexpr float kHalfHeight = 5;  // the camera shows 10 world units from bottom to top

UnrollBallLayout PhoneLayout(int n, kit::Vec2 screen = {540, 960}) {
  UnrollBallLayout layout;
  layout.LayoutBoard(n, screen, kHalfHeight * screen.x / screen.y, {0, -0.5f});
  return layout;
}

TEST(UnrollBallLayoutTest, TheBoardTakesItsShareOfThePhonesWidth) {
  const UnrollBallLayout layout = PhoneLayout(4);
  const float w = 0.94f * 5.625f;
  EXPECT_NEAR(layout.squareRect.w, w, 1e-4);
  EXPECT_NEAR(layout.squareRect.h, w, 1e-4);
  EXPECT_NEAR(layout.squareRect.Centre().y, -0.5f, 1e-4);
  // The width of 5.2875 loses a padding of 0.12 on both sides and three gaps of 0.05, which leaves
  // four cells of about 1.224.
  EXPECT_NEAR(layout.itemWidth, (w - 2 * 0.12f - 3 * 0.05f) / 4, 1e-4);
  EXPECT_NEAR(layout.itemScale, layout.itemWidth, 1e-5) << "a sprite of one world unit";
  // The dead zone grows with the cell: (1.224 - 0.6) / 2 is about 0.312 here, and it reaches zero
  // for a cell of 0.6.
  EXPECT_NEAR(layout.itemSuckDistance, (layout.itemWidth - 0.6f) / 2, 1e-5);
  const kit::Vec2 first = layout.PointPosition({0, 0});
  EXPECT_NEAR(first.x, layout.squareRect.x + 0.12f + layout.itemWidth / 2, 1e-4);
  EXPECT_NEAR(first.y, layout.squareRect.y + layout.squareRect.h - 0.12f - layout.itemWidth / 2, 1e-4);
  const kit::Vec2 next = layout.PointPosition({1, 1});
  EXPECT_NEAR(next.x - first.x, layout.itemWidth + 0.05f, 1e-4);
  EXPECT_NEAR(first.y - next.y, layout.itemWidth + 0.05f, 1e-4) << "rows grow downwards";
  // The same layout at 1080 x 1920 in world units.
  EXPECT_NEAR(PhoneLayout(4, {1080, 1920}).itemWidth, layout.itemWidth, 1e-5);
  // A wider screen takes a smaller share.
  const UnrollBallLayout wide = PhoneLayout(4, {1200, 1600});
  // The shape is 0.75 instead of 0.5625, a third wider, so f is 0.94 * 2 / 3, about 0.627. A fifth
  // of the way back to 0.94 gives a share of about 0.689, or 5.17 of the 7.5 units across.
  const float f = 0.94f * (1 - (0.75f - 0.5625f) / 0.5625f);
  EXPECT_NEAR(wide.squareRect.w, (f + (0.94f - f) * 0.2f) * 2 * 3.75f, 1e-3);
}

TEST(UnrollBallLayoutTest, ANewSizeKeepsTheBoardsOuterSize) {
  UnrollBallLayout layout = PhoneLayout(4);
  const kit::Rect rect = layout.squareRect;
  // Screen and centre differ from the first call on purpose: neither may move the rectangle. The
  // cells shrink to about 0.587, which puts the suck distance just below zero.
  layout.LayoutBoard(8, {1200, 1600}, 3.75f, {5, 5});
  EXPECT_EQ(layout.squareRect, rect);
  EXPECT_EQ(layout.CellSize(), 8);
  EXPECT_NEAR(layout.itemWidth, (rect.w - 0.24f - 7 * 0.05f) / 8, 1e-4);
  EXPECT_LT(layout.itemSuckDistance, 0) << "small cells have no dead zone";
}

TEST(UnrollBallLayoutTest, TheEdgeOfACellIsThatCell) {
  for (int n : {4, 6, 8}) {
    const UnrollBallLayout layout = PhoneLayout(n);
    // Stays 0.01 inside the edge, so rounding cannot carry the point into the gap.
    const float half = layout.itemWidth / 2 - 0.01f;
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        const kit::Vec2 c = layout.PointPosition({x, y});
        for (kit::Vec2 edge : {c + kit::Vec2{half, 0}, c - kit::Vec2{half, 0}, c + kit::Vec2{0, half},
                               c - kit::Vec2{0, half}, c + kit::Vec2{half, -half}}) {
          EXPECT_EQ(layout.TryGetCellAt(edge), Point(x, y)) << n << ": " << x << "," << y;
        }
      }
    }
    // The padding round the board belongs to no cell.
    const kit::Rect r = layout.squareRect;
    // The four points lie 0.03 inside the rectangle, well within its padding of 0.12.
    EXPECT_FALSE(layout.TryGetCellAt({r.x + 0.03f, r.Centre().y}));
    EXPECT_FALSE(layout.TryGetCellAt({r.x + r.w - 0.03f, r.Centre().y}));
    EXPECT_FALSE(layout.TryGetCellAt({r.Centre().x, r.y + r.h - 0.03f}));
    EXPECT_FALSE(layout.TryGetCellAt({r.Centre().x, r.y + 0.03f}));
    EXPECT_FALSE(layout.TryGetCellAt({r.x - 1, r.y - 1}));
  }
}

TEST(UnrollBallLayoutTest, APressOffAnEmptyCellsCentreLeansToANeighbour) {
  UnrollBallLayout layout;
  // Cells of 1.2: a dead zone of 0.3 round the centre.
  layout.squareRect = kit::Rect::FromCentre({0, 0}, {4 * 1.2f + 2 * 0.12f + 3 * 0.05f, 4 * 1.2f + 2 * 0.12f + 3 * 0.05f});
  // The rectangle set above is kept, so the cells come out at exactly 1.2 and the offsets below
  // can be simple numbers around the dead zone of 0.3.
  layout.LayoutBoard(4, {540, 960}, 2.8125f, {0, 0});
  ASSERT_NEAR(layout.itemWidth, 1.2f, 1e-4);
  ASSERT_NEAR(layout.itemSuckDistance, 0.3f, 1e-4);
  const kit::Vec2 c = layout.PointPosition({1, 1});
  struct Case {
    kit::Vec2 offset;
    std::optional<Point> neighbour;
  };
  // The larger offset picks the direction. A negative y is lower on the screen and so leads to the
  // next row, (1, 2); {0.1, 0.35} leads up to (1, 0). {0.2, 0.2} stays inside the dead zone and
  // gives nothing.
  const Case cases[] = {
      {{0.35f, 0}, Point(2, 1)},     {{-0.35f, 0.1f}, Point(0, 1)}, {{0, -0.35f}, Point(1, 2)},
      {{0.1f, 0.35f}, Point(1, 0)},  {{0.2f, 0.2f}, std::nullopt},  {{0.4f, 0.4f}, Point(2, 1)},  // a tie goes sideways
  };
  for (const Case& k : cases) {
    EXPECT_EQ(layout.TryGetSuckedNeighbour({1, 1}, c + k.offset), k.neighbour) << k.offset.x << "," << k.offset.y;
  }
  const kit::Vec2 corner = layout.PointPosition({0, 0});
  EXPECT_FALSE(layout.TryGetSuckedNeighbour({0, 0}, corner + kit::Vec2{-0.4f, 0})) << "off the board";
}

TEST(UnrollBallLayoutTest, WaypointsSitInTheBendOfEveryArc) {
  const UnrollBallLayout layout = PhoneLayout(4);
  const UnrollBallBoard board = testing::BoardFromRows({"R-b.", "..|.", "..cL", "...."}, {0, 0}, {3, 2});
  // The picture is a finished track of six cells, so the path exists: (0,0), (1,0), (2,0), (2,1),
  // (2,2), (3,2).
  const std::vector<Point> path = *board.CheckLevelConnection();
  const std::vector<kit::Vec2> points = layout.Waypoints(path, board);
  ASSERT_EQ(points.size(), path.size());
  const float d = layout.values.circlePointOffset * layout.itemScale;
  for (std::size_t i = 0; i < path.size(); ++i) {
    kit::Vec2 shift;
    // The arc at (2, 0) joins the left and the lower side, so its waypoint moves left and down,
    // towards the bend. The arc at (2, 2) mirrors it, and straights and rays keep their cell's
    // centre.
    if (path[i] == Point(2, 0)) shift = {-d, -d};  // CircleLeftBottom
    if (path[i] == Point(2, 2)) shift = {d, d};    // CircleRightTop
    const kit::Vec2 expected = layout.PointPosition(path[i]) + shift;
    EXPECT_NEAR(points[i].x, expected.x, 1e-5) << i;
    EXPECT_NEAR(points[i].y, expected.y, 1e-5) << i;
  }
  EXPECT_EQ(layout.BallStart({0, 0}), layout.PointPosition({0, 0}));
}

}  // namespace
}  // namespace UnrollBall
