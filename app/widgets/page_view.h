// PageView: turns a horizontal scroll view whose content holds equal-width pages into a swipe
// pager. A released swipe glides to the nearest page, a quick swipe reaching further than a
// slow drag of the same length; the owner can jump or glide to a page and is told when the
// current page changes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/scroll_rect.h"

class PageView : public engine::Component {
 public:
  float smooting = 4;
  float sensitivity = 3;
  std::function<void(int)> OnPageChanged;

  void pageTo(int index);
  void smoothPageTo(int index);
  void pageToNext() { pageTo(currentPageIndex + 1); }
  void pageToPrev() { pageTo(currentPageIndex - 1); }
  void SetCurrentPage(int index);

  // The drag of the scroll view began or ended (the scroll view's drag signals call these).
  void OnBeginDrag();
  void OnEndDrag();
  // The page whose position is nearest to `position`; the lower index on a tie.
  int NearestPage(float position) const;

  int CurrentPageIndex() const { return currentPageIndex; }
  const std::vector<float>& PagePositions() const { return posList; }
  bool IsGliding() const { return !stopMove; }
  float TargetPosition() const { return targethorizontal; }

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool InRange(int index) const;

  engine::Handle<engine::ScrollRect> rect;
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  bool stopMove = true;
  float startTime = 0;
  float startDragHorizontal = 0;
  float dragStartTime = 0;
  std::optional<engine::SignalToken> beginToken_;
  std::optional<engine::SignalToken> endToken_;
};
