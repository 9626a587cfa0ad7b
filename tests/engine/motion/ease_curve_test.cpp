// Eases and keyframe curves: the shapes tweens are made of.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/curve.h"
#include "engine/motion/ease.h"

namespace engine {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownValues) {
  // The expected values follow from the formulas. InOutQuad is 2t^2 in its first half, so 0.25
  // gives 0.125, and it mirrors that in the second, so 0.75 gives 0.875. An Out ease is one minus
  // its In partner at 1 - t, which is why the two Back values at 0.5 add up to 1.
  const EasePoint cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.15f, 1.0f + std::exp2(-1.5f)},  // the first crest
      {Ease::Flash, 0.5f, 0.5f},
      {Ease::InFlash, 0.5f, 0.25f},
  };
  for (const EasePoint& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndClamps) {
  // The casts rely on the enum counting up from zero without gaps, with Ease::Curve as the last
  // value to check.
  for (int i = 0; i <= static_cast<int>(Ease::Curve); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, -2.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 3.0f), 1.0f, 1e-6f) << EaseName(ease);
  }
}

TEST(Ease, OvershootingFamiliesLeaveTheRangeAndFlashCountsItsRuns) {
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
  EaseParams twice;
  // With two runs the flash rises to 1 at the halfway point and falls back to 0 at the end, so
  // ending at 1 holds for the default parameters but not for an even count.
  twice.flashes = 2;
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, twice), 1.0f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, twice), 0.0f, 1e-6f);
  EaseParams gentle;
  gentle.overshoot = 0.0f;  // no pull-back at all: a plain cubic
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, gentle), 0.125f, 1e-6f);
}

TEST(Curve, EmptyAndOutsideTheKeysHoldTheEnds) {
  Curve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
  // The line goes from value 2 at time 1 to value 6 at time 3, a slope of 2. Time 1.5 therefore
  // gives 2 + 0.5 * 2 = 3, and times outside 1 to 3 hold the nearer end.
  const Curve line = Curve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(0.0f), 2.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(10.0f), 6.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 4.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
}

TEST(Curve, HermiteSegmentsFollowTheirTangents) {
  const Curve smooth = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3t^2 - 2t^3
  // A bounce: up to 1.2 at 0.6 with a flat top, then down to 1.
  Curve bounce{{0.0f, 0.0f, 0.0f, 2.0f}, {0.6f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(bounce.Evaluate(0.6f), 1.2f);
  EXPECT_GT(bounce.Evaluate(0.55f), 1.15f);
  // Time 0.8 is halfway between the last two keys and both tangents there are flat, so the value
  // is the mean of 1.2 and 1, which is 1.1.
  EXPECT_LT(bounce.Evaluate(0.8f), 1.2f);
  EXPECT_GT(bounce.Evaluate(0.8f), 1.0f);
}

TEST(Curve, KeysStayInTimeOrderAndReplaceAtTheSameTime) {
  // Keys go in out of order, and the second key at 0.5 replaces the first, so four calls leave
  // three keys. The middle tangent is (10 - 0) / (1 - 0) = 10.
  Curve curve;
  curve.AddKey(1.0f, 10.0f);
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(0.5f, 4.0f);
  curve.AddKey(0.5f, 5.0f);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 5.0f);
  EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 10.0f);  // smoothed: slope from first to last
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
}

}  // namespace
}  // namespace engine
