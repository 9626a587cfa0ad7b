/*
 * Sends left clicks and presses from code through one gate before listeners run.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Emit();
}

}  // namespace engine
