/*
 * Keeps the on/off state of toggles and makes a group behave as a one-of-many choice. Clicks and
 * code setters meet in Set, which updates the value, then the mark, then the group, and emits its
 * own signal last. A toggle registers with its group only while active, and the group switches the
 * others off in NotifyToggleOn.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetOnWithoutNotify(bool value) { Set(value, false); }

// The last-on rule holds for the setters as well as for clicks, but not for an inactive toggle.
// With A on and B being turned on, A emits false before B emits true.
void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group();
  // The last toggle on in a group that does not allow switching off stays on.
  if (!value && g != nullptr && !g->allowAllOff && IsActiveAndEnabled() &&
      g->ActiveToggles().size() == 1 && g->ActiveToggles().front() == this) {
    return;
  }
  isOn_ = value;
  UpdateGraphic();
  if (value && g != nullptr && IsActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Emit(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = g ? g->HandleAs<ToggleGroup>() : Handle<ToggleGroup>();
  if (g == nullptr) return;
  // An inactive toggle only stores the group here; OnEnable registers it later.
  if (IsActiveAndEnabled()) g->Register(*this);
  if (isOn_ && IsActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEvent& e) {
  if (e.button != MouseButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group()) {
    g->Register(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // group_ is kept, so enabling the toggle again rejoins the same group.
  if (ToggleGroup* g = group()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group()) g->Unregister(*this);
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& t : toggles_) {
    if (t && t->isOn()) on.push_back(t.Get());
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const Handle<Toggle>& t : toggles_) {
    if (t && t->isOn()) return t.Get();
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allow = allowAllOff;
  // Set would otherwise refuse to turn off the last toggle on.
  allowAllOff = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
  allowAllOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  for (Toggle* t : ActiveToggles()) {
    if (t == &toggle) continue;
    // Written directly, not through Set, so neither the last-on rule nor another pass over the
    // group applies.
    t->isOn_ = false;
    t->UpdateGraphic();
    if (sendCallback) t->onValueChanged.Emit(false);
  }
}

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
  // A repeated registration keeps the first entry, so the order that GetFirstActiveToggle searches
  // does not change.
  for (const Handle<Toggle>& t : toggles_) {
    if (t.Get() == &toggle) return;
  }
  toggles_.push_back(toggle.HandleAs<Toggle>());
}

void ToggleGroup::Unregister(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

}  // namespace engine
