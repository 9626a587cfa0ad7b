// The rolling-ball board's pointer handling: a press arms a drag on an unlocked tile (a press on
// an empty cell off its centre reaches for the neighbour it leans to), and the first drag of
// itemMoveLimit or more towards a cell on the board uses the drag up: the tile slides when that
// cell is empty and unlocked. One press makes at most one slide.
#pragma once

#include <optional>

#include "games/gridlogic/unrollball/model/unrollball_board.h"
#include "games/gridlogic/unrollball/model/unrollball_layout.h"
#include "games/kit/model/pointer_frame.h"

namespace UnrollBall {

class UnrollBallTouch {
 public:
  float itemMoveLimit = 0.25f;  // drag distance (world units) that tries a move

  struct Outcome {
    std::optional<Slide> slide;  // a move to make now
    bool lockedTouched = false;  // a locked tile was pressed
  };

  // One frame of the pointer. `accepting` is false while a move or the win runs (and for
  // presses over the shell's buttons the frame says so itself): nothing happens then.
  Outcome Update(const kit::PointerFrame& frame, const UnrollBallBoard& board, const UnrollBallLayout& layout,
                 bool accepting);
  void Cancel() { isTouchingBall = false; }

  bool IsArmed() const { return isTouchingBall; }
  Point ArmedCell() const { return touchStartPoint; }

 private:
  Outcome TryDragMove(const UnrollBallBoard& board, kit::Vec2 now);

  bool isTouchingBall = false;
  Point touchStartPoint;
  kit::Vec2 touchStartPotision;
};

}  // namespace UnrollBall
