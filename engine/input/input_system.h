// Installs input in the frame: at the input phase the queued events are applied
// (Input::Poll), then the active event system delivers pointer events, then the touch-gesture
// layer fires. Back ends that feed events from a window add their own input-phase hook with
// a lower order, so their events of the frame are in before the poll.
#pragma once

#include "engine/core/runtime.h"

namespace engine {

class InputSystem {
 public:
  static constexpr int kHookOrder = 100;

  explicit InputSystem(Runtime& runtime);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // One frame's input work (what the hook runs).
  static void RunFrame();

 private:
  Runtime* runtime_;
  HookToken hook_ = 0;
};

}  // namespace engine
