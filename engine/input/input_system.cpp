/*
 * Runs each frame's input in a fixed order, since the gestures read the touches Poll produces and
 * the event system's pointer data.
 */
#include "engine/input/input_system.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/touch_gestures.h"

namespace engine {

InputSystem::InputSystem(Runtime& runtime) : runtime_(&runtime) {
  hook_ = runtime.AddHook(FramePhase::Input, "InputSystem", [] { RunFrame(); }, kHookOrder);
}

InputSystem::~InputSystem() {
  // The runtime is touched only while it is still the current one.
  if (Runtime::Current() == runtime_) runtime_->RemoveHook(hook_);
}

void InputSystem::RunFrame() {
  Input::Instance().Poll();
  if (EventSystem* events = EventSystem::current()) events->Process();
  TouchGestures::Instance().Process();
}

}  // namespace engine
