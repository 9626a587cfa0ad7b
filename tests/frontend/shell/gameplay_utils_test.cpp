/*
 * Tests the small stateless helpers for grids, angles and components, mostly through tables of
 * input and expected result. The grid and angle tests work on plain values and need no engine; the
 * component test takes the shell fixture because it creates objects in a scene.
 */
#include "frontend/shell/gameplay_utils.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "frontend/shell/line_helpers.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

TEST(GridUtilTest, RoundsHalvesToEven) {
  struct Case {
    float value;
    int expected;
  };
  // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2. Plain
  // rounding away from zero would fail on 2.5 and -0.5.
  const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.4f, 0}, {-0.5f, 0}, {-1.5f, -2},
                        {0.49f, 0}, {0.51f, 1}, {7.0f, 7}, {-2.6f, -3}};
  for (const Case& c : cases) {
    // The 100 in the other coordinate exposes a helper that reads the wrong axis.
    EXPECT_EQ(GridUtil::RoundX({c.value, 100}), c.expected) << c.value;
    EXPECT_EQ(GridUtil::RoundY({100, c.value}), c.expected) << c.value;
  }
}

TEST(GridUtilTest, GridsAreEqualOnlyWithTheSameShapeAndCells) {
  using Grid = std::vector<std::vector<int>>;
  const Grid a34(3, std::vector<int>(4, 0));
  const Grid a43(4, std::vector<int>(3, 0));
  Grid changed = a34;
  changed[2][3] = 1;
  // Row count and first row match a34, but the middle row is one cell short, so a check of the
  // first row's width alone is not enough.
  const Grid ragged{{0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}};
  EXPECT_TRUE(GridUtil::GridsEqual(a34, a34));
  EXPECT_FALSE(GridUtil::GridsEqual(a34, a43));
  EXPECT_FALSE(GridUtil::GridsEqual(a34, changed));
  EXPECT_FALSE(GridUtil::GridsEqual(a34, ragged));
  EXPECT_TRUE(GridUtil::GridsEqual(Grid{}, Grid{}));
  EXPECT_TRUE(GridUtil::GridsEqual(Grid(2), Grid(2)));
}

TEST(MathUtilTest, AngleOfCoversTheFourQuadrantsAndTheVertical) {
  struct Case {
    engine::Vector2 start, end;
    float degrees;
  };
  // Angles run counterclockwise from +x and stay non-negative: (1, -1) gives 315, not -45.
  // Coinciding points give 0. The last case has a start off the origin, so the difference (-1, 0)
  // must be what counts.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 0},       {{0, 0}, {0, 1}, 90},     {{0, 0}, {-1, 0}, 180},
      {{0, 0}, {0, -1}, 270},    {{0, 0}, {1, 1}, 45},     {{0, 0}, {-1, 1}, 135},
      {{0, 0}, {-1, -1}, 225},   {{0, 0}, {1, -1}, 315},   {{0, 0}, {0, 0}, 0},
      {{0, 0}, {0.0005f, -2}, 269.9857f},                  {{5, 5}, {5.0009f, 9}, 89.9871f},
      {{2, 3}, {1, 3}, 180},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MathUtil::AngleOf(c.start, c.end), c.degrees, 1e-3)
        << c.end.x - c.start.x << "," << c.end.y - c.start.y;
  }
}

class ComponentUtilTest : public ShellFixture {};

TEST_F(ComponentUtilTest, RectTransformOnlyForUIObjectsAndGetOrAddAddsOnce) {
  engine::Object* plain = engine::Object::Create("Plain");
  engine::Object* ui = engine::Object::CreateUI("Ui");
  auto* onPlain = plain->AddComponent<SizeController>();
  auto* onUi = ui->AddComponent<SizeController>();
  EXPECT_EQ(UIUtil::GetRectTransform(*onPlain), nullptr);
  ASSERT_NE(UIUtil::GetRectTransform(*onUi), nullptr);

  onUi->InitSize(64);
  EXPECT_EQ(UIUtil::GetRectTransform(*onUi)->sizeDelta().x, 64);
  EXPECT_EQ(UIUtil::GetRectTransform(*onUi)->sizeDelta().y, 64);
  onPlain->InitSize(64);  // nothing to size, nothing breaks

  auto* first = ComponentExtensions::GetOrAddComponent<LineRendererLayer>(*plain);
  // Asked through the transform this time; it must find the component added through the object.
  auto* again = ComponentExtensions::GetOrAddComponent<LineRendererLayer>(plain->transform());
  EXPECT_EQ(first, again);
  EXPECT_EQ(plain->GetComponents<LineRendererLayer>().size(), 1u);
}

}  // namespace
