// A component that forwards pointer events to callbacks, so that templates and views can
// bind handlers without writing a component class. Only the kinds with a callback set are
// handled; the others go on to the ancestors.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

namespace engine {

class PointerListener : public Component,
                        public PointerEventFilter,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler,
                        public DropHandler {
 public:
  using Callback = std::function<void(PointerEvent&)>;
  Callback onPointerDown;
  Callback onPointerUp;
  Callback onPointerClick;
  Callback onPointerEnter;
  Callback onPointerExit;
  Callback onBeginDrag;
  Callback onDrag;
  Callback onEndDrag;
  Callback onDrop;

  bool HandlesPointerEvent(PointerEventKind kind) const override;
  void OnPointerDown(PointerEvent& e) override { Call(onPointerDown, e); }
  void OnPointerUp(PointerEvent& e) override { Call(onPointerUp, e); }
  void OnPointerClick(PointerEvent& e) override { Call(onPointerClick, e); }
  void OnPointerEnter(PointerEvent& e) override { Call(onPointerEnter, e); }
  void OnPointerExit(PointerEvent& e) override { Call(onPointerExit, e); }
  void OnBeginDrag(PointerEvent& e) override { Call(onBeginDrag, e); }
  void OnDrag(PointerEvent& e) override { Call(onDrag, e); }
  void OnEndDrag(PointerEvent& e) override { Call(onEndDrag, e); }
  void OnDrop(PointerEvent& e) override { Call(onDrop, e); }

 private:
  static void Call(const Callback& callback, PointerEvent& e) {
    if (callback) callback(e);
  }
};

}  // namespace engine
