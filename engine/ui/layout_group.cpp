/*
 * Connects scene objects to the pure layout arithmetic. A group collects its participating
 * children, describes them as items or just counts them, has the slots computed, and writes each
 * slot back to the child of the same index. Preferred sizes are found by recursion: ItemFor asks
 * nested groups, which call ItemFor on their own children. Nothing is cached between calls, so
 * results follow the current rectangles and components, and a parent has to be laid out before its
 * nested groups.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"

namespace engine {

namespace {
// Works on a copy and writes it back only if something differs, so settling an unchanged layout
// makes no SetData calls.
void Apply(RectTransform& child, const LayoutSlot& slot) {
  RectData data = child.data();
  ToTopLeftPlacement(slot, data);
  if (!(data == child.data())) child.SetData(data);
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Object* child : object().Children(false)) {
    RectTransform* rt = child->rectTransform();
    if (rt == nullptr) continue;
    // The cast relies on the kind tag: LayoutElement's constructor registers itself under
    // UiKind::LayoutElement.
    const auto* e = static_cast<const LayoutElement*>(FindUiComponent(*child, UiKind::LayoutElement));
    if (e != nullptr && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

// Merges the wishes of a child's components, later steps overriding earlier ones. A nested group
// of 80x40 beside a text of 120x20 gives 120x40, since each axis takes its own maximum; a
// LayoutElement with preferredWidth 200 then makes it 200x40.
LayoutItem LayoutGroup::ItemFor(RectTransform& child, const UiRect& ownRect) {
  // Local: a nested group's preferred size asks the same of its own children.
  UiParts parts;
  parts.Scan(child.object());
  LayoutItem item;
  item.size = SizeIn(child.data(), ownRect);
  // -1 marks an axis nobody has spoken for. A nested group may legitimately answer 0, which counts
  // as a preference, whereas a graphic's 0 does not.
  Vector2 preferred{-1, -1};
  for (LayoutGroup* g : parts.layoutGroups) {
    const Vector2 p = g->PreferredSize();
    preferred = {std::max(preferred.x, p.x), std::max(preferred.y, p.y)};
  }
  // A graphic with nothing to measure (a flat image, an empty text) has no preference.
  for (Graphic* g : parts.graphics) {
    const Vector2 p = g->PreferredSize();
    if (p.x > 0) preferred.x = std::max(preferred.x, p.x);
    if (p.y > 0) preferred.y = std::max(preferred.y, p.y);
  }
  if (preferred.x < 0) preferred.x = item.size.x;
  if (preferred.y < 0) preferred.y = item.size.y;
  if (const LayoutElement* e = parts.layoutElement) {
    // Zero is a real setting here; only negative values leave the measured result in place.
    if (e->preferredWidth >= 0) preferred.x = e->preferredWidth;
    if (e->preferredHeight >= 0) preferred.y = e->preferredHeight;
    if (e->flexibleWidth >= 0) item.flexible.x = e->flexibleWidth;
    if (e->flexibleHeight >= 0) item.flexible.y = e->flexibleHeight;
  }
  item.preferredSize = preferred;
  return item;
}

UiRect LayoutGroup::OwnRect() const {
  RectTransform* rt = object().rectTransform();
  return rt ? GetRect(*rt) : UiRect{};
}

LinearLayoutSettings HorizontalOrVerticalLayoutGroup::Settings() const {
  LinearLayoutSettings s;
  s.vertical = vertical_;
  s.padding = padding;
  s.spacing = spacing;
  s.childAlignment = childAlignment;
  s.childControlWidth = childControlWidth;
  s.childControlHeight = childControlHeight;
  s.childForceExpandWidth = childForceExpandWidth;
  s.childForceExpandHeight = childForceExpandHeight;
  return s;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  std::vector<LayoutItem> items;
  items.reserve(children.size());
  const UiRect own = OwnRect();
  // All children are measured before any is moved, and items keep the order of children, which the
  // index pairing below depends on.
  for (RectTransform* c : children) items.push_back(ItemFor(*c, own));
  const std::vector<LayoutSlot> slots = LinearLayout(Settings(), own.size(), items);
  for (size_t i = 0; i < children.size(); ++i) Apply(*children[i], slots[i]);
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  std::vector<LayoutItem> items;
  const UiRect own = OwnRect();
  for (RectTransform* c : LayoutChildren()) items.push_back(ItemFor(*c, own));
  return LinearPreferredSize(Settings(), items);
}

GridLayoutSettings GridLayoutGroup::Settings() const {
  GridLayoutSettings s;
  s.padding = padding;
  s.cellSize = cellSize;
  s.spacing = spacing;
  s.startCorner = startCorner;
  s.startAxis = startAxis;
  s.childAlignment = childAlignment;
  s.constraint = constraint;
  s.constraintCount = constraintCount;
  return s;
}

// Children are not measured: each receives the cell size, so only their number matters.
void GridLayoutGroup::SetLayout() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<LayoutSlot> slots =
      GridLayout(Settings(), OwnRect().size(), static_cast<int>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) Apply(*children[i], slots[i]);
}

Vector2 GridLayoutGroup::PreferredSize() {
  // The current rectangle goes in because a flexible grid derives its column or row count from it;
  // the answer can change when the group is resized.
  return GridPreferredSize(Settings(), OwnRect().size(), static_cast<int>(LayoutChildren().size()));
}

GridShape GridLayoutGroup::Shape() const {
  return GridShapeFor(Settings(), OwnRect().size(), static_cast<int>(LayoutChildren().size()));
}

// Walks the tree from the top down. The root canvas is placed first because the rectangles below
// derive from it, and an inactive root ends the call after that step.
void RebuildLayoutNow(Object& root) {
  RectTransform* rt = root.rectTransform();
  if (rt != nullptr) PlaceRootCanvasAbove(*rt);
  // A std::function, since a plain lambda has no name by which to call itself.
  std::function<void(Object&, const UiRect&)> settle = [&](Object& o, const UiRect& parentRect) {
    RectTransform* t = o.rectTransform();
    UiRect rect{};
    if (t != nullptr) {
      rect = LocalRect(t->data(), parentRect);
      // By now the parent's groups have set this object's size, so its own groups divide the final
      // rectangle. Visiting children first would lay them out in stale sizes.
      for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) g->SetLayout();
      }
    }
    for (Object* child : o.Children(false)) settle(*child, rect);
  };
  if (!root.IsActiveInHierarchy()) return;
  for (LayoutGroup* g : root.GetComponents<LayoutGroup>()) {
    if (g->enabled()) g->SetLayout();
  }
  // Read after the root's own groups have run.
  const UiRect rect = rt ? GetRect(*rt) : UiRect{};
  for (Object* child : root.Children(false)) settle(*child, rect);
}

}  // namespace engine
