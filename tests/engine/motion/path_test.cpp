// Paths through points walked at constant speed.
#include <gtest/gtest.h>

#include "engine/motion/path.h"

namespace engine {
namespace {

TEST(Path, LinearPathWalksItsSegmentsByLength) {
  const Path path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, PathKind::Linear);
  EXPECT_FLOAT_EQ(path.Length(), 4.0f);
  EXPECT_TRUE(ApproximatelyEqual(path.PointAt(0.0f), {0, 0, 0}));
  EXPECT_TRUE(ApproximatelyEqual(path.PointAt(0.25f), {1, 0, 0}));
  EXPECT_TRUE(ApproximatelyEqual(path.PointAt(0.5f), {1, 1, 0}));
  EXPECT_TRUE(ApproximatelyEqual(path.PointAt(1.0f), {1, 3, 0}));
  EXPECT_TRUE(ApproximatelyEqual(path.PointAt(7.0f), {1, 3, 0}));
}

TEST(Path, CatmullRomPassesThroughEveryPointAtEvenSpeed) {
  const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {8, 0, 0}};
  const Path path(points, PathKind::CatmullRom);
  EXPECT_GT(path.Length(), 10.0f);  // longer than the straight segments' 9.47 as it bends
  // Every control point lies on the curve.
  for (const Vector3& p : points) {
    float best = 1e9f;
    for (int i = 0; i <= 2000; ++i) best = std::min(best, Vector3::Distance(path.PointAt(i / 2000.0f), p));
    EXPECT_LT(best, 0.01f) << p.x << "," << p.y;
  }
  // Equal steps of the fraction cover equal distances, whatever the segments' lengths.
  const int steps = 50;
  const float expected = path.Length() / steps;
  for (int i = 0; i < steps; ++i) {
    const float d = Vector3::Distance(path.PointAt(static_cast<float>(i) / steps),
                                      path.PointAt(static_cast<float>(i + 1) / steps));
    EXPECT_NEAR(d, expected, expected * 0.03f) << i;
  }
}

TEST(Path, DegeneratePaths) {
  EXPECT_TRUE(ApproximatelyEqual(Path().PointAt(0.5f), {}));
  EXPECT_TRUE(ApproximatelyEqual(Path({{2, 3, 0}}, PathKind::CatmullRom).PointAt(0.5f), {2, 3, 0}));
  const Path same({{1, 1, 0}, {1, 1, 0}}, PathKind::Linear);
  EXPECT_EQ(same.Length(), 0.0f);
  EXPECT_TRUE(ApproximatelyEqual(same.PointAt(0.7f), {1, 1, 0}));
}

}  // namespace
}  // namespace engine
