// GridScroller: a long list of equal cells in a scroll view, made of only as many cell
// objects as fit in the view plus two spare lines. As the list scrolls, cells that leave the
// window of visible indices move to the indices that enter it and the owner refills them.
//
// The owner gives the item count and a fill callback; cell size and spacing come from the
// grid layout on the content (switched off once read), the direction from `_moveType`.
// The content is expected anchored at its top-left corner (pivot (0, 1)).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/scroll_rect.h"

enum class MoveType { Horizontal = 0, Vertical = 1 };

class GridScroller : public engine::Component {
 public:
  using ItemChanged = std::function<void(engine::RectTransform& trans, int index)>;

  engine::Template _itemPrefab;
  engine::Handle<engine::GridLayoutGroup> _grid;
  MoveType _moveType = MoveType::Vertical;

  // Builds the list: `itemCount` items, scrolled to `normalizedPosition` (the start of the
  // list, (0, 1), when none is given). Calling it again rebuilds with the new count.
  void Init(ItemChanged onChange, int itemCount,
            std::optional<engine::Vector2> normalizedPosition = std::nullopt);
  // Asks the owner to fill every cell of the window again.
  void RefreshCurrent();
  // The scroll view's value-changed listener (added by Init).
  void OnValueChanged(engine::Vector2 normalizedPosition);

  engine::Vector2 ItemSize() const { return _cellSize + _spacing; }
  engine::Vector2 ItemPosition(int index) const;

  // Read-only views for owners and tests.
  const std::set<int>& visibleIndices() const { return _transIndexSet; }
  const std::map<int, engine::Handle<engine::RectTransform>>& cells() const { return _transDict; }
  int transCount() const { return _transCount; }
  int columns() const { return _col; }
  int rows() const { return _row; }

  void OnDestroy() override;

 private:
  void ShowFrom(int first);

  engine::Handle<engine::ScrollRect> _scroller;
  std::set<int> _transIndexSet;
  std::set<int> _showIndexSet;
  std::map<int, engine::Handle<engine::RectTransform>> _transDict;
  ItemChanged _onChange;
  int _itemCount = 0;
  int _transCount = 0;
  int _col = 0;
  int _row = 0;
  engine::UiRect _scrollerRect;
  engine::Vector2 _cellSize;
  engine::Vector2 _spacing;
  std::optional<engine::SignalToken> _listener;
};
