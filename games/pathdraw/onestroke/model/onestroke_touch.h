// The one-stroke board's touch handling on pointer frames in the board's units: the finger
// entering a node place while pressed is one move (the first chooses the start), judged by the
// board's rules; the rubber band runs from the stroke's node to the finger while it is down,
// stays where a lifted finger left it and goes once the pointer is outside the board area.
// Also the presses that draw a level's stored solution, as a player's finger would.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/pathdraw/onestroke/model/onestroke_area.h"
#include "games/pathdraw/onestroke/model/onestroke_board.h"

namespace OneStroke {

class OneStrokeTouch {
 public:
  explicit OneStrokeTouch(const OneStrokeAreaUtils& area) : area_(area) {}

  // One frame of the pointer: `down` while it is pressed (the press frame included), `point`
  // where it is. Returns the node entered by a move made in this frame, or -1.
  int Frame(OneStrokeBoard& board, bool down, Vec2 point);
  // The band from the stroke's node to the finger; nothing when it is hidden.
  const std::optional<std::pair<Vec2, Vec2>>& Band() const { return band_; }
  void ClearBand() { band_.reset(); }
  // A new level: no node under the finger, no band.
  void Reset();
  bool IsInGameArea(Vec2 point) const;

 private:
  const OneStrokeAreaUtils& area_;
  int entered_ = -1;
  std::optional<std::pair<Vec2, Vec2>> band_;
};

// The nodes a finger touches to draw the level's stored steps, in runs of one drag each: a run
// ends where the stroke jumps through a wormhole (the finger is lifted there and put down on
// the next node to touch, since the stroke goes on from the wormhole's partner).
std::vector<std::vector<int>> SolutionRuns(const OneStrokeLevelData& level);

}  // namespace OneStroke
