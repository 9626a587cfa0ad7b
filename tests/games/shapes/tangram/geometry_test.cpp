// The plane tests under the overlap judgement and the tools, and the triangulation.
#include <gtest/gtest.h>

#include "games/shapes/tangram/model/tangram_geometry.h"
#include "games/shapes/tangram/model/tangram_triangulator.h"

namespace Tangram {
namespace {

using G = TangramGeometry;

// `intersect` expects a shared point on lines that are not parallel, where touching at an end
// counts. `cross` expects the stricter case of both segments passing through each other's inside,
// so a row with `cross` set has `intersect` set too.
struct SegmentCase {
  const char* name;
  Vector3 a1, a2, b1, b2;
  bool intersect;
  bool cross;
};

// Collinear segments count as neither, even when they overlap along a stretch. In the row of lines
// that would meet, y = x and x + y = 3 cross at (1.5, 1.5), beyond the ends (1, 1) and (2, 1), so
// the ranges of both segments have to be checked and not only their lines.
TEST(TangramGeometryTest, SegmentTests) {
  const SegmentCase cases[] = {
      {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false},
      {"parallel apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false},
      {"common endpoint", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, false},
      {"T-junction", {0, 0}, {2, 0}, {1, 0}, {1, 2}, true, false},
      {"X crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
      {"apart, lines would meet", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, false},
      {"crossing at negative coordinates", {-1.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, -1.5f}, {-0.5f, 0.5f}, true, true},
      {"endpoint inside the other", {0, 0}, {4, 4}, {2, 2}, {3, 0}, true, false},
  };
  for (const SegmentCase& c : cases) {
    EXPECT_EQ(G::segmentsIntersect(c.a1, c.a2, c.b1, c.b2), c.intersect) << c.name;
    EXPECT_EQ(G::segmentsCross(c.a1, c.a2, c.b1, c.b2), c.cross) << c.name;
    // Both tests are symmetric in the two segments.
    EXPECT_EQ(G::segmentsIntersect(c.b1, c.b2, c.a1, c.a2), c.intersect) << c.name;
    EXPECT_EQ(G::segmentsCross(c.b1, c.b2, c.a1, c.a2), c.cross) << c.name;
  }
}

struct PointCase {
  const char* name;
  Vector3 p;
  bool inTriangle;
};

// Points on an edge or a corner are outside, which lets pieces that merely touch pass as not
// overlapping. The hypotenuse is x + y = 4: (2, 2) lies on it and is out, while (1.99, 1.99) sums
// to 3.98 and is in.
TEST(TangramGeometryTest, PointInTriangleIsStrict) {
  const Vector3 a{0, 0}, b{4, 0}, c{0, 4};
  const PointCase cases[] = {
      {"centroid", {4.0f / 3, 4.0f / 3}, true},
      {"vertex", {0, 0}, false},
      {"on the first edge", {2, 0}, false},
      {"on the second edge", {2, 2}, false},
      {"on the closing edge", {0, 1}, false},
      {"outside", {3, 3}, false},
      {"just inside the hypotenuse", {1.99f, 1.99f}, true},
  };
  for (const PointCase& pc : cases) {
    EXPECT_EQ(G::pointInTriangle(pc.p, a, b, c), pc.inTriangle) << pc.name;
    // Swapping b and c reverses the winding and with it the sign of every edge test, so the answer
    // must not depend on one fixed sign.
    EXPECT_EQ(G::pointInTriangle(pc.p, a, c, b), pc.inTriangle) << pc.name << " (clockwise)";
  }
  // A degenerate triangle contains nothing, not even a point on its line.
  EXPECT_FALSE(G::pointInTriangle({1, 0}, {0, 0}, {2, 0}, {4, 0}));
}

// Unlike the triangle test, the segment test includes its ends. Being on the line is not enough
// either: (3, 3) is in line with the segment but past its end at (2, 2).
TEST(TangramGeometryTest, PointsAndSegmentsWithinTheRelativeTolerance) {
  EXPECT_TRUE(G::pointsEqual({1, 2}, {1.0000005f, 2}));
  EXPECT_FALSE(G::pointsEqual({1, 2}, {1.00001f, 2}));
  EXPECT_TRUE(G::pointsEqual({0, 0}, {0, 0, 5}));  // z takes no part
  EXPECT_TRUE(G::pointOnSegment({0, 0}, {0, 0}, {2, 2}));
  EXPECT_TRUE(G::pointOnSegment({1, 1}, {0, 0}, {2, 2}));
  EXPECT_FALSE(G::pointOnSegment({1, 1.01f}, {0, 0}, {2, 2}));
  EXPECT_FALSE(G::pointOnSegment({3, 3}, {0, 0}, {2, 2}));
  // Coordinates a ten-millionth apart scale to the same integer; ten times that do not.
  EXPECT_EQ(G::Scaled(0.5f), G::Scaled(0.50000001f));
  EXPECT_NE(G::Scaled(0.5f), G::Scaled(0.500001f));
  EXPECT_EQ(G::Scaled(-0.99999999f), G::Scaled(-1.0f));
}

// The input may wind either way, but the triangles always come out counter-clockwise. The U has 8
// points and so 6 triangles; its area is 9 - 2 = 7, and the doubled areas must add up to 14.
TEST(TangramTriangulatorTest, EveryPolygonKindGivesNMinusTwoTriangles) {
  const std::vector<std::vector<Vector3>> polygons = {
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},                          // square
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},          // L, reflex at (1, 1)
      {{0, 1}, {1, 1}, {1, 0}, {0, 0}},                          // clockwise square
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}},                  // a straight vertex
      {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // U
  };
  for (const auto& polygon : polygons) {
    auto triangles = Triangulate(polygon);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(triangles) << polygon.size();
    ASSERT_EQ(triangles->size(), 3 * (polygon.size() - 2));
    double sum = 0;
    for (std::size_t t = 0; t < triangles->size(); t += 3) {
      const std::vector<Vector3> tri = {polygon[static_cast<std::size_t>((*triangles)[t])], polygon[static_cast<std::size_t>((*triangles)[t + 1])],
                                        polygon[static_cast<std::size_t>((*triangles)[t + 2])]};
      const double a2 = SignedArea2(tri);
      // Zero is allowed because a straight vertex can end up in a triangle without area, which is
      // still needed to keep the count at n - 2.
      EXPECT_GE(a2, 0) << "every triangle counter-clockwise";
      sum += a2;
    }
    // The absolute value is for the clockwise square, whose own signed area is negative while its
    // triangles' are not.
    EXPECT_DOUBLE_EQ(sum, std::fabs(SignedArea2(polygon)));
  }
}

// The refusal is an empty result, and the reason arrives only through the callback. Matching a
// part of the text leaves the rest of the wording free to change.
TEST(TangramTriangulatorTest, TooFewPointsAreRefusedWithAReason) {
  std::string why;
  EXPECT_FALSE(Triangulate(std::vector<Vector3>{{0, 0}, {1, 0}}, [&](const std::string& e) { why = e; }));
  EXPECT_NE(why.find("three points"), std::string::npos);
}

}  // namespace
}  // namespace Tangram
