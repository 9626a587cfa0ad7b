// The one board-pointer component of the games: every frame it reads the engine's primary
// pointer, turns it into a kit::PointerFrame in world units (through the main world camera, or
// the one it is given) and hands it to `onFrame`. Touches that go down over the shell's buttons
// and dialogs are theirs: such a frame has `overUI` set, and a touch that began over them stays
// theirs until it ends (its frames reach the game with `overUI`, never as a press on the
// board). Game views attach one and turn the frames into model moves.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/kit/model/pointer_frame.h"

namespace engine {
class WorldCamera;
}

namespace kit {

class BoardPointer : public engine::Component {
 public:
  std::function<void(const PointerFrame&)> onFrame;
  // Frames while nothing is pressed, held or released are sent too when true (a hover
  // highlight); by default only frames of a touch are sent.
  bool sendIdleFrames = false;

  // The camera that maps screen points to the world; the main camera when none is set.
  void SetCamera(engine::WorldCamera* camera);

  void OnUpdate() override;

  // The frame of this moment, as OnUpdate would send it (tests and views that poll).
  PointerFrame Read() const;

 private:
  engine::Handle<engine::WorldCamera> camera_;
  bool touchIsUIs_ = false;
};

}  // namespace kit
