// Toggles and toggle groups. Setting `isOn` from code fires value-changed when the value
// changes; SetOnWithoutNotify changes it silently. In a group, turning one toggle on turns
// the others off (each of them notifies), and unless the group allows it the last one on
// cannot be turned off by a click.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Signal<bool> onValueChanged{"Toggle.onValueChanged"};
  // Shown while on (the check mark); may be empty.
  Handle<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetOnWithoutNotify(bool value);

  ToggleGroup* group() const;
  // Joins `group` (nullptr: leaves its group). A toggle that joins while on turns the group's
  // other toggles off unless none was on.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // Whether a click may turn the last toggle on off.
  bool allowAllOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The first toggle on, or nullptr.
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns the other toggles off after `toggle` was turned on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
