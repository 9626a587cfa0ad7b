#include "games/gridlogic/unrollball/model/unrollball_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace UnrollBall {
namespace {

// A board's values, four bits a cell: boards of up to 64 cells.
using Key = std::array<std::uint64_t, 4>;
constexpr int kMaxCells = 64;

int Get(const Key& k, int cell) { return static_cast<int>((k[cell >> 4] >> ((cell & 15) * 4)) & 0xF); }
void Put(Key& k, int cell, int value) {
  const int shift = (cell & 15) * 4;
  k[cell >> 4] = (k[cell >> 4] & ~(std::uint64_t{0xF} << shift)) | (static_cast<std::uint64_t>(value) << shift);
}

std::uint64_t Hash(const Key& k) {
  std::uint64_t h = 0;
  for (std::uint64_t w : k) {
    h ^= w;
    h *= 0x9e3779b97f4a7c15ULL;
    h ^= h >> 29;
  }
  return h;
}

// Sides as bits: 0 left, 1 right, 2 top, 3 bottom (the order of UnrollBallDirection).
constexpr int kLeft = 0, kRight = 1, kTop = 2, kBottom = 3;
constexpr int Opposite(int side) { return side ^ 1; }

// The open sides of every tile value.
constexpr std::array<int, kTileTypeCount> kOpen = {
    0,                                // empty
    0,                                // PlaceHolder
    (1 << kLeft) | (1 << kTop),       // CircleLeftTop
    (1 << kLeft) | (1 << kBottom),    // CircleLeftBottom
    (1 << kRight) | (1 << kTop),      // CircleRightTop
    (1 << kRight) | (1 << kBottom),   // CircleRightBottom
    1 << kLeft,                       // RayLeft
    1 << kRight,                      // RayRight
    1 << kTop,                        // RayTop
    1 << kBottom,                     // RayBottom
    (1 << kTop) | (1 << kBottom),     // LineVertical
    (1 << kLeft) | (1 << kRight),     // LineHorizontal
};

// The search's view of one board: its neighbours by side and locks as tables, the win walk on
// packed values. The walk is the board's CheckLevelConnection said with open sides: a track runs
// on from a tile entered through one of its open sides out through the other; the start ray
// leaves through its side, and the end ray must open towards the cell the track came from.
class Space {
 public:
  explicit Space(const UnrollBallBoard& board) : n_(board.Size()) {
    cells_ = board.CellCount();
    for (int i = 0; i < cells_; ++i) {
      const Point p = board.IndexToPoint(i);
      locked_[static_cast<std::size_t>(i)] = board.IsLocked(p);
      const Point around[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
      for (int s = 0; s < 4; ++s) {
        next_[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] =
            board.OnBoard(around[s]) ? board.PointToIndex(around[s]) : -1;
      }
    }
    start_ = board.OnBoard(board.startPoint) ? board.PointToIndex(board.startPoint) : -1;
    end_ = board.OnBoard(board.endPoint) ? board.PointToIndex(board.endPoint) : -1;
  }

  int Cells() const { return cells_; }
  bool Locked(int cell) const { return locked_[static_cast<std::size_t>(cell)]; }
  int Next(int cell, int side) const { return next_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side)]; }

  bool Won(const Key& k) const {
    if (start_ < 0 || end_ < 0) return false;
    const int startType = Get(k, start_);
    if (!IsRay(startType)) return false;
    int exit = std::countr_zero(static_cast<unsigned>(kOpen[static_cast<std::size_t>(startType)]));
    int cell = start_;
    for (int guard = 0; guard <= cells_; ++guard) {
      const int next = Next(cell, exit);
      if (next < 0) return false;
      const int v = Get(k, next);
      if (v < 2) return false;
      const int entry = Opposite(exit);
      if (next == end_) return IsRay(v) && kOpen[static_cast<std::size_t>(v)] == (1 << entry);
      const int open = kOpen[static_cast<std::size_t>(v)];
      if (IsRay(v) || !(open & (1 << entry))) return false;
      exit = std::countr_zero(static_cast<unsigned>(open & ~(1 << entry)));
      cell = next;
    }
    return false;
  }

 private:
  int n_ = 0;
  int cells_ = 0;
  int start_ = -1;
  int end_ = -1;
  std::array<bool, kMaxCells> locked_{};
  std::array<std::array<int, 4>, kMaxCells> next_{};
};

// The boards seen, by value: open addressing over node numbers, doubled when half full. Each
// slot keeps a few bits of the key's hash, so most probes settle without reading the node.
class Seen {
 public:
  Seen() : slots_(1024, 0) {}

  // The node number of `key`, or -1 after recording it as `node`. `keyOf(i)` is node i's key.
  template <class KeyOf>
  int FindOrAdd(const Key& key, int node, const KeyOf& keyOf) {
    if (static_cast<std::size_t>(node + 1) * 2 > slots_.size()) Grow(node, keyOf);
    const std::uint64_t h = Hash(key);
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = h >> 40;  // the top 24 bits
    for (std::size_t at = h & mask;; at = (at + 1) & mask) {
      const std::uint64_t slot = slots_[at];
      if (slot == 0) {
        slots_[at] = (tag << 32) | (static_cast<std::uint64_t>(node) + 1);
        return -1;
      }
      const int other = static_cast<int>((slot & 0xFFFFFFFFu) - 1);
      if ((slot >> 32) == tag && keyOf(other) == key) return other;
    }
  }

 private:
  template <class KeyOf>
  void Grow(int nodes, const KeyOf& keyOf) {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (int i = 0; i < nodes; ++i) {
      const std::uint64_t h = Hash(keyOf(i));
      std::size_t at = h & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = ((h >> 40) << 32) | (static_cast<std::uint64_t>(i) + 1);
    }
  }

  std::vector<std::uint64_t> slots_;
};

}  // namespace

SolveResult SolveBoard(const UnrollBallBoard& board, std::size_t maxBoards) {
  SolveResult result;
  if (board.CellCount() == 0 || board.CellCount() > kMaxCells) return result;
  const Space space(board);
  Key first{};
  for (int i = 0; i < space.Cells(); ++i) Put(first, i, board.Values()[static_cast<std::size_t>(i)] & 0xF);
  result.visited = 1;
  if (space.Won(first)) {
    result.status = SolveResult::Status::Solved;
    return result;
  }
  maxBoards = std::clamp<std::size_t>(maxBoards, 1, std::size_t{1} << 30);

  struct Node {
    Key key;
    int parent;
    std::uint8_t from, to;
  };
  std::vector<Node> nodes;
  nodes.push_back({first, -1, 0, 0});
  Seen seen;
  seen.FindOrAdd(first, 0, [&](int i) { return nodes[static_cast<std::size_t>(i)].key; });

  for (std::size_t head = 0; head < nodes.size(); ++head) {
    const Key current = nodes[head].key;
    for (int hole = 0; hole < space.Cells(); ++hole) {
      if (Get(current, hole) != 0 || space.Locked(hole)) continue;
      for (int side = 0; side < 4; ++side) {
        const int from = space.Next(hole, side);
        if (from < 0 || space.Locked(from)) continue;
        const int v = Get(current, from);
        if (v == 0) continue;
        Key key = current;
        Put(key, hole, v);
        Put(key, from, 0);
        const int index = static_cast<int>(nodes.size());
        if (seen.FindOrAdd(key, index, [&](int i) { return nodes[static_cast<std::size_t>(i)].key; }) >= 0) continue;
        nodes.push_back({key, static_cast<int>(head), static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(hole)});
        if (space.Won(key)) {
          result.status = SolveResult::Status::Solved;
          for (int at = index; nodes[static_cast<std::size_t>(at)].parent >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
            const Node& node = nodes[static_cast<std::size_t>(at)];
            result.slides.push_back({board.IndexToPoint(node.from), board.IndexToPoint(node.to)});
          }
          std::reverse(result.slides.begin(), result.slides.end());
          result.visited = nodes.size();
          return result;
        }
        if (nodes.size() >= maxBoards) {
          result.visited = nodes.size();
          return result;  // Unknown
        }
      }
    }
  }
  result.status = SolveResult::Status::Unsolvable;
  result.visited = nodes.size();
  return result;
}

SolveResult SolveLevel(const UnrollBallLevel& level, std::size_t maxBoards) {
  UnrollBallBoard board;
  if (!board.LoadLevel(level).empty()) return {};
  return SolveBoard(board, maxBoards);
}

}  // namespace UnrollBall
