// What the event system tells UI components about a pointer (a finger, or the mouse as one
// finger), and the handler interfaces through which it tells them.
//
// An event goes to the first object, from the one under the pointer up through its ancestors,
// that has a component handling that kind of event; every handling component on that object
// gets it, in component order. Pointer semantics:
//   down        to the pressed object, when a finger touches it
//   up          to the pressed object, wherever the finger is lifted
//   click       to the pressed object, when the finger is lifted over it and no drag of
//               another object took the press over
//   enter/exit  to each object the pointer comes onto or leaves, including while pressed and
//               for every object crossed during a drag (ancestors included)
//   begin drag  to the drag target once the finger moved past the drag threshold
//   drag        to the drag target every frame the finger moves while dragging
//   end drag    to the drag target when the finger is lifted
//   drop        to the object under the finger when a drag ends there
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class Object;

struct PointerEvent {
  int pointerId = 0;
  MouseButton button = MouseButton::Left;
  Vector2 position;       // screen pixels, y up
  Vector2 delta;          // movement since the previous frame
  Vector2 pressPosition;  // where the finger went down
  // The object under the pointer now, the object that took the press, the object first hit
  // by the press (before looking up the ancestors), the drag target, and the objects the
  // pointer is over (the hit object and its ancestors that handle enter/exit).
  Handle<Object> pointerCurrentRaycast;
  Handle<Object> pointerEnter;
  Handle<Object> pointerPress;
  Handle<Object> rawPointerPress;
  Handle<Object> pointerDrag;
  std::vector<Handle<Object>> hovered;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  double clickTime = 0;  // real time of the last click
  // A handler sets this to stop an event going further (drag bubbling is not done here).
  bool used = false;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Drop };

// A component that implements several handler interfaces but handles only some kinds at a
// time (a listener whose callbacks are set or not) says so here, so that events it does not
// handle go on to an ancestor, as they would if it did not implement the interface at all.
class PointerEventFilter {
 public:
  virtual ~PointerEventFilter() = default;
  virtual bool HandlesPointerEvent(PointerEventKind kind) const = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEvent& event) = 0;
};

}  // namespace engine
