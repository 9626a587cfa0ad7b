// Layout groups place their active children in a row, a column or a grid inside their own
// rectangle. Layouts settle in the frame's layout phase, before drawing, from the top of each
// tree down: a group places its children before their own groups place theirs, so nested
// groups work with their final size. `RebuildLayoutNow` settles one tree at once, for code
// that must read the children's places in the same frame.
//
// A child with a LayoutElement that ignores layout keeps its own place. The preferred size
// of a child is its LayoutElement's when set, else the largest preferred size of its nested
// groups and graphics (a text's measure, an image's sprite size), else its current size.
#pragma once

#include "engine/ui/ui_component.h"
#include "engine/ui/layout_math.h"

namespace engine {

class RectTransform;
class Object;

class LayoutElement : public UiComponent {
 public:
  LayoutElement() : UiComponent(UiKind::LayoutElement) {}
  bool ignoreLayout = false;
  // Negative values are unset.
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

class LayoutGroup : public UiComponent {
 public:
  LayoutGroup() : UiComponent(UiKind::LayoutGroup) {}
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;
  // The size the group needs for its children.
  virtual Vector2 PreferredSize() = 0;

 protected:
  // The active children that take part in the layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // What a child asks of the group, whose own rectangle is `ownRect`.
  static LayoutItem ItemFor(RectTransform& child, const UiRect& ownRect);
  UiRect OwnRect() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout() override;
  Vector2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  LinearLayoutSettings Settings() const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  using Corner = GridCorner;
  using Axis = GridAxis;
  using Constraint = GridConstraint;

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  Vector2 PreferredSize() override;
  // The columns and rows used for the current children.
  GridShape Shape() const;

 private:
  GridLayoutSettings Settings() const;
};

// Settles every layout group in the tree under `root` (itself included) now.
void RebuildLayoutNow(Object& root);

}  // namespace engine
