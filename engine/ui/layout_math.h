// The arithmetic of the layout groups: where a horizontal, vertical or grid group puts each of
// its children inside its own rectangle. Pure functions on sizes, so the rules can be tested
// as tables; the components in layout_group.h read the children, call these and write the
// results back as rect placements.
//
// Slots are given from the container's upper-left corner, x to the right and y downwards,
// because groups fill from the top; `ToTopLeftPlacement` turns a slot into the anchored
// position of a child anchored at its parent's upper-left corner.
#pragma once

#include <vector>

#include "engine/ui/rect_math.h"

namespace engine {

// Where a block of children sits inside the free space of its container.
enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
// 0 (left), 0.5 or 1 (right) along x; 0 (top), 0.5 or 1 (bottom) along y.
float AlignmentFractionX(Alignment a);
float AlignmentFractionY(Alignment a);

// Inner margins of a container, in canvas units.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  friend bool operator==(const Padding&, const Padding&) = default;
};

// What a child asks of a group along both axes.
struct LayoutItem {
  Vector2 size;           // its current size, kept when the group does not control the size
  Vector2 preferredSize;  // the size it would like, used when the group controls the size
  Vector2 flexible;       // its share of the space left over (0 takes none)
};

// A child's place, from the container's upper-left corner (y downwards), and its size.
struct LayoutSlot {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const LayoutSlot&, const LayoutSlot&) = default;
};

struct LinearLayoutSettings {
  bool vertical = false;  // false: children side by side from the left; true: from the top
  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
};

// Slots of the children of a horizontal or vertical group whose rectangle has `containerSize`.
std::vector<LayoutSlot> LinearLayout(const LinearLayoutSettings& settings, Vector2 containerSize,
                                     const std::vector<LayoutItem>& children);
// The size a linear group needs to show all its children at their preferred sizes.
Vector2 LinearPreferredSize(const LinearLayoutSettings& settings,
                            const std::vector<LayoutItem>& children);

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayoutSettings {
  Padding padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  Alignment childAlignment = Alignment::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
};

// The columns and rows the grid uses for `count` children in a container of `containerSize`.
struct GridShape {
  int columns = 1;
  int rows = 1;
};
GridShape GridShapeFor(const GridLayoutSettings& settings, Vector2 containerSize, int count);
// Slots of `count` children of a grid (each one cell large).
std::vector<LayoutSlot> GridLayout(const GridLayoutSettings& settings, Vector2 containerSize,
                                   int count);
// The size the grid needs for `count` children (for a fixed column or row count; a flexible
// grid needs the width it is given).
Vector2 GridPreferredSize(const GridLayoutSettings& settings, Vector2 containerSize, int count);

// Anchors the child at its parent's upper-left corner and places it in `slot`, keeping its
// pivot.
void ToTopLeftPlacement(const LayoutSlot& slot, RectData& placement);

}  // namespace engine
