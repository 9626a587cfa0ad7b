/*
 * Walks the positions of a sliding-block board breadth-first, to count its fewest moves, list a
 * shortest solution or find the hardest position of its set. Of builds a layout with precomputed
 * cell masks, Pack turns the board into a start word, Neighbours and IsSolved drive the walks on
 * words alone, and Unpack turns a chosen word back into a board. A word has meaning only with the
 * layout it was packed by, and block 0 is taken as the target throughout.
 */
#include "games/gridlogic/glidebar/model/gd_generator.h"

#include <deque>
#include <unordered_map>
#include <utility>

namespace Glidebar {

std::optional<GdPackedLayout> GdPackedLayout::Of(const GdBoardState& board) {
  // Three bits hold a position from 0 to 7 and 64 bits hold the cells, so a side may not pass 8;
  // 21 blocks use 63 bits, which leaves the top bit clear.
  if (board.length() > 8 || board.blocks().empty() || board.blocks().size() > kMaxBlocks) return std::nullopt;
  GdPackedLayout layout;
  layout.n_ = board.length();
  for (const GdBlock& b : board.blocks()) {
    layout.pieces_.push_back({b.IsHorizontal(), b.IsHorizontal() ? b.first.x : b.first.y, b.count, b.ID});
  }
  layout.masks_.assign(layout.pieces_.size() * 8, 0);
  for (std::size_t i = 0; i < layout.pieces_.size(); ++i) {
    // Only positions where the block fits get a mask; the rest stay 0, which would read as free,
    // so callers must keep to the board's bounds.
    for (int pos = 0; pos + layout.pieces_[i].length <= layout.n_; ++pos) {
      layout.masks_[i * 8 + static_cast<std::size_t>(pos)] = layout.CellsOf(layout.pieces_[i], pos);
    }
  }
  const Piece& t = layout.pieces_.front();
  layout.exitRow_.assign(8, 0);
  for (int pos = 0; pos < layout.n_; ++pos) {
    // With n_ 6 and a two-cell target in row 2 at position 1, columns 3 to 5 set bits 15 to 17. At
    // position 4 no column is left, the mask is 0 and the position counts as solved.
    for (int col = pos + t.length; col < layout.n_; ++col) {
      if (t.horizontal) layout.exitRow_[static_cast<std::size_t>(pos)] |= std::uint64_t{1} << (t.fixed * layout.n_ + col);
    }
  }
  return layout;
}

std::uint64_t GdPackedLayout::CellsOf(const Piece& p, int pos) const {
  std::uint64_t mask = 0;
  for (int k = 0; k < p.length; ++k) {
    const int row = p.horizontal ? p.fixed : pos + k;
    const int col = p.horizontal ? pos + k : p.fixed;
    mask |= std::uint64_t{1} << (row * n_ + col);
  }
  return mask;
}

// The board must hold the layout's blocks in the same order, since blocks are matched by index.
// Positions 4 and 1 pack to 4 | 1 << 3 = 12.
std::uint64_t GdPackedLayout::Pack(const GdBoardState& board) const {
  std::uint64_t state = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const GdBlock& b = board.blocks()[i];
    const int pos = pieces_[i].horizontal ? b.first.y : b.first.x;
    state |= static_cast<std::uint64_t>(pos) << (3 * i);
  }
  return state;
}

GdBoardState GdPackedLayout::Unpack(std::uint64_t state) const {
  GdBoardState board(n_);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    const int pos = Pos(state, i);
    const GdCell first = p.horizontal ? GdCell{p.fixed, pos} : GdCell{pos, p.fixed};
    board.AddBlock(GdBlock(p.horizontal ? GdOrientation::Horizontal : GdOrientation::Vertical, first, p.length, p.id),
                   -1);
  }
  return board;
}

std::uint64_t GdPackedLayout::Occupied(std::uint64_t state) const {
  std::uint64_t occ = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) occ |= Mask(i, Pos(state, i));
  return occ;
}

void GdPackedLayout::Neighbours(std::uint64_t state, std::vector<std::uint64_t>& out) const {
  out.clear();
  const std::uint64_t occ = Occupied(state);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    const int pos = Pos(state, i);
    // The block's own cells are taken out, or it would collide with itself when it slides by less
    // than its length.
    const std::uint64_t others = occ & ~Mask(i, pos);
    const std::uint64_t clear = state & ~(std::uint64_t{7} << (3 * i));
    // Going one cell at a time and stopping at the first overlap keeps a block from jumping over
    // another: a two-cell block at 3 with column 1 taken reaches 2, fails at 1 and never tries 0.
    for (int q = pos - 1; q >= 0 && (Mask(i, q) & others) == 0; --q) {
      out.push_back(clear | static_cast<std::uint64_t>(q) << (3 * i));
    }
    for (int q = pos + 1; q + p.length <= n_ && (Mask(i, q) & others) == 0; ++q) {
      out.push_back(clear | static_cast<std::uint64_t>(q) << (3 * i));
    }
  }
}

bool GdPackedLayout::IsSolved(std::uint64_t state) const {
  // The target's own cells are in the occupancy too, but the exit mask begins past its end, so
  // they never count against it.
  return (Occupied(state) & exitRow_[static_cast<std::size_t>(Pos(state, 0))]) == 0;
}

std::optional<int> GdFewestMoves(const GdBoardState& board) {
  const std::optional<GdPackedLayout> layout = GdPackedLayout::Of(board);
  if (!layout) return std::nullopt;
  const std::uint64_t start = layout->Pack(board);
  // The loop tests only newly found positions, so a solved start has to be caught here.
  if (layout->IsSolved(start)) return 0;
  std::unordered_map<std::uint64_t, int> depth{{start, 0}};
  std::deque<std::uint64_t> open{start};
  std::vector<std::uint64_t> next;
  while (!open.empty()) {
    const std::uint64_t s = open.front();
    open.pop_front();
    const int d = depth[s];
    layout->Neighbours(s, next);
    for (const std::uint64_t t : next) {
      // The map doubles as the visited set. Positions are found in order of depth, so the first
      // depth stored is the least and the first solved position found can be returned at once.
      if (!depth.emplace(t, d + 1).second) continue;
      if (layout->IsSolved(t)) return d + 1;
      open.push_back(t);
    }
  }
  return std::nullopt;
}

std::vector<GdBoardState> GdShortestPath(const GdBoardState& board) {
  const std::optional<GdPackedLayout> layout = GdPackedLayout::Of(board);
  if (!layout) return {};
  const std::uint64_t start = layout->Pack(board);
  // The start is entered as its own parent to mark it visited; the walk back stops there before
  // following that link.
  std::unordered_map<std::uint64_t, std::uint64_t> parent{{start, start}};
  std::deque<std::uint64_t> open{start};
  std::vector<std::uint64_t> next;
  std::optional<std::uint64_t> goal;
  if (layout->IsSolved(start)) goal = start;
  while (!goal && !open.empty()) {
    const std::uint64_t s = open.front();
    open.pop_front();
    layout->Neighbours(s, next);
    for (const std::uint64_t t : next) {
      if (!parent.emplace(t, s).second) continue;
      if (layout->IsSolved(t)) {
        goal = t;
        break;
      }
      open.push_back(t);
    }
  }
  if (!goal) return {};
  std::deque<GdBoardState> path;
  // Parents lead from goal to start, so each board goes in at the front to give move order.
  for (std::uint64_t s = *goal;; s = parent.at(s)) {
    path.push_front(layout->Unpack(s));
    if (s == start) break;
  }
  return {path.begin(), path.end()};
}

namespace {

// An open-addressing map from packed positions to their index, for the walks below. No packed
// position has its top bit set, so all ones marks an empty slot.
class StateIndex {
 public:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  // The size must stay a power of two, because slots are taken by masking with size - 1; doubling
  // keeps it so.
  StateIndex() { Resize(1 << 12); }

  // The index of the state, inserting it with `next` when new; `added` tells which.
  std::uint32_t Insert(std::uint64_t key, std::uint32_t next, bool& added) {
    // Keeping the table at most half full guarantees an empty slot, which is what ends the probe
    // below. With 4096 slots, 2048 keys fit and the next insertion doubles the table first.
    if ((count_ + 1) * 2 > keys_.size()) Resize(keys_.size() * 2);
    std::size_t at = Slot(key);
    while (keys_[at] != kEmpty) {
      if (keys_[at] == key) {
        added = false;
        return values_[at];
      }
      at = (at + 1) & (keys_.size() - 1);
    }
    keys_[at] = key;
    values_[at] = next;
    ++count_;
    added = true;
    return next;
  }

 private:
  // The mask keeps only low bits, which in a small table would be the first few blocks' positions
  // alone; the shifts and multiplication let the later blocks count as well.
  std::size_t Slot(std::uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & (keys_.size() - 1);
  }
  void Resize(std::size_t size) {
    std::vector<std::uint64_t> keys = std::move(keys_);
    std::vector<std::uint32_t> values = std::move(values_);
    keys_.assign(size, kEmpty);
    values_.assign(size, 0);
    // Insert counts the moved keys again. The new table is twice the old one, so these insertions
    // cannot trigger another resize.
    count_ = 0;
    bool added = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != kEmpty) Insert(keys[i], values[i], added);
    }
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
  std::size_t count_ = 0;
};

}  // namespace

std::optional<GdComponent> GdExplore(const GdPackedLayout& layout, std::uint64_t start, std::size_t maxStates) {
  GdComponent c;
  StateIndex index;
  // The moves as a compressed adjacency list, kept for the second walk.
  std::vector<std::uint32_t> edgeStart{0};
  std::vector<std::uint32_t> edges;
  bool added = false;
  c.states.push_back(start);
  index.Insert(start, 0, added);
  std::vector<std::uint64_t> next;
  // The state list is also the queue: it grows while it is walked, and a state's place in it is
  // its index.
  for (std::size_t at = 0; at < c.states.size(); ++at) {
    layout.Neighbours(c.states[at], next);
    for (const std::uint64_t t : next) {
      // The current size is the index a new state gets, so the push below must follow directly; a
      // known state returns its old index.
      edges.push_back(index.Insert(t, static_cast<std::uint32_t>(c.states.size()), added));
      if (added) c.states.push_back(t);
    }
    // State i owns the edges from edgeStart[i] up to edgeStart[i + 1]. If the first two states
    // have 3 and 2 moves, the starts are 0, 3, 5.
    edgeStart.push_back(static_cast<std::uint32_t>(edges.size()));
    // Tested after a whole state is expanded, so the list may pass the limit by one state's moves
    // before the walk gives up; exactly maxStates is accepted.
    if (c.states.size() > maxStates) return std::nullopt;
  }
  // Fewest moves to a solved position: breadth-first from every solved position at once (a
  // move can always be undone, so the moves run both ways).
  c.distance.assign(c.states.size(), -1);
  std::vector<std::uint32_t> open;
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    if (layout.IsSolved(c.states[i])) {
      c.distance[i] = 0;
      open.push_back(static_cast<std::uint32_t>(i));
    }
  }
  for (std::size_t at = 0; at < open.size(); ++at) {
    const std::uint32_t i = open[at];
    for (std::uint32_t e = edgeStart[i]; e < edgeStart[i + 1]; ++e) {
      const std::uint32_t j = edges[e];
      // -1 also means not yet reached, so a state keeps its first and smallest distance.
      if (c.distance[j] != -1) continue;
      c.distance[j] = c.distance[i] + 1;
      open.push_back(j);
    }
  }
  for (std::size_t i = 0; i < c.states.size(); ++i) {
    if (c.distance[i] > c.maxDistance) {
      c.maxDistance = c.distance[i];
      c.hardest = i;
    }
  }
  return c;
}

GdBoardState GdRandomBoard(kit::Random& random, int blocks) {
  constexpr int n = 6;
  constexpr int targetRow = 2;
  GdBoardState board(n);
  board.AddBlock(GdBlock(GdOrientation::Horizontal, {targetRow, random.Int(0, 4)}, 2, 1), 0);
  int id = 2;
  // Attempts are bounded because a crowded board may have no room left; it then ends with fewer
  // blocks. An ID is used up only by a block that was placed, so IDs run on from the target's 1
  // without gaps.
  for (int attempt = 0; attempt < 400 && id - 2 < blocks; ++attempt) {
    const bool horizontal = random.Int(0, 2) == 0;
    const int length = random.Int(0, 10) < 7 ? 2 : 3;
    const int fixed = random.Int(0, n);
    // n - length + 1 is the number of positions that fit: 4 for a three-cell block on six cells.
    const int pos = random.Int(0, n - length + 1);
    // A horizontal block never leaves its row, so one to the right of the target would block it
    // for good.
    if (horizontal && fixed == targetRow) continue;
    const GdCell first = horizontal ? GdCell{fixed, pos} : GdCell{pos, fixed};
    if (board.AddBlock(GdBlock(horizontal ? GdOrientation::Horizontal : GdOrientation::Vertical, first, length, id),
                       -1)) {
      ++id;
    }
  }
  return board;
}

std::optional<GdLevelPick> GdHardestOf(const GdBoardState& board, std::size_t maxStates) {
  const std::optional<GdPackedLayout> layout = GdPackedLayout::Of(board);
  if (!layout) return std::nullopt;
  const std::optional<GdComponent> c = GdExplore(*layout, layout->Pack(board), maxStates);
  // As moves can be undone, either all positions of the set reach a solved one or none does: -1
  // means none, 0 that all are already solved.
  if (!c || c->maxDistance <= 0) return std::nullopt;
  return GdLevelPick{layout->Unpack(c->states[c->hardest]), c->maxDistance};
}

}  // namespace Glidebar
