/*
 * Maps each page to a normalised scroll position on waking, then moves the scroll view between
 * those positions. A drag suspends the glide; its release picks a page from position and speed and
 * sets the target that OnUpdate approaches frame by frame. Jumps and glides requested by the owner
 * share the same target and page index, and page changes are reported through SetCurrentPage.
 */
#include "app/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "app/base/debug_log.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/ui/rect_layout.h"

void PageView::OnWake() {
  engine::ScrollRect* scroll = object().GetComponent<engine::ScrollRect>();
  rect = scroll ? engine::Handle<engine::ScrollRect>(scroll, scroll->lifeToken())
                : engine::Handle<engine::ScrollRect>();
  posList.clear();
  engine::RectTransform* own = object().rectTransform();
  engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (own && content) {
    // Sizes and page count are read once, so the pages must be in place and laid out before this
    // runs.
    float w = engine::GetRect(*own).width;
    float c = engine::GetRect(*content).width;
    int n = content->object().childCount();
    posList.push_back(0);
    for (int i = 1; i <= n - 2; ++i) {
      // Pages narrower than the view leave nothing to scroll; fall back to even spacing.
      posList.push_back(c > w ? w * static_cast<float>(i) / (c - w)
                              : static_cast<float>(i) / static_cast<float>(n - 1));
    }
    posList.push_back(1);
  }
  // Set directly, so the starting page is not announced to the owner.
  currentPageIndex = 0;
  if (scroll) {
    beginToken_ = scroll->onBeginDrag.Add([this] { OnBeginDrag(); });
    endToken_ = scroll->onEndDrag.Add([this] { OnEndDrag(); });
  }
}

void PageView::OnDestroy() {
  if (engine::ScrollRect* scroll = rect.Get()) {
    if (beginToken_) scroll->onBeginDrag.Remove(*beginToken_);
    if (endToken_) scroll->onEndDrag.Remove(*endToken_);
  }
}

bool PageView::InRange(int index) const {
  // Stepping past either end from pageToNext or pageToPrev is refused here, so the pager does not
  // wrap round.
  if (index >= 0 && index < static_cast<int>(posList.size())) return true;
  DebugLog::LogWarning("页码不存在");
  return false;
}

void PageView::pageTo(int index) {
  if (!InRange(index)) return;
  if (engine::ScrollRect* scroll = rect.Get()) {
    scroll->SetHorizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
  }
  // Updating the target as well keeps a glide still in progress from pulling the view back to its
  // old page.
  targethorizontal = posList[static_cast<size_t>(index)];
  SetCurrentPage(index);
}

void PageView::smoothPageTo(int index) {
  if (!InRange(index)) return;
  targethorizontal = posList[static_cast<size_t>(index)];
  startTime = 0;
  stopMove = false;
  SetCurrentPage(index);
}

// Records and reports the page without scrolling or checking the range. The index is stored before
// the callback, so a handler that sets the same page again does not recurse.
void PageView::SetCurrentPage(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag() {
  engine::ScrollRect* scroll = rect.Get();
  if (!scroll) return;
  // Holds OnUpdate back, so a running glide does not pull against the finger.
  isDrag = true;
  startDragHorizontal = scroll->horizontalNormalizedPosition();
  dragStartTime = engine::Time::realTimeSinceStart();
}

int PageView::NearestPage(float position) const {
  int best = 0;
  for (int i = 1; i < static_cast<int>(posList.size()); ++i) {
    if (std::fabs(posList[static_cast<size_t>(i)] - position) <
        std::fabs(posList[static_cast<size_t>(best)] - position)) {
      best = i;
    }
  }
  return best;
}

void PageView::OnEndDrag() {
  engine::ScrollRect* scroll = rect.Get();
  // NearestPage gives 0 even for an empty list, and that index would then be read out of range
  // below.
  if (!scroll || posList.empty()) return;
  float position = scroll->horizontalNormalizedPosition();
  float offset = position - startDragHorizontal;
  float duration = engine::Time::realTimeSinceStart() - dragStartTime;
  // A drag that took no measurable time has no speed to add; the release point decides.
  float projected = duration > 0 ? position + offset * std::fabs(sensitivity * offset / duration) : position;
  projected = std::clamp(projected, 0.0f, 1.0f);
  int index = NearestPage(projected);
  SetCurrentPage(index);
  targethorizontal = posList[static_cast<size_t>(index)];
  isDrag = false;
  startTime = 0;
  stopMove = false;
  // The glide takes over from the scroll view's own coasting.
  scroll->StopMovement();
}

void PageView::OnUpdate() {
  if (isDrag || stopMove) return;
  engine::ScrollRect* scroll = rect.Get();
  if (!scroll) return;
  startTime += engine::Time::frameDelta();
  // Each frame covers the fraction t of the distance still left, and t grows with time; at
  // smooting 4 it reaches 1 after 0.25 seconds, landing exactly on the target.
  float t = std::min(startTime * smooting, 1.0f);
  float current = scroll->horizontalNormalizedPosition();
  scroll->SetHorizontalNormalizedPosition(current + (targethorizontal - current) * t);
  if (t >= 1) stopMove = true;
}
