/*
 * Moves a content rectangle under a viewport by changing its anchored position. A drag records
 * where the pointer and the content started, and each drag event recomputes the content's place
 * from those two points. OnLateUpdate does the rest: it measures the speed during a drag, springs,
 * clamps or coasts the content after it, and reports changes of position. Distances are measured
 * in the viewport's local space and added to the anchored position unchanged, so the content's
 * parent is expected to share the viewport's scale and orientation.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_layout.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

float MinOf(const UiRect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float MaxOf(const UiRect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float SizeOf(const UiRect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Past the edge, a dragged content follows the finger less and less: a rubber band.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but never passes it. With a view of 400, an overshoot of 100
  // gives (1 - 1 / 1.1375) * 400, about 48.
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

// Takes the content's corners to the screen and back through the inverse of the viewport's map, so
// a scaled or rotated content yields its axis-aligned box. On false the outputs must not be used:
// `contentRect` has not been written.
bool ScrollRect::Bounds(UiRect& view, UiRect& contentRect) const {
  RectTransform* c = content.Get();
  RectTransform* v = viewport.Get() ? viewport.Get() : object().rectTransform();
  if (c == nullptr || v == nullptr) return false;
  view = GetRect(*v);
  Affine2 inverse;
  if (!LocalToScreen(*v).Inverse(inverse)) return false;
  const std::array<Vector2, 4> corners = GetScreenCorners(*c);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector2& s : corners) {
    const Vector2 p = inverse.Apply(s);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  contentRect = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// The result is the correction to add, so its sign points back inside. With a view of 0..100 and a
// content of 0..300, a delta of 20 gives -20, and a delta of -220 leaves the right edge at 80 and
// gives 20.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  UiRect view, c;
  if (movementType == MovementType::Unrestricted || !Bounds(view, c)) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float lo = MinOf(c, axis) + At(delta, axis);
    const float hi = MaxOf(c, axis) + At(delta, axis);
    if (SizeOf(c, axis) <= SizeOf(view, axis)) {
      // A content smaller than the view rests at its start: the left, or the top.
      At(offset, axis) = axis == 0 ? MinOf(view, 0) - lo : MaxOf(view, 1) - hi;
    } else if (lo > MinOf(view, axis)) {
      At(offset, axis) = MinOf(view, axis) - lo;
    } else if (hi < MaxOf(view, axis)) {
      At(offset, axis) = MaxOf(view, axis) - hi;
    }
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content.Get();
  if (c == nullptr || (delta.x == 0 && delta.y == 0)) return;
  c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

float ScrollRect::Normalized(int axis) const {
  UiRect view, c;
  if (!Bounds(view, c)) return 0;
  const float hidden = SizeOf(c, axis) - SizeOf(view, axis);
  if (hidden <= 0) return 0;
  // With a view of 0..100 and a content of -50..250, 200 units are hidden and 50 of them lie
  // before the view, which reads 0.25.
  return (MinOf(view, axis) - MinOf(c, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  UiRect view, c;
  if (!Bounds(view, c)) return;
  const float hidden = SizeOf(c, axis) - SizeOf(view, axis);
  if (hidden <= 0) return;
  // The inverse of Normalized: in a view starting at 0 with 200 units hidden, 0.5 wants the
  // content's minimum at -100. The value is not clamped, so one outside 0..1 puts the content past
  // the edge.
  const float wantMin = MinOf(view, axis) - value * hidden;
  Vector2 delta;
  At(delta, axis) = wantMin - MinOf(c, axis);
  MoveContent(delta);
}

Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
  // Stops any coasting, which would carry the content away from the position just set. The setters
  // for a single axis leave the velocity alone.
  velocity_ = {0, 0};
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

// True means that the point could be converted, not that it lies inside the viewport, so a drag
// goes on when the pointer leaves the view.
bool ScrollRect::PointerInViewport(const PointerEvent& e, Vector2& local) const {
  RectTransform* v = viewport.Get() ? viewport.Get() : object().rectTransform();
  if (v == nullptr) return false;
  const std::optional<Vector2> p = ScreenToLocalPoint(*v, e.position);
  if (!p) return false;
  local = *p;
  return true;
}

void ScrollRect::OnPointerDown(PointerEvent& e) {
  if (e.button == MouseButton::Left) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  if (e.button != MouseButton::Left || !IsActiveAndEnabled() || !content) return;
  // From where the finger went down, so the content stays under the finger although the
  // drag only begins past the drag threshold.
  PointerEvent start = e;
  start.position = e.pressPosition;
  if (!PointerInViewport(start, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
  velocity_ = {0, 0};
  // Emitted once the drag state is complete, so a listener already sees isDragging() as true.
  onBeginDrag.Emit();
}

void ScrollRect::OnDrag(PointerEvent& e) {
  if (!dragging_ || e.button != MouseButton::Left || !content) return;
  Vector2 local;
  if (!PointerInViewport(e, local)) return;
  // Measured from the start of the drag rather than added up per event, so the rubber band's
  // shortening does not accumulate and dragging back retraces the same path.
  const Vector2 pointerDelta = local - pointerStart_;
  Vector2 target = contentStart_ + pointerDelta;
  const Vector2 current = content->anchoredPosition();
  if (!horizontal) target.x = current.x;
  if (!vertical) target.y = current.y;
  // Where the content would stand, and how far that is outside the view.
  Vector2 offset = Offset(target - current);
  // If Bounds fails here, it has failed inside Offset too, which then returned zero, and the loop
  // skips both axes.
  UiRect view, c;
  Bounds(view, c);
  for (int axis = 0; axis < 2; ++axis) {
    const float o = At(offset, axis);
    if (o == 0) continue;
    if (movementType == MovementType::Elastic) {
      // Takes back the whole overshoot and then allows the rubber band's share: for o = -100 in a
      // view of 400 the target moves by about -52, leaving the content some 48 past the edge.
      At(target, axis) += o - RubberDelta(o, SizeOf(view, axis));
    } else if (movementType == MovementType::Clamped) {
      At(target, axis) += o;
    }
  }
  MoveContent(target - current);
}

// The velocity is kept, so OnLateUpdate can let the content coast on.
void ScrollRect::OnEndDrag(PointerEvent& e) {
  if (!dragging_ || e.button != MouseButton::Left) return;
  dragging_ = false;
  onEndDrag.Emit();
}

void ScrollRect::OnLateUpdate() {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  const float dt = Time::unscaledFrameDelta();
  const Vector2 position = c->anchoredPosition();
  if (!dragging_ && dt > 0) {
    const Vector2 offset = Offset({0, 0});
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
      const float o = At(offset, axis);
      float& v = At(velocity_, axis);
      if (movementType == MovementType::Elastic && o != 0) {
        // Springs back inside in about `elasticity` seconds.
        const float k = 1 - std::exp(-dt * 4 / std::max(elasticity, 0.001f));
        // With elasticity 0.1 and dt 0.02, k is 1 - e^-0.8, about 0.55, so 100 units outside
        // become 45. The last half unit is taken in one step, or the content would only creep
        // towards the edge.
        At(move, axis) = std::abs(o) < 0.5f ? o : o * k;
        v = 0;
      } else if (movementType == MovementType::Clamped && o != 0) {
        At(move, axis) = o;
        v = 0;
      } else if (inertia && v != 0) {
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 falls to about 367 after half a second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        At(move, axis) = v * dt;
      } else {
        v = 0;
      }
    }
    MoveContent(move);
  } else if (dragging_ && inertia && dt > 0 && hasPrev_) {
    const Vector2 now = (position - prevContentPosition_) / dt;
    // Blends in a tenth of the new speed per 0.01 s, so one jerky frame does not decide the fling,
    // and holding the finger still before release lets the speed die away.
    velocity_ = Vector2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
  }
  const Vector2 after = c->anchoredPosition();
  // Compares positions instead of tracking moves, so changes made by code are reported too. The
  // first pass only records the position.
  if (!hasPrev_ || !(after == prevContentPosition_)) {
    const bool first = !hasPrev_;
    prevContentPosition_ = after;
    hasPrev_ = true;
    if (!first) onValueChanged.Emit(normalizedPosition());
  }
}

// Clearing `dragging_` makes further events of an interrupted drag be ignored until a new one
// begins.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

}  // namespace engine
