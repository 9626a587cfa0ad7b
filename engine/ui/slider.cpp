/*
 * Keeps a value inside a range and shows it through the anchors of a fill and a handle. Setters
 * and pointer input both end in Set, which clamps, rounds, stores, redraws and then notifies.
 * Pointer input first becomes a fraction along the slider's rectangle, in the chosen direction.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_layout.h"

namespace engine {

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Needed even when Set finds the value unchanged: with value 5, raising the maximum from 10 to
  // 20 moves the fraction from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  // The range may be given backwards, but std::clamp needs its lower bound first.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  // Setting the same value again does not notify, so a listener that writes the value back does
  // not loop.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Emit(value_);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo{0, 0};
    Vector2 hi{1, 1};
    // Only the edge at the value moves. At t = 0.25 the fill spans 0..0.25 from left to right, and
    // 0.75..1 from right to left.
    if (horizontal) {
      (reversed ? lo.x : hi.x) = reversed ? 1 - t : t;
    } else {
      (reversed ? lo.y : hi.y) = reversed ? 1 - t : t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = reversed ? 1 - t : t;
    if (horizontal) {
      handle->SetAnchors({at, 0}, {at, 1});
    } else {
      handle->SetAnchors({0, at}, {1, at});
    }
  }
}

void Slider::SetFromPointer(const PointerEvent& e) {
  RectTransform* rt = object().rectTransform();
  if (rt == nullptr) return;
  const std::optional<Vector2> local = ScreenToLocalPoint(*rt, e.position);
  if (!local) return;
  const UiRect r = GetRect(*rt);
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // r.x is the left edge relative to the pivot: with r.x = -100 and a width of 200, a local x of
  // 50 gives 0.75. Points beyond the ends are clamped in SetNormalizedValue.
  float t = horizontal ? (r.width > 0 ? (local->x - r.x) / r.width : 0)
                       : (r.height > 0 ? (local->y - r.y) / r.height : 0);
  if (reversed) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (e.button == MouseButton::Left && IsInteractable()) SetFromPointer(e);
}

// Nothing to prepare: the press has already set the value, and each drag event sets it from the
// pointer's position alone.
void Slider::OnBeginDrag(PointerEvent&) {}

void Slider::OnDrag(PointerEvent& e) {
  if (e.button == MouseButton::Left && IsInteractable()) SetFromPointer(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Set skips the redraw for an unchanged value, so the initial value is shown from here.
  UpdateVisuals();
}

}  // namespace engine
