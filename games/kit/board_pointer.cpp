/*
 * Samples the primary pointer once per update and passes the frame to onFrame. Read only looks at
 * the present moment; OnUpdate adds the memory of where the touch began, so it alone can mark a
 * whole touch as belonging to the UI.
 */
#include "games/kit/board_pointer.h"

#include "engine/core/game_time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"

namespace kit {

void BoardPointer::SetCamera(engine::WorldCamera* camera) {
  camera_ = camera ? camera->HandleAs<engine::WorldCamera>() : engine::Handle<engine::WorldCamera>{};
}

PointerFrame BoardPointer::Read() const {
  const engine::Input& input = engine::Input::Instance();
  PointerFrame frame;
  frame.pressed = input.WasButtonPressed(engine::MouseButton::Left);
  frame.released = input.WasButtonReleased(engine::MouseButton::Left);
  // Kept false in the release frame, which OnUpdate relies on to recognise the end of a touch.
  frame.down = input.IsButtonHeld(engine::MouseButton::Left) && !frame.released;
  const engine::Vector2 screen = input.PointerPosition();
  frame.screen = {screen.x, screen.y};
  engine::WorldCamera* camera = camera_.Get();
  if (camera == nullptr) camera = engine::WorldCamera::Main();
  if (camera != nullptr) {
    const engine::Vector3 w = camera->ScreenToWorld(screen);
    frame.world = {w.x, w.y};
  } else {
    // Without a camera, screen units stand in for world units.
    frame.world = frame.screen;
  }
  frame.time = static_cast<float>(engine::Time::time());
  const engine::EventSystem* events = engine::EventSystem::current();
  frame.overUI = events != nullptr && events->IsPointerOverUI();
  return frame;
}

void BoardPointer::OnUpdate() {
  PointerFrame frame = Read();
  // Judged only at the press: a touch that starts on the board and slides over a button is marked
  // just while it is there.
  if (frame.pressed) touchIsUIs_ = frame.overUI;
  const bool inTouch = frame.pressed || frame.down || frame.released;
  if (inTouch && touchIsUIs_) frame.overUI = true;
  // Released or idle: the touch is over, the next one is judged where it goes down.
  if (!frame.down) touchIsUIs_ = false;
  if (!inTouch && !sendIdleFrames) return;
  if (onFrame) onFrame(frame);
}

}  // namespace kit
