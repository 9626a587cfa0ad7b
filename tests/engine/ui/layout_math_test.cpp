/*
 * Checks the layout arithmetic on plain values, with no objects, canvas or frame involved. Tables
 * of cases pair settings, a container size and children with the slots expected, and a loop runs
 * each case through LinearLayout or GridLayout. Slots are measured from the container's top left
 * corner with y downwards. Separate tests cover the preferred sizes and the step that turns a slot
 * into a placement in a parent whose y goes upwards.
 */
#include "engine/ui/layout_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An item with the same size in its first two fields and zero in the last, so that it does not ask
// to grow. Where a case below shows it larger, the group's settings did that.
LayoutItem Fixed(float w, float h) { return {{w, h}, {w, h}, {0, 0}}; }

// One row of the table. expected[i] is the slot of children[i], and name is printed when a check
// fails.
struct LinearCase {
  const char* name;
  LinearLayoutSettings settings;
  Vector2 container;
  std::vector<LayoutItem> children;
  std::vector<LayoutSlot> expected;
};

// Sets each of these fields explicitly, so the cases do not lean on their defaults. The four flags
// at the end are easy to swap: control width, control height, expand width, expand height.
LinearLayoutSettings Linear(bool vertical, Padding padding, float spacing, Alignment alignment,
                            bool controlW, bool controlH, bool expandW, bool expandH) {
  LinearLayoutSettings s;
  s.vertical = vertical;
  s.padding = padding;
  s.spacing = spacing;
  s.childAlignment = alignment;
  s.childControlWidth = controlW;
  s.childControlHeight = controlH;
  s.childForceExpandWidth = expandW;
  s.childForceExpandHeight = expandH;
  return s;
}

TEST(LinearLayoutTest, PlacesChildrenForEachSetting) {
  // Some of the sums: the centred block is 100 + 10 + 100 = 210 wide, so it starts at (400 - 210)
  // / 2 = 95. In the expanded row each slot is 150 wide and a child of 50 sits 50 inside it, at 50
  // and 200. The bottom aligned block is 200 high in 300, so it starts at 100, and each child is
  // right aligned by its own width: 100 - 40 = 60 and 100 - 60 = 40.
  const LinearCase cases[] = {
      {"horizontal, own sizes, packed left",
       Linear(false, {10, 10, 5, 5}, 20, Alignment::UpperLeft, false, false, false, false),
       {500, 100},
       {Fixed(100, 50), Fixed(60, 80)},
       {{10, 5, 100, 50}, {130, 5, 60, 80}}},
      {"horizontal, own sizes, centred block",
       Linear(false, {}, 10, Alignment::MiddleCenter, false, false, false, false),
       {400, 100},
       {Fixed(100, 50), Fixed(100, 50)},
       {{95, 25, 100, 50}, {205, 25, 100, 50}}},
      {"horizontal, controlled and expanded: equal shares of the width",
       Linear(false, {}, 0, Alignment::UpperLeft, true, true, true, true),
       {300, 90},
       {Fixed(50, 10), Fixed(50, 10), Fixed(50, 10)},
       {{0, 0, 100, 90}, {100, 0, 100, 90}, {200, 0, 100, 90}}},
      {"horizontal, expanded slots but own sizes: each child centred in its slot",
       Linear(false, {}, 0, Alignment::MiddleCenter, false, false, true, false),
       {300, 100},
       {Fixed(50, 20), Fixed(50, 20)},
       {{50, 40, 50, 20}, {200, 40, 50, 20}}},
      {"vertical, top to bottom with spacing",
       Linear(true, {0, 0, 10, 0}, 5, Alignment::UpperCenter, false, false, false, false),
       {200, 500},
       {Fixed(100, 40), Fixed(50, 60)},
       {{50, 10, 100, 40}, {75, 55, 50, 60}}},
      {"vertical, controlled width fills the inner width",
       Linear(true, {20, 20, 0, 0}, 0, Alignment::UpperLeft, true, false, true, false),
       {200, 500},
       {Fixed(10, 40), Fixed(10, 40)},
       {{20, 0, 160, 40}, {20, 40, 160, 40}}},
      {"vertical, bottom aligned block",
       Linear(true, {}, 0, Alignment::LowerRight, false, false, false, false),
       {100, 300},
       {Fixed(40, 100), Fixed(60, 100)},
       {{60, 100, 40, 100}, {40, 200, 60, 100}}},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LayoutSlot> slots = LinearLayout(c.settings, c.container, c.children);
    // The loop below indexes both vectors, so a wrong count must stop here. A failed ASSERT leaves
    // the whole test, and the later cases do not run.
    ASSERT_EQ(slots.size(), c.expected.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(slots[i].x, c.expected[i].x, 1e-3f);
      EXPECT_NEAR(slots[i].y, c.expected[i].y, 1e-3f);
      EXPECT_NEAR(slots[i].width, c.expected[i].width, 1e-3f);
      EXPECT_NEAR(slots[i].height, c.expected[i].height, 1e-3f);
    }
  }
}

TEST(LinearLayoutTest, PreferredSizeSumsChildrenSpacingAndPadding) {
  const LinearLayoutSettings s =
      Linear(true, {5, 5, 10, 10}, 4, Alignment::UpperLeft, false, false, false, false);
  const Vector2 size = LinearPreferredSize(s, {Fixed(100, 30), Fixed(80, 30), Fixed(120, 30)});
  // Across the axis the widest child counts, 120 plus 10 of padding. Along it the three heights
  // add up, with two gaps of 4 and 20 of padding.
  EXPECT_FLOAT_EQ(size.x, 130);
  EXPECT_FLOAT_EQ(size.y, 20 + 90 + 8);
}

// Like LinearCase, but with a count in place of children, since every cell takes its size from the
// settings.
struct GridCase {
  const char* name;
  GridLayoutSettings settings;
  Vector2 container;
  int count;
  std::vector<LayoutSlot> expected;
};

// The defaults fill from the upper left, row by row, so a case names only what differs. The
// flexible case passes 0 for n.
GridLayoutSettings Grid(Vector2 cell, Vector2 spacing, GridConstraint constraint, int n,
                        GridCorner corner = GridCorner::UpperLeft,
                        GridAxis axis = GridAxis::Horizontal,
                        Alignment alignment = Alignment::UpperLeft, Padding padding = {}) {
  GridLayoutSettings s;
  s.cellSize = cell;
  s.spacing = spacing;
  s.constraint = constraint;
  s.constraintCount = n;
  s.startCorner = corner;
  s.startAxis = axis;
  s.childAlignment = alignment;
  s.padding = padding;
  return s;
}

TEST(GridLayoutTest, PlacesCellsForEachSetting) {
  // Three columns with two gaps need 320 of the 330, and a fourth would need 430. The centred grid
  // allows three columns but has two cells, so the block centred is 200 wide and starts at 150.
  // Starting at the lower right reverses the order of the cells within the block, while the block
  // itself stays at the upper left.
  const GridCase cases[] = {
      {"two fixed columns, rows downwards",
       Grid({100, 50}, {10, 5}, GridConstraint::FixedColumnCount, 2), {1000, 1000}, 3,
       {{0, 0, 100, 50}, {110, 0, 100, 50}, {0, 55, 100, 50}}},
      {"flexible: as many columns as fit (3 of 100 with spacing 10 in 330)",
       Grid({100, 100}, {10, 10}, GridConstraint::Flexible, 0), {330, 1000}, 4,
       {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}, {0, 110, 100, 100}}},
      {"centred block of a short grid",
       Grid({100, 100}, {0, 0}, GridConstraint::FixedColumnCount, 3, GridCorner::UpperLeft,
            GridAxis::Horizontal, Alignment::MiddleCenter),
       {500, 300}, 2,
       {{150, 100, 100, 100}, {250, 100, 100, 100}}},
      {"fixed rows, filled column by column",
       Grid({50, 50}, {0, 0}, GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft,
            GridAxis::Vertical),
       {1000, 1000}, 3,
       {{0, 0, 50, 50}, {0, 50, 50, 50}, {50, 0, 50, 50}}},
      {"start at the lower right",
       Grid({50, 50}, {0, 0}, GridConstraint::FixedColumnCount, 2, GridCorner::LowerRight),
       {1000, 1000}, 4,
       {{50, 50, 50, 50}, {0, 50, 50, 50}, {50, 0, 50, 50}, {0, 0, 50, 50}}},
      {"padding shifts every cell",
       Grid({10, 10}, {0, 0}, GridConstraint::FixedColumnCount, 1, GridCorner::UpperLeft,
            GridAxis::Horizontal, Alignment::UpperLeft, {7, 0, 3, 0}),
       {100, 100}, 2,
       {{7, 3, 10, 10}, {7, 13, 10, 10}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LayoutSlot> slots = GridLayout(c.settings, c.container, c.count);
    ASSERT_EQ(slots.size(), c.expected.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(i);
      // The values in the table are whole numbers that floats hold exactly, so equality is enough
      // here.
      EXPECT_EQ(slots[i], c.expected[i]);
    }
  }
}

TEST(GridLayoutTest, PreferredSizeCoversAllRows) {
  const GridLayoutSettings s = Grid({200, 300}, {20, 30}, GridConstraint::FixedColumnCount, 2);
  // The container may be empty because the column count is fixed. Five cells in two columns need
  // three rows, the last one half full.
  const Vector2 size = GridPreferredSize(s, {0, 0}, 5);
  EXPECT_FLOAT_EQ(size.x, 420);
  EXPECT_FLOAT_EQ(size.y, 3 * 300 + 2 * 30);
}

TEST(TopLeftPlacementTest, SlotBecomesAnchoredPositionFromUpperLeftCorner) {
  RectData p;
  // The pivot is set before the call because the anchored position depends on it: the slot's
  // centre lies 160 right of and 80 below the parent's top left corner.
  p.pivot = {0.5f, 0.5f};
  ToTopLeftPlacement({110, 55, 100, 50}, p);
  const UiRect parent{0, 0, 1000, 1000};
  const UiRect r = RectInParent(p, parent);
  EXPECT_FLOAT_EQ(r.x, 110);
  // In the parent y goes upwards, so the slot's distance from the top is checked on the upper
  // edge: 1000 - 55 = 945.
  EXPECT_FLOAT_EQ(r.yMax(), 1000 - 55);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
}

}  // namespace
}  // namespace engine
