// A scroll rect: a content rectangle that the player drags inside a viewport, per axis, with
// an elastic or clamped edge and inertia, and a normalised position that code reads and sets.
//
// Normalised position: 0 shows the content's left (bottom) edge at the viewport's left
// (bottom) edge, 1 its right (top) edge at the viewport's right (top) edge. A content no
// larger than the viewport along an axis reads 0 on that axis and cannot be scrolled on it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect_math.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<RectTransform> content;
  // The visible area; this object's rectangle when unset.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // How fast an elastic content returns inside its bounds (seconds, roughly).
  float elasticity = 0.1f;
  bool inertia = true;
  // The fraction of the velocity kept after one second.
  float decelerationRate = 0.135f;

  // Called with the normalised position whenever the content moves.
  Signal<Vector2> onValueChanged{"ScrollRect.onValueChanged"};
  // Called when the player starts and stops dragging (besides the drag handler interface).
  Signal<> onBeginDrag{"ScrollRect.onBeginDrag"};
  Signal<> onEndDrag{"ScrollRect.onEndDrag"};

  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  // Canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }

  void OnPointerDown(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // The content's and the viewport's rectangles in the viewport's local space.
  bool Bounds(UiRect& view, UiRect& contentRect) const;
  // How far the content lies outside the viewport (zero when inside), after moving by delta.
  Vector2 Offset(Vector2 delta) const;
  void MoveContent(Vector2 delta);
  void SetNormalized(int axis, float value);
  float Normalized(int axis) const;
  bool PointerInViewport(const PointerEvent& e, Vector2& local) const;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevContentPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
