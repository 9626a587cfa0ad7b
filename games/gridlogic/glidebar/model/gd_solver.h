// The sliding-block solver: a best-first search over boards ordered by GdBoardState::CompareTo,
// held in a binary max-heap, that finds a sequence of block moves clearing the target's path to
// the exit. It works on its own copy of the board and is resumed step by step, so a caller on
// the main thread can spread it over frames (it hands back control every 100 expansions).
//
// The order of its results is fixed by the heap's tie rules (SiftUp keeps an element equal to
// its parent in place, SiftDown swaps a child equal to its parent upwards), the order of the
// move list and the order of the blocks; the hints of the game follow from it, so none of these
// may change. Membership of the explored boards is a hash set and depths are kept on the
// boards, which changes nothing in that order.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include "games/gridlogic/glidebar/model/gd_board.h"

namespace Glidebar {

// Heap operations over a buffer of elements compared by `cmp(a, b)` -> -1, 0 or +1; the
// element that compares greatest is on top.
namespace HeapSort {

template <class T>
void Swap(std::vector<T>& buffer, std::size_t a, std::size_t b) {
  std::swap(buffer[a], buffer[b]);
}

template <class T, class Cmp>
void SiftUp(std::vector<T>& buffer, std::size_t n, Cmp cmp) {
  while (n > 0) {
    const std::size_t p = (n - 1) / 2;
    if (cmp(buffer[p], buffer[n]) >= 0) return;
    Swap(buffer, p, n);
    n = p;
  }
}

template <class T, class Cmp>
void SiftDown(std::vector<T>& buffer, std::size_t n, std::size_t len, Cmp cmp) {
  std::size_t i = 2 * n + 1;
  while (i < len) {
    if (i + 1 < len && cmp(buffer[i], buffer[i + 1]) < 0) ++i;
    if (cmp(buffer[n], buffer[i]) > 0) return;
    Swap(buffer, n, i);
    n = i;
    i = 2 * n + 1;
  }
}

}  // namespace HeapSort

template <class T>
struct CompareByCompareTo {
  int operator()(const T& a, const T& b) const { return a.CompareTo(b); }
};

// A max-heap with an explicit buffer that starts at 16 slots and doubles when full.
template <class T, class Cmp = CompareByCompareTo<T>>
class PriorityQueue {
 public:
  static constexpr std::size_t defaultCapacity = 16;

  explicit PriorityQueue(Cmp cmp = Cmp()) : buffer_(defaultCapacity), cmp_(cmp) {}

  void Push(T item) {
    if (heapLength_ == buffer_.size()) Grow();
    buffer_[heapLength_] = std::move(item);
    HeapSort::SiftUp(buffer_, heapLength_, cmp_);
    ++heapLength_;
  }
  const T& Top() const {
    if (heapLength_ == 0) throw std::overflow_error("优先队列为空时无法执行返回队首操作");
    return buffer_[0];
  }
  void Pop() {
    if (heapLength_ == 0) throw std::overflow_error("优先队列为空时无法执行出队操作");
    --heapLength_;
    HeapSort::Swap(buffer_, 0, heapLength_);
    HeapSort::SiftDown(buffer_, 0, heapLength_, cmp_);
  }
  bool IsEmpty() const { return heapLength_ == 0; }
  std::size_t Count() const { return heapLength_; }
  std::size_t Capacity() const { return buffer_.size(); }

 private:
  void Grow() { buffer_.resize(buffer_.size() * 2); }

  std::vector<T> buffer_;
  std::size_t heapLength_ = 0;
  Cmp cmp_;
};

class GdSolver {
 public:
  enum class Status {
    Idle,        // not started
    Searching,   // resume again
    Solved,      // Result() holds the solved board
    NoSolution,  // every reachable board was expanded
    GaveUp,      // more than kMaxBoards boards were made; no answer
  };
  // The expansions made between two hand-backs.
  static constexpr int kExpansionsPerResume = 100;
  // A bound on the boards one search may hold, for boards far larger than the levels'.
  static constexpr std::size_t kMaxBoards = 400000;

  // Takes a copy of the board: later changes to the caller's board do not reach the search.
  void Start(const GdBoardState& board);
  // One step of the search. The first resumption after Start only returns, so the search
  // begins one frame after it was asked for; each later one expands boards until a multiple of
  // kExpansionsPerResume is reached or the search ends.
  Status Resume();
  // Runs the search to its end without handing back.
  Status Run();

  Status status() const { return status_; }
  // The solved board; its parent chain leads back to the start. Valid while the solver lives.
  const GdBoardState* Result() const { return result_; }
  // The boards from the start to the solved board, in move order, without parent links.
  std::vector<GdBoardState> Path() const;
  // The number of moves of the answer (its depth), -1 without one.
  int Moves() const { return result_ ? result_->Depth() : -1; }
  int Expanded() const { return count_; }

 private:
  struct PtrCompare {
    int operator()(const GdBoardState* a, const GdBoardState* b) const { return a->CompareTo(*b); }
  };
  struct PtrHash {
    std::size_t operator()(const GdBoardState* b) const { return b->GetHashCode(); }
  };
  struct PtrEqual {
    bool operator()(const GdBoardState* a, const GdBoardState* b) const { return a->Equals(*b); }
  };

  void SetUp();
  void TryMove(const GdBoardState* t, const GdBlock& block, GdCell d);

  Status status_ = Status::Idle;
  bool begun_ = false;
  GdBoardState start_;
  std::deque<GdBoardState> boards_;  // every board made, at stable addresses
  PriorityQueue<const GdBoardState*, PtrCompare> queue_;
  std::unordered_set<const GdBoardState*, PtrHash, PtrEqual> explored_;
  std::vector<GdCell> directions_;
  GdBoardState scratch_;
  const GdBoardState* result_ = nullptr;
  int count_ = 0;
};

}  // namespace Glidebar
