/*
 * Keeps the state of one press between frames and reports its changes to the game; Cancel drops a
 * press without sending the game anything.
 */
#include "games/colour/huelane/model/huelane_touch.h"

namespace Huelane {

void HuelaneTouch::Cancel() {
  down = false;
  pressedTile.reset();
  lastUnder.reset();
  holdPending = false;
}

void HuelaneTouch::OnFrame(HuelaneGame& game, bool pressed, bool held, bool released, std::optional<int> tileUnder,
                           double time, bool overUI) {
  if (pressed && !down) {
    if (overUI) return;
    down = true;
    lastUnder = tileUnder;
    pressedTile = tileUnder;
    if (tileUnder) {
      game.OnTilePointerEnter(*tileUnder);
      holdPending = game.OnTilePointerDown(*tileUnder);
      pressTime = time;
    }
  }
  if (!down) return;
  // The hold goes to the tile first pressed, even when the pointer has moved on; the tiny
  // tolerance absorbs rounding in the time difference.
  if (holdPending && pressedTile && time - pressTime >= kHoldSeconds - 1e-9) {
    holdPending = false;
    game.OnHoldElapsed(*pressedTile);
  }
  if (tileUnder != lastUnder) {
    if (tileUnder) {
      game.OnTilePointerEnter(*tileUnder);
    } else {
      game.OnBackgroundEnter();
    }
    lastUnder = tileUnder;
  }
  if (released || !held) {
    const std::optional<int> pressedOn = pressedTile;
    // The state is cleared before the calls below, so IsDown is already false inside them.
    down = false;
    holdPending = false;
    pressedTile.reset();
    lastUnder.reset();
    if (pressedOn) game.OnTilePointerUp(*pressedOn);
    game.OnPointerReleased();
    if (pressedOn && tileUnder == pressedOn) game.OnTileTapped(*pressedOn);
  }
}

}  // namespace Huelane
