/*
 * Plays a level by keeping two views of it in step: the node table, which holds the links, and the
 * line sets, which count the lines left and are found by a key for the pair. Build fills both; a
 * move goes through canGoToIndex and then gotoNode, and undo takes it back. The guide and the hint
 * replace the free move test with the stored solution. ReplayWins runs the same path to check a
 * level.
 */
#include "games/pathdraw/onestroke/model/onestroke_board.h"

#include <algorithm>

namespace OneStroke {

// Whether this is the guide level and whether the guide was skipped both survive a rebuild; only
// the guide's counter restarts. The level is kept in level_ so that hint can build it again.
void OneStrokeBoard::Build(const OneStrokeLevelData& level) {
  hintMode_ = false;
  hintStep_ = -1;
  won_ = false;
  steps_.clear();
  lines_.clear();
  lineIndex_.clear();
  // The guide's counter counts the moves of this stroke, which starts again here.
  guide_.currentStepIndex = 0;
  level_ = level;
  nodesOri_ = level.nodes;
  // Triggers turn links in the copy only, so nodesOri_ keeps the level's own directions.
  nodesCopied_ = nodesOri_;
  successSteps_ = Entries(level.steps);
  flags_ = {};

  auto count = [](const std::vector<int>& list, int value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
  };
  for (const OneStrokeNode& node : nodesCopied_) {
    flags_.hasWormHole |= node.IsWormHole();
    flags_.hasTriggerHole |= node.triggerToChangeDirection;
    for (int target : Entries(node.nextIndexsTwoWay)) {
      const std::string key = OneStrokeNodeLines::getNodeLinesString(node.nodeIndex, target);
      // The first entry for a pair builds its set and counts the repeats in this node's list: [5,
      // 5, 7] gives two lines to 5 and one to 7. Later entries find the key and are skipped, so no
      // line is counted twice.
      if (lineIndex_.contains(key)) continue;
      const int c = count(*node.nextIndexsTwoWay, target);
      OneStrokeNodeLines set;
      set.setLines(node.nodeIndex, target, c);
      flags_.hasMoreThanOneLine |= c > 1;
      lineIndex_.emplace(key, lines_.size());
      lines_.push_back(set);
    }
    for (int target : Entries(node.nextIndexsOneWay)) {
      const std::string key = OneStrokeNodeLines::getNodeLinesString(node.nodeIndex, target);
      if (lineIndex_.contains(key)) continue;
      const int c = count(*node.nextIndexsOneWay, target);
      const OneStrokeNode* to = nodesCopied_.Find(target);
      const bool purple = node.triggerToChangeDirection || (to != nullptr && to->triggerToChangeDirection);
      OneStrokeNodeLines set;
      set.setOneDirectionLines(node.nodeIndex, target, c, purple);
      flags_.hasMoreThanOneLine |= c > 1;
      flags_.hasDirectionLine = true;
      lineIndex_.emplace(key, lines_.size());
      lines_.push_back(set);
    }
  }
}

const OneStrokeNodeLines* OneStrokeBoard::FindLines(int a, int b) const {
  auto it = lineIndex_.find(OneStrokeNodeLines::getNodeLinesString(a, b));
  return it == lineIndex_.end() ? nullptr : &lines_[it->second];
}

OneStrokeNodeLines* OneStrokeBoard::MutableLines(int a, int b) {
  auto it = lineIndex_.find(OneStrokeNodeLines::getNodeLinesString(a, b));
  return it == lineIndex_.end() ? nullptr : &lines_[it->second];
}

int OneStrokeBoard::NodeToTouch(int k) const {
  if (k < 0 || k >= static_cast<int>(successSteps_.size())) return -1;
  const int step = successSteps_[static_cast<std::size_t>(k)];
  const OneStrokeNode* node = nodesCopied_.Find(step);
  // A later step on a wormhole was reached by entering its partner; the start is touched itself.
  if (k > 0 && node != nullptr && node->IsWormHole()) return node->wormHoleIndex;
  return step;
}

bool OneStrokeBoard::StepAllowed(int step, int nodeIndex) const {
  const int touch = NodeToTouch(step);
  // NodeToTouch gives -1 past the end of the solution, and that must not match a node index of -1.
  return touch != -1 && touch == nodeIndex;
}

// The guide comes before the hint, and the hint before free play. The first two accept just the
// solution's next node and do not look at the lines; in free play any node of the table may start
// the stroke.
bool OneStrokeBoard::canGoToIndex(int nodeIndex) const {
  if (!nodesCopied_.Contains(nodeIndex)) return false;
  const int n = static_cast<int>(steps_.size());
  if (guide_.isInGuideLevel()) return StepAllowed(n, nodeIndex);
  if (hintMode_) return StepAllowed(hintStep_, nodeIndex);
  if (n == 0) return true;
  const int current = steps_.back();
  if (nodeIndex == current) return false;
  const OneStrokeNodeLines* set = FindLines(current, nodeIndex);
  return set != nullptr && set->canGoToIndex(nodeIndex);
}

// The table's links and the line sets must turn together, or the move test would disagree with the
// table. ReverseOneWayLinks handles the table and names the neighbours whose sets have to follow.
void OneStrokeBoard::TurnTrigger(OneStrokeNode& trigger) {
  const int index = trigger.nodeIndex;
  for (int neighbour : trigger.ReverseOneWayLinks(nodesCopied_)) {
    if (OneStrokeNodeLines* set = MutableLines(neighbour, index)) set->changeDirection();
  }
}

// Does not repeat the move test, so callers go through TryMove or ask canGoToIndex first.
bool OneStrokeBoard::gotoNode(int nodeIndex) {
  OneStrokeNode* entered = nodesCopied_.Find(nodeIndex);
  if (entered == nullptr) return false;
  if (!steps_.empty()) {
    OneStrokeNodeLines* set = MutableLines(steps_.back(), nodeIndex);
    if (set == nullptr || nodeIndex == steps_.back()) return false;
    set->decreaseLine();
    // The line used runs to the node entered, but the stroke goes on from its partner. Entering
    // wormhole 4 with partner 20 uses a line to 4 and stores 20.
    steps_.push_back(entered->IsWormHole() ? entered->wormHoleIndex : nodeIndex);
    if (entered->triggerToChangeDirection) TurnTrigger(*entered);
  } else {
    steps_.push_back(nodeIndex);
  }
  if (hintMode_) ++hintStep_;
  CheckSuccess();
  ++guide_.currentStepIndex;
  return true;
}

bool OneStrokeBoard::TryMove(int nodeIndex) { return canGoToIndex(nodeIndex) && gotoNode(nodeIndex); }

// Compares lengths, not nodes: each move after the first uses one line, so a stroke as long as the
// solution has used as many lines as the solution does.
void OneStrokeBoard::CheckSuccess() {
  if (steps_.size() != successSteps_.size()) return;
  won_ = true;
  skipGuide();
}

bool OneStrokeBoard::undo() {
  if (hintMode_ || steps_.empty()) return false;
  // The first step used no line, so with one step there is nothing to give back.
  if (steps_.size() >= 2) {
    const int current = steps_.back();
    const int previous = steps_[steps_.size() - 2];
    OneStrokeNode* landed = nodesCopied_.Find(current);
    if (landed != nullptr) {
      // The stroke stores where a move landed, so a wormhole's partner is the node whose line was
      // used. For a stored 20 with partner 4, the line to 4 comes back.
      const int entered = landed->IsWormHole() ? landed->wormHoleIndex : current;
      if (OneStrokeNodeLines* set = MutableLines(previous, entered)) set->increaseLine();
      // Turning the links a second time restores the directions from before the move.
      if (landed->triggerToChangeDirection) TurnTrigger(*landed);
    }
  }
  steps_.pop_back();
  won_ = false;
  // The guide's counter follows the stroke, so that its pulse and hand show the step to make.
  if (guide_.isInGuideLevel() && guide_.currentStepIndex > 0) --guide_.currentStepIndex;
  return true;
}

// Clears the stroke and expects solution step 0 next. The hint then runs until the next Build, and
// undo is refused meanwhile. Calling it again while it runs changes nothing.
void OneStrokeBoard::hint() {
  if (hintMode_) return;
  const OneStrokeGuide guide = guide_;
  Build(level_);
  guide_.isSkipNewbie = guide.isSkipNewbie;
  hintMode_ = true;
  hintStep_ = 0;
}

void OneStrokeBoard::skipGuide() {
  if (!guide_.isInGuideLevel()) return;
  guide_.isSkipNewbie = true;
}

// Uses the same order as canGoToIndex, so in the guide and the hint the pulsing node is the one
// the move test accepts.
int OneStrokeBoard::PulsingNode() const {
  if (won_) return -1;
  if (guide_.isInGuideLevel()) return NodeToTouch(guide_.currentStepIndex);
  if (hintMode_) return NodeToTouch(hintStep_);
  return CurrentNode();
}

int OneStrokeBoard::LinesLeft() const {
  int left = 0;
  for (const OneStrokeNodeLines& set : lines_) left += set.noPath ? 0 : set.drawnLines;
  return left;
}

// The new board has neither guide nor hint, so the steps face the real line test. A level without
// steps returns false, since won_ is set only by a move.
bool ReplayWins(const OneStrokeLevelData& level) {
  OneStrokeBoard board;
  board.Build(level);
  const std::vector<int>& steps = Entries(level.steps);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const OneStrokeNode* node = board.nodesCopied().Find(steps[k]);
    if (node == nullptr) return false;
    const int touch = k > 0 && node->IsWormHole() ? node->wormHoleIndex : steps[k];
    if (!board.TryMove(touch)) return false;
    // Catches wormholes that do not point at each other: the touched partner must lead back to the
    // stored step.
    if (board.steps().back() != steps[k]) return false;
  }
  return board.IsWon();
}

}  // namespace OneStroke
