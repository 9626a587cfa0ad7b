/*
 * Reports a pointer event as handled exactly when the callback for its kind is set, tested afresh
 * on each call, so setting or clearing a callback counts from the next query.
 */
#include "engine/input/pointer_listener.h"

namespace engine {

bool PointerListener::HandlesPointerEvent(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Down: return static_cast<bool>(onPointerDown);
    case PointerEventKind::Up: return static_cast<bool>(onPointerUp);
    case PointerEventKind::Click: return static_cast<bool>(onPointerClick);
    case PointerEventKind::Enter: return static_cast<bool>(onPointerEnter);
    case PointerEventKind::Exit: return static_cast<bool>(onPointerExit);
    case PointerEventKind::BeginDrag: return static_cast<bool>(onBeginDrag);
    case PointerEventKind::Drag: return static_cast<bool>(onDrag);
    case PointerEventKind::EndDrag: return static_cast<bool>(onEndDrag);
    case PointerEventKind::Drop: return static_cast<bool>(onDrop);
  }
  // Reached only by a value outside the enumerators above.
  return false;
}

}  // namespace engine
