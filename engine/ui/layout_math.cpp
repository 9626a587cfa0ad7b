/*
 * Computes slots and preferred sizes for linear and grid groups from plain numbers, with no state
 * kept between calls. The linear functions treat both directions with one body by indexing values
 * with an axis number, 0 for x and 1 for y, and swap back only when writing the result. The grid
 * functions first settle a shape in columns and rows, then derive positions or total size from it.
 * Slots measure y downwards, and ToTopLeftPlacement converts them to the upward y of rect
 * placements.
 */
#include "engine/ui/layout_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Depends on the enumerators being listed row by row, three to a row: MiddleRight is 5, so 5 % 3 =
// 2 gives 1 here, and 5 / 3 = 1 gives 0.5 for y. Reordering Alignment would break both functions.
float AlignmentFractionX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }

float AlignmentFractionY(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The group's two switches for one axis, stored in arrays indexed by axis so that main and cross
// directions use the same code.
struct AxisRule {
  bool control;
  bool forceExpand;
};

// The size a child asks for along one axis: its preferred size when the group controls it,
// else its own size.
float AskedSize(const LayoutItem& item, int axis, const AxisRule& rule) {
  return rule.control ? Along(item.preferredSize, axis) : Along(item.size, axis);
}

// Forced expansion raises the weight to at least 1, so a child with 0 takes a share while one with
// 3 keeps its larger claim.
float Flexible(const LayoutItem& item, int axis, const AxisRule& rule) {
  const float own = Along(item.flexible, axis);
  return rule.forceExpand ? std::max(own, 1.0f) : own;
}

}  // namespace

// Worked example: a row 300 wide with 10 padding at each side, spacing 10, controlled widths,
// forced expansion and children asking for 50 and 80. The inner width is 280 and 140 is asked, so
// 140 is left and each child gains 70. The slots are 120 wide at x = 10 and 150 wide at x = 140,
// ending at 290, just before the right padding.
std::vector<LayoutSlot> LinearLayout(const LinearLayoutSettings& s, Vector2 containerSize,
                                     const std::vector<LayoutItem>& children) {
  std::vector<LayoutSlot> slots(children.size());
  // Must precede the spacing sum, where size() - 1 would wrap round for an empty list.
  if (children.empty()) return slots;
  const int main = s.vertical ? 1 : 0;
  const int cross = 1 - main;
  const AxisRule rules[2] = {{s.childControlWidth, s.childForceExpandWidth},
                             {s.childControlHeight, s.childForceExpandHeight}};
  const float padStart[2] = {s.padding.left, s.padding.top};
  const float padTotal[2] = {s.padding.left + s.padding.right, s.padding.top + s.padding.bottom};
  const float inner[2] = {containerSize.x - padTotal[0], containerSize.y - padTotal[1]};
  const float align[2] = {AlignmentFractionX(s.childAlignment),
                          AlignmentFractionY(s.childAlignment)};

  // Main axis: every child asks for its size; space left over goes to the flexible children
  // in proportion to their flexibility, and is otherwise used to align the whole block.
  float asked = s.spacing * static_cast<float>(children.size() - 1);
  float flexTotal = 0;
  for (const LayoutItem& c : children) {
    asked += AskedSize(c, main, rules[main]);
    flexTotal += Flexible(c, main, rules[main]);
  }
  // Never negative: children that ask for too much are not shrunk along the main axis but run past
  // the end of the container.
  const float extra = std::max(0.0f, inner[main] - asked);
  float pos = padStart[main];
  // With flexible children the spare space is already inside the slots, so the block is shifted
  // only when nobody takes it.
  if (flexTotal <= 0) pos += extra * align[main];

  for (size_t i = 0; i < children.size(); ++i) {
    const LayoutItem& c = children[i];
    const float own = AskedSize(c, main, rules[main]);
    const float share = flexTotal > 0 ? extra * Flexible(c, main, rules[main]) / flexTotal : 0;
    const float slotSize = own + share;
    // Without size control the slot still grows but the child does not, and it is aligned within
    // the slot. In the example above, centred, the first child stays 50 wide in its 120 slot and
    // lands at 10 + 35 = 45.
    const float mainSize = rules[main].control ? slotSize : own;
    const float mainPos = pos + (slotSize - mainSize) * align[main];
    pos += slotSize + s.spacing;

    // Cross axis: the child fills the inner size when forced to expand, else keeps its asked
    // size (no larger than the inner size when the group controls it), aligned.
    float crossSize = AskedSize(c, cross, rules[cross]);
    if (rules[cross].control) {
      crossSize = Flexible(c, cross, rules[cross]) > 0 ? inner[cross]
                                                       : std::min(crossSize, inner[cross]);
    }
    // An uncontrolled child larger than the inner size makes the difference negative, so it
    // overhangs according to the alignment: equally on both sides when centred.
    const float crossPos = padStart[cross] + (inner[cross] - crossSize) * align[cross];

    LayoutSlot& slot = slots[i];
    if (main == 0) {
      slot = {mainPos, crossPos, mainSize, crossSize};
    } else {
      slot = {crossPos, mainPos, crossSize, mainSize};
    }
  }
  return slots;
}

// Adds sizes along the main axis and takes the largest across it. A column of 50x20 and 80x30 with
// spacing 10 and no padding needs 80x60. With no children only the padding remains.
Vector2 LinearPreferredSize(const LinearLayoutSettings& s, const std::vector<LayoutItem>& children) {
  const int main = s.vertical ? 1 : 0;
  const AxisRule rules[2] = {{s.childControlWidth, s.childForceExpandWidth},
                             {s.childControlHeight, s.childForceExpandHeight}};
  float sum = 0;
  float widest = 0;
  for (const LayoutItem& c : children) {
    sum += AskedSize(c, main, rules[main]);
    widest = std::max(widest, AskedSize(c, 1 - main, rules[1 - main]));
  }
  if (!children.empty()) sum += s.spacing * static_cast<float>(children.size() - 1);
  const float padX = s.padding.left + s.padding.right;
  const float padY = s.padding.top + s.padding.bottom;
  return main == 0 ? Vector2{sum + padX, widest + padY} : Vector2{widest + padX, sum + padY};
}

GridShape GridShapeFor(const GridLayoutSettings& s, Vector2 containerSize, int count) {
  GridShape shape;
  // Counting at least one child and one fixed line keeps the shape at one column and one row or
  // more, so callers can divide by either.
  const int n = std::max(count, 1);
  const int fixed = std::max(s.constraintCount, 1);
  switch (s.constraint) {
    case GridConstraint::FixedColumnCount:
      shape.columns = fixed;
      // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
      shape.rows = (n + fixed - 1) / fixed;
      break;
    case GridConstraint::FixedRowCount:
      shape.rows = fixed;
      shape.columns = (n + fixed - 1) / fixed;
      break;
    case GridConstraint::Flexible: {
      // As many cells as fit along the start axis, at least one.
      if (s.startAxis == GridAxis::Horizontal) {
        const float width = containerSize.x - s.padding.left - s.padding.right;
        const float step = s.cellSize.x + s.spacing.x;
        // N cells have only N - 1 gaps, so one spacing is added to the width before dividing: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addend stops
        // rounding error from losing a column on an exact fit, and a step of zero or less falls
        // back to one column.
        shape.columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + s.spacing.x + 0.001f) / step))) : 1;
        shape.rows = (n + shape.columns - 1) / shape.columns;
      } else {
        const float height = containerSize.y - s.padding.top - s.padding.bottom;
        const float step = s.cellSize.y + s.spacing.y;
        shape.rows = step > 0 ? std::max(1, static_cast<int>(std::floor((height + s.spacing.y + 0.001f) / step))) : 1;
        shape.columns = (n + shape.rows - 1) / shape.rows;
      }
      break;
    }
  }
  return shape;
}

std::vector<LayoutSlot> GridLayout(const GridLayoutSettings& s, Vector2 containerSize, int count) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  std::vector<LayoutSlot> slots(static_cast<size_t>(std::max(count, 0)));
  if (count <= 0) return slots;
  const GridShape shape = GridShapeFor(s, containerSize, count);
  // The block spans only the cells in use, so a short last list aligns as a whole.
  const int usedColumns = s.startAxis == GridAxis::Horizontal ? std::min(shape.columns, count)
                                                              : shape.columns;
  const int usedRows = s.startAxis == GridAxis::Vertical ? std::min(shape.rows, count) : shape.rows;
  const float blockW = usedColumns * s.cellSize.x + (usedColumns - 1) * s.spacing.x;
  const float blockH = usedRows * s.cellSize.y + (usedRows - 1) * s.spacing.y;
  const float innerW = containerSize.x - s.padding.left - s.padding.right;
  const float innerH = containerSize.y - s.padding.top - s.padding.bottom;
  const float startX = s.padding.left + (innerW - blockW) * AlignmentFractionX(s.childAlignment);
  const float startY = s.padding.top + (innerH - blockH) * AlignmentFractionY(s.childAlignment);
  const bool fromRight = s.startCorner == GridCorner::UpperRight || s.startCorner == GridCorner::LowerRight;
  const bool fromBottom = s.startCorner == GridCorner::LowerLeft || s.startCorner == GridCorner::LowerRight;

  for (int i = 0; i < count; ++i) {
    int column = 0;
    int row = 0;
    if (s.startAxis == GridAxis::Horizontal) {
      column = i % shape.columns;
      row = i / shape.columns;
    } else {
      row = i % shape.rows;
      column = i / shape.rows;
    }
    // Mirrors the index within the used block, not the full shape, so cells stay inside the area
    // that was aligned. With 3 columns, the child at index 3 starts row 1 at column 0, which
    // becomes column 2 when filling from the right.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    slots[static_cast<size_t>(i)] = {startX + column * (s.cellSize.x + s.spacing.x),
                                     startY + row * (s.cellSize.y + s.spacing.y), s.cellSize.x,
                                     s.cellSize.y};
  }
  return slots;
}

// Measures the whole shape, not just the occupied cells: two children in a flexible grid with room
// for five columns still report five columns' width. With no children the size still includes one
// row or column of cells, because the shape is never empty.
Vector2 GridPreferredSize(const GridLayoutSettings& s, Vector2 containerSize, int count) {
  const GridShape shape = GridShapeFor(s, containerSize, count);
  const float w = shape.columns * s.cellSize.x + std::max(shape.columns - 1, 0) * s.spacing.x;
  const float h = shape.rows * s.cellSize.y + std::max(shape.rows - 1, 0) * s.spacing.y;
  return {w + s.padding.left + s.padding.right, h + s.padding.top + s.padding.bottom};
}

void ToTopLeftPlacement(const LayoutSlot& slot, RectData& p) {
  p.anchorMin = {0, 1};
  p.anchorMax = {0, 1};
  // Both anchors sit on the same point, so sizeDelta is the size itself.
  p.sizeDelta = {slot.width, slot.height};
  // The position is that of the pivot, with y negated because it points up. A slot at (10, 20) of
  // size 100x40 with a centred pivot gives (10 + 50, -20 - 20) = (60, -40).
  p.anchoredPosition = {slot.x + slot.width * p.pivot.x, -slot.y - slot.height * (1 - p.pivot.y)};
}

}  // namespace engine
