// A button: click listeners, called when the player presses and lifts the finger on it while
// it is interactable.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  // Listeners are added and removed by token: onClick.Add(fn) -> token; onClick.Remove(token).
  Signal<> onClick{"Button.onClick"};

  void OnPointerClick(PointerEvent& e) override;
  // Clicks from code (the test driver, keyboard shortcuts), when interactable.
  void Press();
};

}  // namespace engine
