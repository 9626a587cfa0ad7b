// The primary pointer in one frame, as a game's touch handling reads it: the board-pointer
// component (games/kit/board_pointer.h) makes one per frame from the engine's input, and tests
// script them.
#pragma once

#include "games/kit/model/geometry.h"

namespace kit {

struct PointerFrame {
  bool pressed = false;   // went down this frame
  bool down = false;      // is down this frame (pressed included, released excluded)
  bool released = false;  // went up this frame
  Vec2 world;             // the pointer in world units
  Vec2 screen;            // the pointer in screen pixels, y up
  float time = 0;         // seconds of game time
  bool overUI = false;    // over a button or dialog of the shell: the touch is theirs
  bool keyHeld = false;   // a key or another button is held besides the pointer
};

}  // namespace kit
