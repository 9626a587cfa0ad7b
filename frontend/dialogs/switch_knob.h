// The knob of a switch drawn as a track with one round knob: kept at the side of the switch's
// state, right while the switch shows "on" and left while it shows "off". The toggle shows and
// hides only its own picture, not what lies under it, and views set their switches quietly,
// so the knob follows the state each frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

class SwitchKnob : public engine::Component {
 public:
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<engine::Object> knob;
  // A switch whose toggle is on for "off" (the pause view's sound switch: on means muted)
  // shows its knob at the left while the toggle is on.
  bool rightWhenToggleOn = true;

  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();
};
