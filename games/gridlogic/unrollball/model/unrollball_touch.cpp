/*
 * Turns pointer frames into at most one slide per press. Update arms a tile on the press and
 * remembers where it began, and later frames with the button down go to TryDragMove, which
 * measures from that point. The armed flag and start point carry over between frames, while the
 * outcome is new each time.
 */
#include "games/gridlogic/unrollball/model/unrollball_touch.h"

#include <cmath>

namespace UnrollBall {

UnrollBallTouch::Outcome UnrollBallTouch::Update(const kit::PointerFrame& frame, const UnrollBallBoard& board,
                                                 const UnrollBallLayout& layout, bool accepting) {
  Outcome out;
  if (!accepting || frame.overUI) return out;
  if (frame.pressed) {
    std::optional<Point> cell = layout.TryGetCellAt(frame.world);
    if (!cell || !board.OnBoard(*cell)) return out;  // a press off the board changes nothing
    if (!board.HasValue(*cell)) {
      if (std::optional<Point> leaned = layout.TryGetSuckedNeighbour(*cell, frame.world)) cell = leaned;
    }
    if (board.HasValue(*cell) && !board.IsLocked(*cell)) {
      isTouchingBall = true;
      touchStartPotision = frame.world;
      touchStartPoint = *cell;
      return out;
    }
    if (board.HasValue(*cell)) out.lockedTouched = true;
    isTouchingBall = false;
    return out;
  }
  if (frame.down && isTouchingBall && layout.TryGetCellAt(frame.world)) return TryDragMove(board, frame.world);
  return out;
}

UnrollBallTouch::Outcome UnrollBallTouch::TryDragMove(const UnrollBallBoard& board, kit::Vec2 now) {
  Outcome out;
  const float dx = touchStartPotision.x - now.x;
  const float dy = touchStartPotision.y - now.y;
  // Moving from (1.0, 0.0) to (0.7, 0.1) gives dx 0.3 and dy -0.1, which passes 0.25 and picks the
  // column to the left.
  if (std::fabs(dx) < itemMoveLimit && std::fabs(dy) < itemMoveLimit) return out;
  Point target = touchStartPoint;
  if (std::fabs(dx) >= std::fabs(dy)) {
    target.x += dx > 0 ? -1 : 1;  // dragged left: the column to the left
  } else {
    target.y += dy > 0 ? 1 : -1;  // dragged down: the row below
  }
  if (!board.OnBoard(target)) return out;
  // Disarmed before CanSlide is asked, so a blocked drag is spent too.
  isTouchingBall = false;
  const Slide slide{touchStartPoint, target};
  if (board.CanSlide(slide)) out.slide = slide;
  return out;
}

}  // namespace UnrollBall
