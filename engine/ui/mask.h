// A simple mask: the subtree under it is drawn only inside its rectangle (its screen bounds,
// for a rotated rectangle), and cannot be hit outside it. Its own graphic draws unless
// `showMaskGraphic` is off.
#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

class Mask : public UiComponent {
 public:
  Mask() : UiComponent(UiKind::Mask) {}
  bool showMaskGraphic = true;
};

}  // namespace engine
