/*
 * Checks the UI's placement arithmetic on plain values, without building a runtime or any objects.
 * Anchors, pivot, offset and size are resolved against one fixed parent, and the own-pivot rect,
 * the resize and the position function are then held against that result. Further on, a rect's
 * corners are carried through composed transforms and back, and screen sizes are turned into
 * canvas scale factors. The y axis points up throughout, and a rect is given by its lower left
 * corner, width and height.
 */
#include "engine/ui/rect_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

// A parent of 1080 x 1920 with its pivot at the centre, as a canvas is.
const UiRect kParent{-540, -960, 1080, 1920};

// A placement lists anchor min, anchor max, pivot, anchored position and size delta, in that
// order. The size is the anchor span plus the size delta: the inset case is 1920 - 192 = 1728
// high, and with its pivot at y 6 its lower edge is 6 - 864 = -858.
struct PlacementCase {
  const char* name;
  RectData placement;
  UiRect expectedInParent;
};

TEST(RectPlacementTest, PlacesRectInParentForAnchorsPivotAndOffsets) {
  const PlacementCase cases[] = {
      {"centred fixed size", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       {-100, -50, 200, 100}},
      {"moved by anchored position", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {200, 100}},
       {-70, -90, 200, 100}},
      {"top-left anchor, top-left pivot", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}},
       {-530, 890, 100, 50}},
      {"stretched full screen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
       {-540, -960, 1080, 1920}},
      {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, -192}},
       {-540, -858, 1080, 1728}},
      {"bottom strip, pivot at bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}},
       {-540, -960, 1080, 120}},
      {"right edge, pivot right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {80, 80}},
       {460, -40, 80, 80}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const UiRect r = RectInParent(c.placement, kParent);
    ExpectRect(r, c.expectedInParent.x, c.expectedInParent.y, c.expectedInParent.width,
               c.expectedInParent.height);
    // The local rect is the same rect seen from the own pivot.
    const UiRect local = LocalRect(c.placement, kParent);
    // For the top-left case the pivot is at (-530, 940) and the rect starts at (-530, 890), so the
    // local rect starts at (0, -50).
    const Vector2 pivot = PivotPosition(c.placement, kParent);
    ExpectRect(local, r.x - pivot.x, r.y - pivot.y, r.width, r.height);
  }
}

TEST(RectPlacementTest, SizeWithCurrentAnchorsKeepsPivotAndOtherAxis) {
  RectData p{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-20, 120}};
  const Vector2 pivotBefore = PivotPosition(p, kParent);
  // The vertical anchors coincide, so the size delta equals the height, 210. The horizontal
  // anchors span 1080, so a width of 500 takes a delta of -580. The pivot has to stay at (0, -920)
  // through both calls.
  SetSizeKeepingAnchors(p, RectAxis::Vertical, 210, kParent);
  SetSizeKeepingAnchors(p, RectAxis::Horizontal, 500, kParent);
  const Vector2 size = SizeIn(p, kParent);
  EXPECT_FLOAT_EQ(size.x, 500);
  EXPECT_FLOAT_EQ(size.y, 210);
  EXPECT_EQ(PivotPosition(p, kParent), pivotBefore);
}

TEST(RectPlacementTest, AnchoredPositionForPutsPivotWhereAsked) {
  // Uneven anchors and an off-centre pivot keep terms from cancelling, so a mix-up of axes or of
  // pivot and anchor would show.
  RectData p{{0.2f, 0.7f}, {0.4f, 0.9f}, {0.25f, 0.75f}, {0, 0}, {10, 10}};
  const Vector2 want{123, -456};
  p.anchoredPosition = AnchoredPositionFor(p, kParent, want);
  const Vector2 got = PivotPosition(p, kParent);
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(AffineTest, CornersFollowRotationScaleAndParent) {
  const UiRect local{-50, -25, 100, 50};
  Vector2 c[4];
  Corners(local, Affine2::Compose({100, 200}, 0, {1, 1}), c);
  EXPECT_EQ(c[0], Vector2(50, 175));   // bottom-left
  EXPECT_EQ(c[1], Vector2(50, 225));   // top-left
  EXPECT_EQ(c[2], Vector2(150, 225));  // top-right
  EXPECT_EQ(c[3], Vector2(150, 175));  // bottom-right

  // A quarter turn counter-clockwise puts the local bottom-left at the lower right.
  Corners(local, Affine2::Compose({0, 0}, 90, {1, 1}), c);
  EXPECT_NEAR(c[0].x, 25, 1e-4f);
  EXPECT_NEAR(c[0].y, -50, 1e-4f);

  // A parent scaled by 2 doubles the child's extent and its offset.
  const Affine2 parent = Affine2::Compose({10, 10}, 0, {2, 2});
  const Affine2 child = Affine2::Compose({5, 0}, 0, {1, 1});
  Corners(local, parent * child, c);
  // The result is (-80, -40). The child's own offset of 5 is scaled by the parent as well, so it
  // counts as 10.
  EXPECT_EQ(c[0], Vector2(10 + 2 * (5 - 50), 10 - 50));

  Affine2 inverse;
  ASSERT_TRUE((parent * child).Inverse(inverse));
  const Vector2 back = inverse.Apply(c[2]);
  EXPECT_NEAR(back.x, 50, 1e-4f);
  EXPECT_NEAR(back.y, 25, 1e-4f);
  // A zero scale on one axis flattens the plane and cannot be undone, so callers must look at the
  // returned bool before using the inverse.
  EXPECT_FALSE(Affine2::Compose({0, 0}, 0, {0, 1}).Inverse(inverse));
}

struct ScaleCase {
  ScreenMatchMode mode;
  float match;
  Vector2 screen;
  float expected;
};

// At 1536 x 2048 the width ratio is about 1.42 and the height ratio about 1.07. Expand takes the
// smaller and Shrink the larger; a match of 0 takes the width ratio and 1 the height ratio.
TEST(CanvasScaleFactorTest, ModesAgainstTheReferenceResolution) {
  const Vector2 reference{1080, 1920};
  const ScaleCase cases[] = {
      {ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
      {ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2340}, 1.0f},
      {ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 2340}, 2340.0f / 1920.0f},
      // Halfway between width 1 and height 2 on the logarithmic scale is sqrt(2).
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1080, 3840}, 1.41421356f},
      {ScreenMatchMode::Expand, 0, {1080, 2340}, 1.0f},
      {ScreenMatchMode::Expand, 0, {1536, 2048}, 2048.0f / 1920.0f},
      {ScreenMatchMode::Shrink, 0, {1080, 2340}, 2340.0f / 1920.0f},
      {ScreenMatchMode::Shrink, 0, {1536, 2048}, 1536.0f / 1080.0f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.match << " "
                                    << c.screen.x << "x" << c.screen.y);
    EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.mode, c.match), c.expected, 1e-4f);
  }
  // A screen without area gives a factor of 1 and not 0, so dividing by the factor stays possible.
  EXPECT_EQ(CanvasScaleFactor({0, 0}, reference, ScreenMatchMode::Expand, 0), 1.0f);
}

}  // namespace
}  // namespace engine
