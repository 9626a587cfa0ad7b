// The scene's pointer on the colour-gradient board, without the engine: one call per frame
// with the press state and the tile under the pointer becomes the tile events the rules take,
// in the order a UI event system delivers them (pointer-down on the pressed tile, the hold
// after kHoldSeconds, pointer-enter on each tile moved onto, the background taking the pointer
// off the tiles, pointer-up on the pressed tile wherever it is released, then the tap when it
// is released on the tile it went down on). A press over the shell's buttons is not the board's.
#pragma once

#include <optional>

#include "games/colour/huelane/model/huelane_game.h"

namespace Huelane {

class HuelaneTouch {
 public:
  // A press held this long on a coloured tile turns into a drag; a shorter one is a tap.
  static constexpr double kHoldSeconds = 0.12;

  // One frame of the pointer: pressed this frame, held, released this frame; the tile under
  // it (none over the background); the frame's time in seconds; over the shell's UI.
  void OnFrame(HuelaneGame& game, bool pressed, bool down, bool released, std::optional<int> tileUnder, double time,
               bool overUI);

  // A press is held (the touch manager's `down`).
  bool IsDown() const { return down; }
  // The tile the press went down on.
  std::optional<int> PressedTile() const { return pressedTile; }
  void Cancel();

 private:
  bool down = false;
  std::optional<int> pressedTile;
  std::optional<int> lastUnder;
  bool holdPending = false;
  double pressTime = 0;
};

}  // namespace Huelane
