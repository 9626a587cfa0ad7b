// The level order search: the depth-first search of `FlowGraph::Solve`, one pair at a time, the
// pair whose free end point has the fewest ways out first, each step to the neighbour nearest
// the pair's other end point that passes the region test. Its order decides which answer a set
// of end points gets, so the levels made with it are the same on every run; this is that
// search on arrays of cell indices sized once by the board: no allocation and no copy per
// step, the neighbours tried from a cell as four bits, the region test's dead ends found on a
// bit set of the free cells and its marks kept as counters.
//
// It runs in slices of a given number of steps and resumes where it stopped, so a caller can
// spread one search over many frames. A step is one turn of the search loop (one cell added,
// one backed out, or a path accepted or refused), counted exactly as `FlowGraph::Solve` counts.
#pragma once

#include <cstdint>
#include <vector>

#include "games/linelink/flow/model/flow_search.h"

namespace flow {

class LevelOrderSearch {
 public:
  // How the set-up ended.
  enum class Setup { kReady, kRegionsFail, kNoStart };

  // Sets the pairs (ends[2k], ends[2k + 1], cell indices) up on an empty side x side grid and
  // tests the empty board. The cells must be distinct cells of the board.
  Setup Start(int side, const std::vector<int>& ends);
  // Steps until the search ends or `stepBudget` more steps were taken (0: no bound). kRunning
  // when the budget ended the slice; kStepLimit past the limit of SetStepLimit.
  SearchStatus Run(long stepBudget = 0);
  void SetStepLimit(long maxSteps) { maxSteps_ = maxSteps; }

  SearchStatus status() const { return status_; }
  long steps() const { return steps_; }
  // The accepted paths, in the order the pairs were routed; the whole answer once solved.
  std::vector<std::vector<int>> Paths() const;
  bool IsFree(int cell) const { return free_[static_cast<std::size_t>(cell)] != 0; }

  // --- The search's parts, on a board loaded from outside ---------------------------------

  // A board of the given side (at most 30) with every cell free and no end points.
  void Reset(int side);
  void SetFree(int cell, bool free) {
    free_[static_cast<std::size_t>(cell)] = free ? 1 : 0;
    freeBits_.Put(BitOf(cell), free);
  }
  void SetTarget(int cell, int target) {
    target_[static_cast<std::size_t>(cell)] = target;
    endBits_.Put(BitOf(cell), target >= 0);
  }
  void SetTried(int cell, std::uint8_t directions) { tried_[static_cast<std::size_t>(cell)] = directions; }
  std::uint8_t Tried(int cell) const { return tried_[static_cast<std::size_t>(cell)]; }
  int Neighbour(int cell, int direction) const { return neighbours_[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction)]; }

  // The region test: whether the free part of the board can still be completed; `candidate`
  // is a cell tested as the new end of the path being built (it carries the pair's target), or
  // -1.
  bool CheckRegions(int candidate);
  // The next cell from `current` towards `target` after `last` was abandoned (-1: none), or -1.
  int FindNextVertex(int current, int target, int last);
  // The free end point with the fewest ways out, or -1.
  int PickStart() const;

 private:
  // A set of cells of a board up to the largest side, one bit per cell, row after row, each
  // row closed by a bit that is never set.
  static constexpr int kLargestSide = 30;
  static constexpr int kWords = (kLargestSide * (kLargestSide + 1) + 63) / 64;
  struct Bits {
    std::uint64_t w[kWords] = {};
    void Set(int bit) { w[bit >> 6] |= std::uint64_t{1} << (bit & 63); }
    void Put(int bit, bool on) {
      const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
      w[bit >> 6] = on ? (w[bit >> 6] | mask) : (w[bit >> 6] & ~mask);
    }
    bool Has(int bit) const { return (w[bit >> 6] >> (bit & 63)) & 1U; }
  };
  int BitOf(int cell) const { return cell + cell / side_; }
  int CellOf(int bit) const { return bit - bit / stride_; }
  // The set moved by `by` bits towards lower (up) or higher cells.
  Bits Shifted(const Bits& x, int by, bool up) const;

  int Distance(int a, int b) const;
  bool Adjacent(int a, int b) const;
  int CountOut(int cell, int target) const;
  void Reopen();
  std::size_t CurrentCount() const { return path_.size() - static_cast<std::size_t>(starts_.back()); }

  int side_ = 0;
  int cells_ = 0;
  std::vector<int> neighbours_;  // 4 per cell: up, left, down, right; -1 off the board
  std::vector<std::uint8_t> free_;
  std::vector<int> target_;       // the partner end point, -1 for a plain cell
  std::vector<std::uint8_t> tried_;  // the neighbours tried from a cell, one bit per direction
  int stride_ = 1;
  int words_ = 0;
  Bits valid_;
  Bits freeBits_;
  Bits endBits_;
  std::vector<int> targets_;      // the end points in pair order

  // The paths: every accepted path and then the current one, one after another.
  std::vector<int> path_;
  std::vector<int> starts_;
  int start_ = -1;
  int last_ = -1;

  // The region test's marks: a cell is marked when its counter equals the test's.
  std::vector<std::uint64_t> paired_;
  std::vector<std::uint64_t> pendingCall_;
  std::vector<int> pendingCount_;
  std::vector<std::uint64_t> visited_;
  std::vector<std::uint64_t> inEnds_;
  std::vector<int> stack_;
  std::uint64_t visitKey_ = 0;
  std::uint64_t regionKey_ = 0;
  std::vector<int> pending_;
  std::vector<int> ends_;
  std::uint64_t callKey_ = 0;

  SearchStatus status_ = SearchStatus::kNoSolution;
  long steps_ = 0;
  long maxSteps_ = 0;
};

}  // namespace flow
