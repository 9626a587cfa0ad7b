/*
 * Turns pointer frames into board moves and keeps the rubber band in step, and splits a stored
 * solution into drags.
 */
#include "games/pathdraw/onestroke/model/onestroke_touch.h"

namespace OneStroke {

void OneStrokeTouch::Reset() {
  entered_ = -1;
  band_.reset();
}

bool OneStrokeTouch::IsInGameArea(Vec2 point) const {
  const Vec2 first = area_.getNodePosition(0);
  // The two halves add up to one node width, so the area reaches that far beyond the outermost
  // node centres.
  const float half = area_.getNodeWidth() / 2 + area_.getNodeWidth() * 0.5f;
  const Vec2 last = area_.getNodePosition(kNodePlaces - 1);
  return point.x >= first.x - half && point.x <= last.x + half && point.y >= first.y - half && point.y <= last.y + half;
}

int OneStrokeTouch::Frame(OneStrokeBoard& board, bool down, Vec2 point) {
  int moved = -1;
  if (down) {
    const int node = area_.NodeAt(point);
    if (node != entered_) {
      // Remembered even if the board refuses the move, so a resting finger tries a node once; it
      // must leave or lift to try again.
      entered_ = node;
      if (node != -1 && board.canGoToIndex(node) && board.gotoNode(node)) {
        moved = node;
        band_.reset();
      }
    }
    if (board.CurrentNode() != -1 && !board.IsWon()) band_ = std::pair{area_.getNodePosition(board.CurrentNode()), point};
  } else {
    entered_ = -1;
    if (!IsInGameArea(point)) band_.reset();
  }
  return moved;
}

// If the steps are 1, 2, 9 and 9 is the partner of 5, the finger touches 1, 2, 5, and any later
// step opens a new run.
std::vector<std::vector<int>> SolutionRuns(const OneStrokeLevelData& level) {
  std::vector<std::vector<int>> runs;
  const std::vector<int>& steps = Entries(level.steps);
  if (steps.empty()) return runs;
  runs.push_back({steps[0]});
  for (std::size_t k = 1; k < steps.size(); ++k) {
    const OneStrokeNode* node = level.nodes.Find(steps[k]);
    if (node != nullptr && node->IsWormHole()) {
      // Entered through the partner; the next touch starts a new run.
      runs.back().push_back(node->wormHoleIndex);
      runs.emplace_back();
    } else {
      runs.back().push_back(steps[k]);
    }
  }
  // A jump on the last step leaves an empty run behind.
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

}  // namespace OneStroke
