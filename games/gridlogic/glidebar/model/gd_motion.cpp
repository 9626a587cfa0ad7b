/*
 * Turns a released drag into whole cells and steps the target's exit slide frame by frame.
 */
#include "games/gridlogic/glidebar/model/gd_motion.h"

#include <algorithm>
#include <cmath>

#include "games/gridlogic/glidebar/model/gd_board.h"

namespace Glidebar {

int GdCellsOfDrag(float cellsTravelled, float seconds) {
  const float d = std::fabs(cellsTravelled);
  if (seconds >= kSlowDragSeconds) return RoundHalfEven(d);
  const int whole = static_cast<int>(d);
  // A flick of 2.25 cells has first decimal 2 and gives 3; 2.15 gives 2.
  const int firstDecimal = static_cast<int>(d * 10) % 10;
  return whole + (firstDecimal > 1 ? 1 : 0);
}

bool GdExitMotion::Step(float frameSeconds) {
  if (Done()) return false;
  t_ += kRate * frameSeconds;
  return !Done();
}

float GdExitMotion::Fill() const {
  const float x = X();
  if (x <= fillStartX_) return 1;
  // The cut spans two cells, so one cell in leaves half.
  return std::clamp(1 - (x - fillStartX_) / (2 * cell_), 0.0f, 1.0f);
}

}  // namespace Glidebar
