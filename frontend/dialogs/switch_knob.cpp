/*
 * Pins the knob to one edge of its track through anchor and pivot together.
 */
#include "frontend/dialogs/switch_knob.h"

#include "engine/core/transform.h"

void SwitchKnob::Follow() {
  engine::Toggle* t = toggle.Get();
  engine::Object* k = knob.Get();
  engine::RectTransform* rect = k ? k->rectTransform() : nullptr;
  if (t == nullptr || rect == nullptr) return;
  const bool right = t->isOn() == rightWhenToggleOn;
  const float side = right ? 1.0f : 0.0f;
  // Exact comparison works because `side` is 0 or 1; an unchanged knob is not written again.
  if (rect->anchorMin().x == side && rect->pivot().x == side) return;
  rect->SetAnchors({side, 0.5f}, {side, 0.5f});
  rect->SetPivot({side, 0.5f});
  rect->SetAnchoredPosition({right ? -8.0f : 8.0f, 0});
}
