/*
 * Turns pointer events and interactability into one state, and that state into a tint on a
 * graphic. The handlers record pressed_ and hovered_ and then call ApplyTransition, which derives
 * the state afresh and sets the matching colour. Repeating that in every late update picks up
 * changes that arrive without an event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // Otherwise a widget switched off during a press would come back as pressed.
  if (!value) pressed_ = false;
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroupStateOf(object()).interactable;
}

Selectable::State Selectable::currentState() const {
  // The order is the priority: disabled hides a press, and a press hides the hover.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyTransition() {
  if (transition != Transition::ColorTint) return;
  Graphic* target = targetGraphic.Get();
  // Only a handle without a token falls back to this object's graphic.
  if (target == nullptr && !targetGraphic.Token()) target = GetComponent<Graphic>();
  if (target == nullptr) return;
  Color tint = colors.normalColor;
  switch (currentState()) {
    case State::Normal: tint = colors.normalColor; break;
    case State::Highlighted: tint = colors.highlightedColor; break;
    case State::Pressed: tint = colors.pressedColor; break;
    case State::Disabled: tint = colors.disabledColor; break;
  }
  const float k = colors.colorMultiplier;
  // The multiplier scales alpha as well as the colour channels.
  target->SetTint({tint.r * k, tint.g * k, tint.b * k, tint.a * k});
}

void Selectable::OnPointerDown(PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  // A press that began while not interactable does not count if the widget becomes interactable
  // before release.
  pressed_ = IsInteractable();
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEvent& e) {
  if (e.button != MouseButton::Left) return;
  pressed_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEvent&) {
  hovered_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  ApplyTransition();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  ApplyTransition();
}

void Selectable::OnLateUpdate() { ApplyTransition(); }

}  // namespace engine
