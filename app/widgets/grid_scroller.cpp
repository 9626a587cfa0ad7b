/*
 * Shows a long list through a limited pool of cells that are moved and refilled as the content
 * scrolls. Init measures the view, makes the pool and subscribes to the scroll view; each scroll
 * change then goes through OnValueChanged, which works out the first visible index, to ShowFrom,
 * which reassigns cells. The map from index to cell can hold more indices than the visible set,
 * because cells left over at an end of the list stay in it until needed.
 */
#include "app/widgets/grid_scroller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/base/transform_util.h"
#include "engine/core/object.h"
#include "engine/ui/rect_layout.h"

namespace {

// How many whole items of `item` (with their spacing) fit in `length`; at least one, so that
// a view smaller than one item still shows one line instead of dividing by zero later.
int FitCount(float length, float spacing, float item) {
  // Written as a negation so that a NaN size is caught as well as zero and negative ones.
  if (!(item > 0)) return 1;
  // The item size includes one spacing, but the last item needs none after it, so one is added to
  // the length: 390 long, spacing 10 and item 100 give 400 / 100 = 4, not 3.
  return std::max(1, static_cast<int>((length + spacing) / item));
}

// Counts lines including a partly filled one: 10 items in 3 columns give 12 / 3 = 4. The divisor
// must be positive.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridScroller::Init(ItemChanged onChange, int itemCount,
                        std::optional<engine::Vector2> normalizedPosition) {
  _onChange = std::move(onChange);
  _itemCount = std::max(0, itemCount);
  _transIndexSet.clear();
  _transDict.clear();
  _showIndexSet.clear();

  engine::ScrollRect* scroller = object().GetComponent<engine::ScrollRect>();
  _scroller = scroller ? engine::Handle<engine::ScrollRect>(scroller, scroller->lifeToken())
                       : engine::Handle<engine::ScrollRect>();
  engine::GridLayoutGroup* grid = _grid.Get();
  engine::RectTransform* content = scroller ? scroller->content.Get() : nullptr;
  engine::RectTransform* own = object().rectTransform();
  if (!scroller || !content || !grid || !own) {
    DebugLog::LogErrorWithContext("GridScroller.Init: needs a scroll view with a content and a grid layout",
                                  &object());
    return;
  }
  // Cells of an earlier Init are destroyed here; their map entries were cleared above.
  TransformUtil::DestroyChildren(*content);

  _scrollerRect = engine::GetRect(*own);
  scroller->vertical = _moveType == MoveType::Vertical;
  scroller->horizontal = _moveType == MoveType::Horizontal;

  _cellSize = grid->cellSize;
  _spacing = grid->spacing;
  // An enabled layout group would arrange the cells by child order and undo the positions that
  // ItemPosition gives them.
  grid->SetEnabled(false);

  engine::Vector2 item = ItemSize();
  _col = FitCount(_scrollerRect.width, _spacing.x, item.x);
  _row = FitCount(_scrollerRect.height, _spacing.y, item.y);
  // The spare lines go along the scroll direction, so partly visible lines at both edges have
  // cells.
  if (_moveType == MoveType::Vertical) {
    _row += 2;
  } else {
    _col += 2;
  }
  _transCount = std::min(_itemCount, _row * _col);

  for (int i = 0; i < _transCount; ++i) {
    engine::Object* cell = TransformUtil::InstantiateUnder(*content, _itemPrefab, std::to_string(i));
    engine::RectTransform* rt = cell ? cell->rectTransform() : nullptr;
    if (!rt) {
      DebugLog::LogErrorWithContext("GridScroller.Init: the cell template makes no UI object", &object());
      _transCount = i;
      break;
    }
    // Anchor and pivot at the top-left corner make ItemPosition's offsets count from the content's
    // corner, with negative y going down.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(_cellSize);
    rt->SetAnchoredPosition(ItemPosition(i));
    if (_onChange) _onChange(*rt, i);
    _transIndexSet.insert(i);
    _transDict[i] = engine::Handle<engine::RectTransform>(rt, rt->lifeToken());
  }

  if (_moveType == MoveType::Vertical) {
    engine::SetSizeKeepingAnchors(*content, engine::RectAxis::Vertical,
                                      item.y * static_cast<float>(CeilDiv(_itemCount, _col)));
  } else {
    engine::SetSizeKeepingAnchors(*content, engine::RectAxis::Horizontal,
                                      item.x * static_cast<float>(CeilDiv(_itemCount, _row)));
  }

  // Without this removal, calling Init again would leave two listeners handling every scroll
  // change.
  if (_listener) scroller->onValueChanged.Remove(*_listener);
  _listener = scroller->onValueChanged.Add([this](engine::Vector2 p) { OnValueChanged(p); });
  // Comes last because a normalised position is relative to the content size set above, and the
  // listener is already in place for the change.
  scroller->SetNormalizedPosition(normalizedPosition.value_or(engine::Vector2{0, 1}));
}

// Vertical lists fill row by row, horizontal ones column by column. With 3 per line and 100 by 100
// items, index 7 lies at (100, -200) in a vertical list and at (200, -100) in a horizontal one.
// The lower limit of 1 prevents division by zero before Init.
engine::Vector2 GridScroller::ItemPosition(int index) const {
  engine::Vector2 item = ItemSize();
  if (_moveType == MoveType::Vertical) {
    int col = std::max(1, _col);
    return {item.x * static_cast<float>(index % col), -item.y * static_cast<float>(index / col)};
  }
  int row = std::max(1, _row);
  return {item.x * static_cast<float>(index / row), -item.y * static_cast<float>(index % row)};
}

void GridScroller::RefreshCurrent() {
  if (!_onChange) return;
  // The callback must not call Init, which would clear the set being walked here.
  for (int index : _transIndexSet) {
    auto it = _transDict.find(index);
    if (it == _transDict.end()) continue;
    if (engine::RectTransform* rt = it->second.Get()) _onChange(*rt, index);
  }
}

void GridScroller::OnValueChanged(engine::Vector2 /*normalizedPosition*/) {
  // Every item already has its own cell, so scrolling needs no reassignment.
  if (_itemCount == _transCount) return;
  engine::ScrollRect* scroller = _scroller.Get();
  engine::RectTransform* content = scroller ? scroller->content.Get() : nullptr;
  if (!content) return;
  engine::Vector2 item = ItemSize();
  engine::Vector2 position = content->anchoredPosition();
  int first = 0;
  if (_moveType == MoveType::Vertical) {
    // Scrolling down raises the content's y: at 250 with 100-high items and 3 columns, two whole
    // rows have passed and the first index is 6. Truncating towards zero keeps it at 0 while the
    // content is pulled less than one row past the start.
    if (item.y > 0) first = _col * static_cast<int>(std::trunc(position.y / item.y));
  } else {
    // Scrolling right moves the content to negative x, hence the changed sign.
    if (item.x > 0) first = _row * static_cast<int>(std::trunc(-position.x / item.x));
  }
  ShowFrom(first);
}

// Moves the window to start at the given index, which may be negative or near the end; indices
// outside the list are dropped. With 15 cells, going from first 0 to first 3 gives the cells of 0,
// 1 and 2 to 15, 16 and 17.
void GridScroller::ShowFrom(int first) {
  _showIndexSet.clear();
  for (int i = 0; i < _transCount; ++i) {
    int index = first + i;
    if (index >= 0 && index < _itemCount) _showIndexSet.insert(index);
  }
  // Scroll changes within one line give the same window and stop here.
  if (_showIndexSet == _transIndexSet) return;

  std::vector<int> entering;
  for (int index : _showIndexSet) {
    if (!_transIndexSet.contains(index)) entering.push_back(index);
  }
  // Every cell outside the new window may be reused, not only those of the last window: a
  // window that shrank at an end of the list leaves cells behind, and they must be found
  // again when the window grows, or indices of the window would go without a cell.
  std::vector<int> leaving;
  for (const auto& [index, cell] : _transDict) {
    if (!_showIndexSet.contains(index)) leaving.push_back(index);
  }

  size_t next = 0;
  for (int index : entering) {
    if (_transDict.contains(index)) continue;  // its cell stayed in place: nothing to do
    // Cells run out only if some were destroyed, since the window is never larger than the pool
    // made by Init.
    if (next == leaving.size()) break;
    int from = leaving[next++];
    engine::Handle<engine::RectTransform> cell = _transDict[from];
    // The old entry goes before the handle is tested, so a destroyed cell is not offered again.
    _transDict.erase(from);
    engine::RectTransform* rt = cell.Get();
    if (!rt) continue;
    rt->SetAnchoredPosition(ItemPosition(index));
    _transDict[index] = cell;
    if (_onChange) _onChange(*rt, index);
  }
  std::swap(_transIndexSet, _showIndexSet);
  _showIndexSet.clear();
}

void GridScroller::OnDestroy() {
  // The listener captures this object, so it must not stay on a scroll view that outlives it.
  if (engine::ScrollRect* scroller = _scroller.Get(); scroller && _listener) {
    scroller->onValueChanged.Remove(*_listener);
  }
}
