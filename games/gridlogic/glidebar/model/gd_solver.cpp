#include "games/gridlogic/glidebar/model/gd_solver.h"

namespace Glidebar {

void GdSolver::Start(const GdBoardState& board) {
  *this = GdSolver();
  start_ = board.Clone();
  start_.SetParent(nullptr);
  status_ = Status::Searching;
}

void GdSolver::SetUp() {
  const GdCell units[] = {GdDirections::Right, GdDirections::Left, GdDirections::Up, GdDirections::Down};
  directions_.assign(std::begin(units), std::end(units));
  for (const GdCell u : units) {
    for (int k = 2; k <= start_.length() - 1; ++k) directions_.push_back(u * k);
  }
  boards_.push_back(std::move(start_));
  // The start board is queued but not explored, as the search has always done: reaching it
  // again from a child queues it once more, at a greater depth.
  queue_.Push(&boards_.back());
}

GdSolver::Status GdSolver::Resume() {
  if (status_ != Status::Searching) return status_;
  if (!begun_) {
    begun_ = true;
    return status_;
  }
  if (boards_.empty()) SetUp();
  while (true) {
    if (queue_.IsEmpty()) return status_ = Status::NoSolution;
    ++count_;
    const GdBoardState* t = queue_.Top();
    queue_.Pop();
    if (t->IsSolved()) {
      result_ = t;
      return status_ = Status::Solved;
    }
    for (const GdBlock& block : t->blocks()) {
      for (const GdCell d : directions_) {
        if (t->CanMove(block, d)) TryMove(t, block, d);
      }
    }
    if (boards_.size() > kMaxBoards) return status_ = Status::GaveUp;
    if (count_ % kExpansionsPerResume == 0) return status_;
  }
}

GdSolver::Status GdSolver::Run() {
  while (Resume() == Status::Searching) {
  }
  return status_;
}

void GdSolver::TryMove(const GdBoardState* t, const GdBlock& block, GdCell d) {
  // The move is tried on a scratch board, whose storage is reused: most moves lead to a board
  // seen before, and those are dropped without a copy.
  scratch_ = *t;
  scratch_.MoveBlock(block, d, false);
  if (explored_.contains(&scratch_)) return;
  GdBoardState c = scratch_;
  c.RebuildEstimate();
  c.SetParent(t);
  boards_.push_back(std::move(c));
  const GdBoardState* added = &boards_.back();
  queue_.Push(added);
  explored_.insert(added);
}

std::vector<GdBoardState> GdSolver::Path() const {
  std::deque<GdBoardState> path;
  for (const GdBoardState* b = result_; b; b = b->parent()) {
    path.push_front(b->Clone());
    path.front().SetParent(nullptr);
  }
  return {path.begin(), path.end()};
}

}  // namespace Glidebar
