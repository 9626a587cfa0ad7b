// One-stroke line sets and the board's geometry: pair keys, the step rule of a set, using and
// giving back lines, the offsets and widths of parallel lines, and the 9 x 9 layout.
#include <gtest/gtest.h>

#include <cmath>

#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_lines.h"

namespace OneStroke {
namespace {

// Either order of the arguments gives the same key, so a pair of nodes has one key whichever way
// it is walked.
TEST(OneStrokeLinesTest, PairKeyPutsTheSmallerIndexFirst) {
  EXPECT_EQ(OneStrokeNodeLines::getNodeLinesString(40, 31), "31-40");
  EXPECT_EQ(OneStrokeNodeLines::getNodeLinesString(31, 40), "31-40");
  EXPECT_EQ(OneStrokeNodeLines::getNodeLinesString(0, 80), "0-80");
}

// The arrow of a one-way set runs from nodeIndex1 to nodeIndex2, but it binds only when a single
// line is left: with two lines a step against it is still allowed. A used-up set allows neither
// way.
TEST(OneStrokeLinesTest, CanGoToIndexTable) {
  struct Case {
    const char* name;
    bool twoWay;
    int lines;
    bool used;
    bool toFirst;   // canGoToIndex(nodeIndex1)
    bool toSecond;  // canGoToIndex(nodeIndex2)
  } cases[] = {
      {"two-way, one line", true, 1, false, true, true},
      {"two-way, two lines", true, 2, false, true, true},
      {"two-way, used up", true, 1, true, false, false},
      {"one-way, one line: only along the arrow", false, 1, false, false, true},
      {"one-way, two lines: either way", false, 2, false, true, true},
      {"one-way, used up", false, 1, true, false, false},
  };
  for (const Case& c : cases) {
    OneStrokeNodeLines set;
    if (c.twoWay) {
      set.setLines(3, 4, c.lines);
    } else {
      set.setOneDirectionLines(3, 4, c.lines, false);
    }
    // The used cases have one line each, so a single call uses them up.
    if (c.used) set.decreaseLine();
    EXPECT_EQ(set.canGoToIndex(3), c.toFirst) << c.name;
    EXPECT_EQ(set.canGoToIndex(4), c.toSecond) << c.name;
  }
}

// Using the last line sets noPath and leaves drawnLines at 1, so the count alone does not tell an
// open last line from a used one. The drawn count runs 3, 2, 1, 1 on the way down.
TEST(OneStrokeLinesTest, ThreeLinesAreUsedOneByOneAndGivenBack) {
  OneStrokeNodeLines set;
  set.setLines(31, 40, 3);
  EXPECT_EQ(set.drawnLines, 3);
  set.decreaseLine();
  EXPECT_EQ(set.drawnLines, 2);
  set.decreaseLine();
  EXPECT_EQ(set.drawnLines, 1);
  EXPECT_EQ(set.Colour(), LineColour::White);
  set.decreaseLine();
  EXPECT_EQ(set.drawnLines, 1) << "the last line stays drawn";
  EXPECT_TRUE(set.noPath);
  EXPECT_EQ(set.Colour(), LineColour::Green);
  EXPECT_FALSE(set.canGoToIndex(31));
  EXPECT_FALSE(set.canGoToIndex(40));
  // The first give-back only clears noPath, as the line was still drawn; the count rises from the
  // next one on.
  set.increaseLine();
  EXPECT_FALSE(set.noPath);
  EXPECT_EQ(set.Colour(), LineColour::White);
  EXPECT_EQ(set.drawnLines, 1);
  // From 1 the three calls go to 2, 3 and 4. Nothing stops the count at lineCount, so a caller has
  // to give back no more than it used.
  set.increaseLine();
  set.increaseLine();
  set.increaseLine();
  EXPECT_EQ(set.drawnLines, 4) << "giving back on an open set adds a further line";
  EXPECT_EQ(set.lineCount, 3);
}

TEST(OneStrokeLinesTest, OneWaySetTurnsWithItsArrowAndKeepsItsColour) {
  OneStrokeNodeLines set;
  set.setOneDirectionLines(3, 4, 1, true);
  EXPECT_TRUE(set.ShowsArrow());
  EXPECT_EQ(set.Colour(), LineColour::Purple);
  EXPECT_TRUE(set.canGoToIndex(4));
  EXPECT_FALSE(set.canGoToIndex(3));
  // Turning swaps the two indices instead of setting a flag, so the arrow still reads from
  // nodeIndex1 to nodeIndex2 afterwards.
  set.changeDirection();
  EXPECT_EQ(set.nodeIndex1, 4);
  EXPECT_EQ(set.nodeIndex2, 3);
  EXPECT_TRUE(set.canGoToIndex(3));
  EXPECT_FALSE(set.canGoToIndex(4));
  set.decreaseLine();
  EXPECT_EQ(set.Colour(), LineColour::Green);
  set.increaseLine();
  EXPECT_EQ(set.Colour(), LineColour::Purple);
  OneStrokeNodeLines twoWay;
  twoWay.setLines(1, 2, 1);
  EXPECT_FALSE(twoWay.ShowsArrow());
}

// The offset of each line from the centre line, across the axis, for a horizontal pair.
std::vector<float> Offsets(int count, float spread) {
  // The points come in twos, start then end of each line, which is why the loop below moves on by
  // two. Both ends shift equally, so every line stays parallel to the pair's axis.
  std::vector<Vec2> points = GetLinePoints({0, 0}, {10, 0}, count, spread);
  std::vector<float> offsets;
  for (std::size_t i = 0; i < points.size(); i += 2) {
    EXPECT_FLOAT_EQ(points[i].y, points[i + 1].y);
    EXPECT_FLOAT_EQ(points[i].x, 0);
    EXPECT_FLOAT_EQ(points[i + 1].x, 10);
    offsets.push_back(-points[i].y);  // u = (dy, -dx) points down for a pair to the right
  }
  return offsets;
}

// Even counts are spread evenly from one edge to the other: four lines at spread 6 lie at 6, 2, -2
// and -6. Odd counts start with the centre line and go outwards in pairs: five lie at 0, 3, -3, 6
// and -6.
TEST(OneStrokeLinesTest, ParallelLineOffsetsAndWidths) {
  struct Case {
    int count;
    std::vector<float> offsets;  // in units of the spread d = 6
    float width;
  } cases[] = {
      {0, {}, 1.f},
      {1, {0}, 1.f},
      {2, {1, -1}, 2.f / 3},
      {3, {0, 1, -1}, 1.f / 3},
      {4, {1, 1.f / 3, -1.f / 3, -1}, 1.f / 4},
      {5, {0, 0.5f, -0.5f, 1, -1}, 1.f / 5},
  };
  for (const Case& c : cases) {
    std::vector<float> offsets = Offsets(c.count, 6);
    ASSERT_EQ(offsets.size(), c.offsets.size()) << c.count;
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], c.offsets[i] * 6, 1e-4) << c.count;
    // The width is compared from one line upwards; the 1 in the row for no lines is only a filler.
    if (c.count > 0) {
      EXPECT_FLOAT_EQ(LineWidthFactor(c.count), c.width) << c.count;
    }
  }
  // Across the pair's axis whatever its direction: a vertical pair spreads along x.
  std::vector<Vec2> vertical = GetLinePoints({0, 0}, {0, 10}, 2, 6);
  EXPECT_NEAR(std::abs(vertical[0].x), 6, 1e-4);
  EXPECT_FLOAT_EQ(vertical[0].y, 0);
}

// The shorter side sets the square. Nine nodes of 100 and eight gaps of 50 fill 1300, so
// neighbours are 150 apart and the outermost centres lie 4 * 150 = 600 from the middle.
TEST(OneStrokeAreaTest, LayoutOfA1300By1600Area) {
  const Vec2 centre{20, -30};
  OneStrokeAreaUtils area(1300, 1600, centre);
  EXPECT_FLOAT_EQ(area.getGameAreaWidth(), 1300);
  EXPECT_FLOAT_EQ(area.getNodeWidth(), 100);
  EXPECT_FLOAT_EQ(area.getNodeScale(), 1);
  EXPECT_FLOAT_EQ(area.getMaxLineRenderPointDeta(), 12.5f);
  EXPECT_EQ(area.getNodePosition(0), (Vec2{centre.x - 600, centre.y - 600}));
  EXPECT_EQ(area.getGameAreaStartPos(), area.getNodePosition(0));
  EXPECT_EQ(area.getNodePosition(80), (Vec2{centre.x + 600, centre.y + 600}));
  EXPECT_EQ(area.getNodePosition(1), (Vec2{centre.x - 450, centre.y - 600}));
  EXPECT_EQ(area.getNodePosition(10), (Vec2{centre.x - 450, centre.y - 450})) << "row 1, column 1";
  EXPECT_EQ(area.getNodePosition(9), (Vec2{centre.x - 600, centre.y - 450})) << "row 1 is above row 0";
  // An index off the board gives the zero vector. In an area centred on the origin that is also
  // the position of node 40, so the result alone does not show that the index was wrong.
  EXPECT_EQ(area.getNodePosition(81), (Vec2{})) << "outside the board";
}

TEST(OneStrokeAreaTest, NodeAtFindsThePlaceUnderAPoint) {
  OneStrokeAreaUtils area(1300, 1300, {0, 0});
  EXPECT_EQ(area.NodeAt(area.getNodePosition(40)), 40);
  // A node reaches 50 to each side of its centre, so 45 still hits. The point at 75 is halfway to
  // the next centre, 25 outside both nodes, and gives -1.
  EXPECT_EQ(area.NodeAt({area.getNodePosition(10).x + 45, area.getNodePosition(10).y}), 10);
  EXPECT_EQ(area.NodeAt({area.getNodePosition(10).x + 75, area.getNodePosition(10).y}), -1) << "between two nodes";
  EXPECT_EQ(area.NodeAt({-2000, 0}), -1);
}

}  // namespace
}  // namespace OneStroke
