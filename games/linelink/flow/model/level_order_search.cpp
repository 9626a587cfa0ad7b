#include "games/linelink/flow/model/level_order_search.h"

#include <cstdlib>

namespace flow {

void LevelOrderSearch::Reset(int side) {
  // A larger board would not fit the bit sets: it is left without cells.
  side_ = side > 0 && side <= kLargestSide ? side : 0;
  cells_ = side_ * side_;
  const auto n = static_cast<std::size_t>(cells_);
  GridNeighbours(side_, neighbours_);
  free_.assign(n, 1);
  target_.assign(n, -1);
  stride_ = side_ + 1;
  words_ = (side_ * stride_ + 63) / 64;
  valid_ = Bits{};
  for (int c = 0; c < cells_; ++c) valid_.Set(BitOf(c));
  freeBits_ = valid_;
  endBits_ = Bits{};
  tried_.assign(n, 0);
  paired_.assign(n, 0);
  pendingCall_.assign(n, 0);
  pendingCount_.assign(n, 0);
  visited_.assign(n, 0);
  inEnds_.assign(n, 0);
  stack_.clear();
  stack_.reserve(n);
  pending_.clear();
  pending_.reserve(n);
  ends_.clear();
  ends_.reserve(n);
  path_.clear();
  path_.reserve(n);
  starts_.clear();
  starts_.reserve(n + 1);
  targets_.clear();
  visitKey_ = regionKey_ = callKey_ = 0;
  steps_ = 0;
  status_ = SearchStatus::kNoSolution;
}

int LevelOrderSearch::Distance(int a, int b) const {
  return std::abs(a / side_ - b / side_) + std::abs(a % side_ - b % side_);
}

bool LevelOrderSearch::Adjacent(int a, int b) const {
  const int* n = &neighbours_[static_cast<std::size_t>(a) * 4];
  return n[0] == b || n[1] == b || n[2] == b || n[3] == b;
}

LevelOrderSearch::Setup LevelOrderSearch::Start(int side, const std::vector<int>& ends) {
  Reset(side);
  if (cells_ == 0) return Setup::kRegionsFail;
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
    SetTarget(ends[k], ends[k + 1]);
    SetTarget(ends[k + 1], ends[k]);
    targets_.push_back(ends[k]);
    targets_.push_back(ends[k + 1]);
  }
  if (!CheckRegions(-1)) return Setup::kRegionsFail;
  start_ = PickStart();
  if (start_ < 0) return Setup::kNoStart;
  SetFree(start_, false);
  starts_.push_back(0);
  path_.push_back(start_);
  last_ = -1;
  status_ = SearchStatus::kRunning;
  return Setup::kReady;
}

int LevelOrderSearch::CountOut(int cell, int target) const {
  int count = 0;
  const int* n = &neighbours_[static_cast<std::size_t>(cell) * 4];
  for (int d = 0; d < 4; ++d) {
    const int v = n[d];
    if (v < 0 || !free_[static_cast<std::size_t>(v)]) continue;
    if (target < 0 || target_[static_cast<std::size_t>(v)] < 0 || v == target) ++count;
  }
  return count;
}

int LevelOrderSearch::PickStart() const {
  int best = -1;
  int fewest = 100;
  for (int v : targets_) {
    if (!free_[static_cast<std::size_t>(v)]) continue;
    const int count = CountOut(v, target_[static_cast<std::size_t>(v)]);
    if (count < fewest) {
      fewest = count;
      best = v;
    }
  }
  return best;
}

int LevelOrderSearch::FindNextVertex(int current, int target, int last) {
  const int* n = &neighbours_[static_cast<std::size_t>(current) * 4];
  if (n[0] < 0 && n[1] < 0 && n[2] < 0 && n[3] < 0) return -1;
  // Neighbours nearer the target than the abandoned cell were tried before it.
  const int lowerBound = last >= 0 ? Distance(target, last) : -1;
  while (true) {
    int choice = -1;
    int choiceDirection = 0;
    int best = 10000;
    const std::uint8_t tried = tried_[static_cast<std::size_t>(current)];
    for (int d = 0; d < 4; ++d) {
      const int v = n[d];
      if (v < 0 || v == last || !free_[static_cast<std::size_t>(v)] || (tried & (1U << d)) != 0) continue;
      if (target_[static_cast<std::size_t>(v)] >= 0 && v != target) continue;
      const int distance = Distance(target, v);
      if (lowerBound <= distance && distance < best) {
        best = distance;
        choice = v;
        choiceDirection = d;
      }
    }
    if (choice < 0 || choice == target) return choice;
    // The candidate carries the pair's target during the test, so that it counts as the open
    // end of this pair.
    SetTarget(choice, target);
    const bool fits = CheckRegions(choice);
    SetTarget(choice, -1);
    if (fits) return choice;
    tried_[static_cast<std::size_t>(current)] = static_cast<std::uint8_t>(tried | (1U << choiceDirection));
  }
}

LevelOrderSearch::Bits LevelOrderSearch::Shifted(const Bits& x, int by, bool up) const {
  // Each cell gets the bit of the cell `by` bits before it (up: the cell above, or to the left)
  // or after it.
  Bits out;
  const int n = words_;
  if (up) {
    for (int i = 0; i < n; ++i) out.w[i] = (x.w[i] << by) | (i > 0 ? x.w[i - 1] >> (64 - by) : 0);
  } else {
    for (int i = 0; i < n; ++i) out.w[i] = (x.w[i] >> by) | (i + 1 < n ? x.w[i + 1] << (64 - by) : 0);
  }
  return out;
}

bool LevelOrderSearch::CheckRegions(int candidate) {
  // Dead ends: a free cell with no way on, or a plain cell that could only be a dead end. The
  // free cells are a bit set, one bit per cell with a spare bit closing each row, so the four
  // neighbours of every cell at once are the set shifted by one and by a row.
  {
    const Bits up = Shifted(freeBits_, stride_, true);
    const Bits down = Shifted(freeBits_, stride_, false);
    const Bits left = Shifted(freeBits_, 1, true);
    const Bits right = Shifted(freeBits_, 1, false);
    for (int i = 0; i < words_; ++i) {
      const std::uint64_t u = up.w[i], d = down.w[i], l = left.w[i], r = right.w[i];
      const std::uint64_t one = u | d | l | r;
      const std::uint64_t two = (u & d) | (u & l) | (u & r) | (d & l) | (d & r) | (l & r);
      const std::uint64_t free = freeBits_.w[i];
      if ((free & ~one) != 0) return false;
      if ((free & ~endBits_.w[i] & one & ~two) != 0) return false;
    }
  }

  // Regions: every region of free plain cells must be reachable by a pair that can still meet,
  // inside it or through a region not explored yet. End points seen next to a region whose
  // partner is not wait as pending; a pair found together takes its two ends off (once per
  // end seen, as a list would).
  const std::uint64_t visit = ++visitKey_;
  const std::uint64_t call = ++callKey_;
  const int goal = candidate >= 0 ? target_[static_cast<std::size_t>(candidate)] : -1;
  const bool candidateTouchesGoal = candidate >= 0 && Adjacent(candidate, goal);
  pending_.clear();
  int pendingLeft = 0;
  auto removeOne = [&](int v) {
    const auto s = static_cast<std::size_t>(v);
    if (pendingCall_[s] == call && pendingCount_[s] > 0) {
      --pendingCount_[s];
      --pendingLeft;
    }
  };
  int seedFrom = 0;
  while (true) {
    int seed = -1;
    for (; seedFrom < cells_; ++seedFrom) {
      const auto s = static_cast<std::size_t>(seedFrom);
      if (free_[s] && visited_[s] != visit && target_[s] < 0) {
        seed = seedFrom;
        break;
      }
    }
    if (seed < 0) return pendingLeft == 0;

    const std::uint64_t region = ++regionKey_;
    ends_.clear();
    stack_.clear();
    visited_[static_cast<std::size_t>(seed)] = visit;
    stack_.push_back(seed);
    while (!stack_.empty()) {
      const int top = stack_.back();
      stack_.pop_back();
      const int* n = &neighbours_[static_cast<std::size_t>(top) * 4];
      for (int d = 0; d < 4; ++d) {
        const int v = n[d];
        if (v < 0) continue;
        const auto s = static_cast<std::size_t>(v);
        if (!free_[s]) continue;
        if (target_[s] >= 0) {
          if (inEnds_[s] != region) {
            inEnds_[s] = region;
            ends_.push_back(v);
          }
        } else if (visited_[s] != visit) {
          visited_[s] = visit;
          stack_.push_back(v);
        }
      }
    }

    if (ends_.empty()) return false;

    for (int e : ends_) {
      const int partner = target_[static_cast<std::size_t>(e)];
      if (inEnds_[static_cast<std::size_t>(partner)] == region) {
        removeOne(e);
        removeOne(partner);
        paired_[static_cast<std::size_t>(e)] = call;
        paired_[static_cast<std::size_t>(partner)] = call;
      } else if (candidate < 0 || (e != goal && !candidateTouchesGoal)) {
        const auto s = static_cast<std::size_t>(e);
        if (paired_[s] == call) continue;
        if (pendingCall_[s] != call) {
          pendingCall_[s] = call;
          pendingCount_[s] = 0;
        }
        if (pendingCount_[s]++ == 0) pending_.push_back(e);
        ++pendingLeft;
      }
    }

    for (int p : pending_) {
      if (pendingCount_[static_cast<std::size_t>(p)] == 0) continue;
      bool open = false;
      const int* n = &neighbours_[static_cast<std::size_t>(p) * 4];
      for (int d = 0; d < 4 && !open; ++d) {
        const int v = n[d];
        if (v < 0) continue;
        const auto s = static_cast<std::size_t>(v);
        open = free_[s] && visited_[s] != visit && target_[s] < 0;
      }
      if (!open) return false;
    }
  }
}

void LevelOrderSearch::Reopen() {
  // Takes the last accepted path back to search it further.
  starts_.pop_back();
  last_ = path_.back();
  path_.pop_back();
  SetFree(last_, true);
  start_ = path_[static_cast<std::size_t>(starts_.back())];
}

SearchStatus LevelOrderSearch::Run(long stepBudget) {
  long taken = 0;
  while (status_ == SearchStatus::kRunning) {
    if (stepBudget > 0 && taken >= stepBudget) break;
    ++taken;
    ++steps_;
    if (maxSteps_ > 0 && steps_ > maxSteps_) {
      status_ = SearchStatus::kStepLimit;
      break;
    }
    if (CurrentCount() == 0) {
      status_ = SearchStatus::kNoSolution;
      break;
    }
    const int head = path_.back();
    const int goal = target_[static_cast<std::size_t>(start_)];
    if (head == goal) {
      // Two end points side by side are never joined directly.
      if (CheckRegions(-1) && CurrentCount() != 2) {
        starts_.push_back(static_cast<int>(path_.size()));
        start_ = PickStart();
        if (start_ >= 0) {
          SetFree(start_, false);
          path_.push_back(start_);
          last_ = -1;
        } else if (static_cast<int>(path_.size()) == cells_) {
          status_ = SearchStatus::kSolved;
        } else {
          Reopen();
        }
      } else {
        last_ = head;
        path_.pop_back();
        SetFree(head, true);
      }
      continue;
    }
    const int next = FindNextVertex(head, goal, last_);
    if (next >= 0) {
      path_.push_back(next);
      SetFree(next, false);
      const int* n = &neighbours_[static_cast<std::size_t>(head) * 4];
      for (int d = 0; d < 4; ++d) {
        if (n[d] == next) tried_[static_cast<std::size_t>(head)] |= static_cast<std::uint8_t>(1U << d);
      }
      last_ = -1;
    } else {
      last_ = head;
      path_.pop_back();
      SetFree(head, true);
      tried_[static_cast<std::size_t>(head)] = 0;
      if (CurrentCount() == 0 && starts_.size() > 1) Reopen();
    }
  }
  return status_;
}

std::vector<std::vector<int>> LevelOrderSearch::Paths() const {
  std::vector<std::vector<int>> paths;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const auto begin = static_cast<std::size_t>(starts_[i]);
    const std::size_t end = i + 1 < starts_.size() ? static_cast<std::size_t>(starts_[i + 1]) : path_.size();
    if (end > begin) paths.emplace_back(path_.begin() + static_cast<std::ptrdiff_t>(begin), path_.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return paths;
}

}  // namespace flow
