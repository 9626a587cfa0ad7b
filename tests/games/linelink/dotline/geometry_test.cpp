// The geometry of the dot-line game: packing, crossing and overlap, unit steps, merge, angles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/linelink/dotline/model/dotline_geometry.h"

namespace DotLine {
namespace {

// Checks the geometry functions of DotLineUtils, mostly by tables of small cases with results
// worked out by hand. Points pack into integers, and pairs keep their ends in a fixed order, which
// lets lists of pairs be compared directly. SplitSegment and NormalizeLines reduce lines to unit
// steps, the form in which two figures can be compared; a brute-force scan of a 7 by 7 board backs
// up their hand-made cases. The segment tests work on floats, so the points they find are compared
// with a tolerance.
PointPair PP(int ax, int ay, int bx, int by) { return PointPair(Point(ax, ay), Point(bx, by)); }

TEST(DotLineGeometryTest, PackingRoundTripsAndLosesHighBits) {
  // x goes to the high byte and y to the low one: 2 * 256 + 7 = 519.
  EXPECT_EQ(DotLineUtils::Combine(2, 7), 519);
  EXPECT_EQ(DotLineUtils::ToPoint(519), Point(2, 7));
  EXPECT_EQ(DotLineUtils::ToPoint(0), Point(0, 0));
  EXPECT_EQ(DotLineUtils::Combine(1, 1), 257);
  // Each coordinate keeps its low 8 bits: 259 becomes 3 and 300 becomes 44, so values from 256 up
  // do not survive the round trip.
  EXPECT_EQ(DotLineUtils::Combine(256 + 3, 300), (3 << 8) | (300 & 255));
  for (int x = 0; x < 256; x += 17)
    for (int y = 0; y < 256; y += 13) EXPECT_EQ(DotLineUtils::ToPoint(DotLineUtils::Combine(x, y)), Point(x, y));
}

TEST(DotLineGeometryTest, PairsOrderTheirEnds) {
  PointPair a = PP(3, 1, 0, 2);
  EXPECT_EQ(a.start, Point(0, 2));
  EXPECT_EQ(a.end, Point(3, 1));
  EXPECT_EQ(a, PP(0, 2, 3, 1));
  EXPECT_EQ(a.ToString(), "[PointPair:start:[Point:x:0,y:2],end:[Point:x:3,y:1]]");
  EXPECT_LT(Point(0, 5).CompareTo(Point(1, 0)), 0);
  // x decides first and y only on a tie; the result is the difference, here 1 - 4 = -3.
  EXPECT_EQ(Point(2, 1).CompareTo(Point(2, 4)), -3);
  EXPECT_LT(PP(0, 0, 0, 1), PP(0, 0, 1, 0));
}

// One row of the crossing table or the overlap table: the segments a-b and c-d, the expected
// answer in cross, and in at the point the function should give when the answer is true.
struct CrossCase {
  const char* name;
  Vec2 a, b, c, d;
  bool cross;
  Vec2 at;
};

// Only a crossing inside both segments counts. Lines that share an end, as the two halves of a
// hooked line do, or that touch the other's middle are not crossing.
TEST(DotLineGeometryTest, CrossingTable) {
  const CrossCase cases[] = {
      {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {"shared end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, false, {}},
      {"touching the middle", {0, 0}, {2, 0}, {1, 0}, {1, 2}, false, {}},
      {"two horizontals", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},
      {"apart", {0, 0}, {1, 0}, {2, 1}, {3, 2}, false, {}},
      {"plus", {0, 1}, {2, 1}, {1, 0}, {1, 2}, true, {1, 1}},
  };
  for (const CrossCase& c : cases) {
    // A value that no case expects, so a call that leaves out untouched is noticed; without a
    // crossing it must be set to (0,0).
    Vec2 out{9, 9};
    EXPECT_EQ(DotLineUtils::SegmentsCross(c.a, c.b, c.c, c.d, out), c.cross) << c.name;
    if (c.cross) {
      EXPECT_NEAR(out.x, c.at.x, 1e-4) << c.name;
      EXPECT_NEAR(out.y, c.at.y, 1e-4) << c.name;
    } else {
      EXPECT_EQ(out, (Vec2{0, 0})) << c.name;
    }
  }
}

// An overlap needs a shared stretch, not just a common point, and out is the middle of it:
// (0,0)-(2,0) and (1,0)-(3,0) share x from 1 to 2, hence 1.5. For a false answer out is not
// checked here.
TEST(DotLineGeometryTest, OverlapTable) {
  const CrossCase cases[] = {
      {"shifted", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, {1.5f, 0}},
      {"touching ends", {0, 0}, {1, 0}, {1, 0}, {2, 0}, false, {}},
      {"equal", {0, 0}, {2, 2}, {0, 0}, {2, 2}, true, {1, 1}},
      {"contained", {0, 0}, {4, 0}, {1, 0}, {2, 0}, true, {1.5f, 0}},
      {"container", {1, 0}, {2, 0}, {0, 0}, {4, 0}, true, {1.5f, 0}},
      {"parallel apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},
      {"not parallel", {0, 0}, {2, 0}, {0, 0}, {2, 1}, false, {}},
  };
  for (const CrossCase& c : cases) {
    Vec2 out{9, 9};
    EXPECT_EQ(DotLineUtils::SegmentsOverlap(c.a, c.b, c.c, c.d, out), c.cross) << c.name;
    if (c.cross) {
      EXPECT_NEAR(out.x, c.at.x, 1e-4) << c.name;
      EXPECT_NEAR(out.y, c.at.y, 1e-4) << c.name;
    }
  }
}

TEST(DotLineGeometryTest, PointOnAndInsideSegments) {
  EXPECT_TRUE(DotLineUtils::IsPointOnSegment({0, 0}, {2, 0}, {0, 0}));
  EXPECT_TRUE(DotLineUtils::IsPointOnSegment({0, 0}, {2, 2}, {1, 1}));
  EXPECT_FALSE(DotLineUtils::IsPointOnSegment({0, 0}, {2, 0}, {3, 0}));
  // On the line but only 0.2 from an end: refused with 0.5 and 0.001 as the last arguments. The
  // middle passes, and a point 0.3 beside the line fails.
  EXPECT_FALSE(DotLineUtils::IsPointInsideSegment({0, 0}, {2, 0}, {0.2f, 0}, 0.5f, 0.001f));
  EXPECT_TRUE(DotLineUtils::IsPointInsideSegment({0, 0}, {2, 0}, {1, 0}, 0.5f, 0.001f));
  EXPECT_FALSE(DotLineUtils::IsPointInsideSegment({0, 0}, {2, 0}, {1, 0.3f}, 0.5f, 0.001f));
}

TEST(DotLineGeometryTest, SplitIntoUnitSteps) {
  std::vector<PointPair> list;
  DotLineUtils::SplitSegment(list, PP(0, 0, 0, 3));
  EXPECT_EQ(list, (std::vector<PointPair>{PP(0, 0, 0, 1), PP(0, 1, 0, 2), PP(0, 2, 0, 3)}));
  list.clear();
  // The differences 2 and 4 share the divisor 2, which makes two steps of (1,2).
  DotLineUtils::SplitSegment(list, PP(0, 0, 2, 4));
  EXPECT_EQ(list, (std::vector<PointPair>{PP(0, 0, 1, 2), PP(1, 2, 2, 4)}));
  list.clear();
  // Both differences are 0, so there is no step to add.
  DotLineUtils::SplitSegment(list, PP(1, 1, 1, 1));
  EXPECT_TRUE(list.empty());
  // Differences 4 and 6 share the divisor 2: the segment passes through (2,3).
  list.clear();
  DotLineUtils::SplitSegment(list, PP(0, 0, 4, 6));
  EXPECT_EQ(list, (std::vector<PointPair>{PP(0, 0, 2, 3), PP(2, 3, 4, 6)}));
  EXPECT_EQ(DotLineUtils::NormalizeLines({PP(0, 0, 4, 6)}), DotLineUtils::NormalizeLines({PP(0, 0, 2, 3), PP(2, 3, 4, 6)}));
  // Walking upwards (a pair whose end has the smaller row).
  list.clear();
  DotLineUtils::SplitSegment(list, PP(0, 4, 2, 0));
  EXPECT_EQ(list, (std::vector<PointPair>{PP(0, 4, 1, 2), PP(1, 2, 2, 0)}));
  // The stretch (0,1)-(0,2) lies in both lines but is listed once, so an overlap does not change
  // the figure.
  EXPECT_EQ(DotLineUtils::NormalizeLines({PP(0, 0, 0, 2), PP(0, 1, 0, 3)}),
            (std::vector<PointPair>{PP(0, 0, 0, 1), PP(0, 1, 0, 2), PP(0, 2, 0, 3)}));
}

// Every pair of dots of a 7x7 board: the unit steps are the stretches between the grid points
// that a plain scan finds on the segment, so cutting a segment at any of its grid points never
// changes the figure.
TEST(DotLineGeometryTest, UnitStepsMatchABruteForceScanOn7x7) {
  const int n = 7;
  for (int a = 0; a < n * n; ++a) {
    // Starting at a + 1 takes each pair once and leaves out segments of no length: 49 * 48 / 2 =
    // 1176 pairs.
    for (int b = a + 1; b < n * n; ++b) {
      Point p(a / n, a % n), q(b / n, b % n);
      std::vector<Point> onSegment;
      for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
          // Zero when (x,y) lies on the endless line through p and q; the bounds then keep what is
          // between them. For (0,0)-(4,6) the scan finds (0,0), (2,3) and (4,6).
          long cross = static_cast<long>(q.x - p.x) * (y - p.y) - static_cast<long>(q.y - p.y) * (x - p.x);
          if (cross == 0 && x >= std::min(p.x, q.x) && x <= std::max(p.x, q.x) && y >= std::min(p.y, q.y) &&
              y <= std::max(p.y, q.y))
            onSegment.emplace_back(x, y);
        }
      // Sorted by x and then y, the points of a straight segment are also in order along it, so
      // two neighbours in the list bound one unit step.
      std::sort(onSegment.begin(), onSegment.end());
      std::vector<PointPair> expected;
      for (std::size_t i = 0; i + 1 < onSegment.size(); ++i) expected.emplace_back(onSegment[i], onSegment[i + 1]);
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(DotLineUtils::NormalizeLines({PointPair(p, q)}), expected) << PointPair(p, q).ToString();
    }
  }
}

TEST(DotLineGeometryTest, MergeCollinear) {
  // Given out of order, and still joined at (1,1).
  std::vector<PointPair> chain{PP(1, 1, 2, 2), PP(0, 0, 1, 1)};
  EXPECT_EQ(DotLineUtils::MergeCollinearSegments(chain), (std::vector<PointPair>{PP(0, 0, 2, 2)}));
  // A shared stretch is not enough to merge: neither line contains the other and they do not meet
  // end to end, so both stay.
  std::vector<PointPair> overlapping{PP(0, 0, 0, 2), PP(0, 1, 0, 3)};
  EXPECT_EQ(DotLineUtils::MergeCollinearSegments(overlapping), (std::vector<PointPair>{PP(0, 0, 0, 2), PP(0, 1, 0, 3)}));
  std::vector<PointPair> contained{PP(0, 0, 3, 0), PP(1, 0, 2, 0), PP(0, 0, 1, 0)};
  EXPECT_EQ(DotLineUtils::MergeCollinearSegments(contained), (std::vector<PointPair>{PP(0, 0, 3, 0)}));
  // The two lines along row 0 merge through (1,0) although a third line starts there; that one has
  // another direction and stays apart.
  std::vector<PointPair> corner{PP(0, 0, 1, 0), PP(1, 0, 1, 1), PP(1, 0, 2, 0)};
  EXPECT_EQ(DotLineUtils::MergeCollinearSegments(corner), (std::vector<PointPair>{PP(0, 0, 2, 0), PP(1, 0, 1, 1)}));
}

TEST(DotLineGeometryTest, AnglesMirrorAndOrders) {
  EXPECT_FLOAT_EQ(DotLineUtils::GetAngle({0, 0}, {0, 1}), 90);
  // Angles run on past 180 instead of turning negative: straight down is 270, not -90.
  EXPECT_FLOAT_EQ(DotLineUtils::GetAngle({0, 0}, {0, -1}), 270);
  EXPECT_FLOAT_EQ(DotLineUtils::GetAngle({0, 0}, {-1, 0}), 180);
  EXPECT_FLOAT_EQ(DotLineUtils::GetAngle({0, 0}, {0, 0}), 0);
  EXPECT_NEAR(DotLineUtils::GetAngle({0, 0}, {1, -1}), 315, 1e-3);
  EXPECT_NEAR(DotLineUtils::GetAngle({0, 0}, {-1, 1}), 135, 1e-3);
  EXPECT_EQ(DotLineUtils::MirrorPoint(Point(1, 1), 5), Point(1, 3));
  // Row 2 is the middle one of five, so the point is its own reflection.
  EXPECT_EQ(DotLineUtils::MirrorPoint(Point(3, 2), 5), Point(3, 2));
  EXPECT_EQ(DotLineUtils::GetSortingOrder(true, 10), 10);
  EXPECT_EQ(DotLineUtils::GetSortingOrder(false, 10), 5);
  // A shadow goes one below its line: 9 is under 10 but still above the 5 of the false case.
  EXPECT_EQ(DotLineUtils::GetShadowSortingOrder(10), 9);
}

// For the touch (3,1) on (1,1)-(3,3), the offset (2,0) times the direction (2,2) is 4; divided by
// the squared length 8 this gives 0.5, hence the point (2,2). Shares below 0 or above 1 end at the
// start or the end.
TEST(DotLineGeometryTest, ProjectionIsClampedAndDefinedAtTheStart) {
  struct Case {
    Vec2 start, end, touch, expected;
  } cases[] = {
      {{0, 0}, {4, 0}, {1, 3}, {1, 0}},
      {{0, 0}, {4, 0}, {-2, 1}, {0, 0}},  // beyond the start: clamped
      {{0, 0}, {4, 0}, {9, -1}, {4, 0}},  // beyond the end
      {{0, 0}, {4, 0}, {0, 0}, {0, 0}},   // on the start itself
      {{1, 1}, {3, 3}, {3, 1}, {2, 2}},
      {{2, 2}, {2, 2}, {5, 5}, {2, 2}},   // a segment of no length
      {{0, 0}, {4, 0}, {2, 0}, {2, 0}},   // on the line: stays straight
  };
  for (const Case& c : cases) {
    Vec2 p = DotLineUtils::ProjectOnSegment(c.start, c.end, c.touch);
    // In floats 0 / 0 is NaN, which a segment of no length would produce if its squared length
    // were used as a divisor.
    ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    EXPECT_NEAR(p.x, c.expected.x, 1e-5);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5);
  }
}

}  // namespace
}  // namespace DotLine
