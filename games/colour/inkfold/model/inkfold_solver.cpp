/*
 * Finds the shortest win by working on connected areas instead of single cells. SolveFewestMoves
 * builds the area graph once, and Search then changes only a colour per area, merging touching
 * areas of equal colour into groups again at every state. Sets of areas and of groups are 64-bit
 * masks walked from the lowest bit up, which is why the graph is refused above 64 areas. ApplyMove
 * and ColorsLeft work on the plain digits and do not need the graph.
 */
#include "games/colour/inkfold/model/inkfold_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "games/colour/inkfold/model/inkfold_board.h"

namespace Inkfold {

namespace {

// The cells sharing an edge with `index`, whatever their colour.
int EdgeNeighbours(int index, std::array<int, 3>& out) {
  // Cells are numbered up each column, so index + 1 is the cell above and index +
  // kVerticalItemCount the same height one column right. A cell has one sideways neighbour at
  // most: to the right when IsPointToLeft holds, otherwise to the left. The y and x checks keep a
  // column's end from running into the next column and the outer columns from leaving the board.
  const Point p = BaseInkfoldGame::IndexToPoint(index);
  int n = 0;
  if (p.y + 1 < kVerticalItemCount) out[static_cast<std::size_t>(n++)] = index + 1;
  if (p.y >= 1) out[static_cast<std::size_t>(n++)] = index - 1;
  if (BaseInkfoldGame::IsPointToLeft(p)) {
    if (p.x + 1 < kHorizontalSize) out[static_cast<std::size_t>(n++)] = index + kVerticalItemCount;
  } else if (p.x >= 1) {
    out[static_cast<std::size_t>(n++)] = index - kVerticalItemCount;
  }
  return n;
}

using Key = std::array<std::uint64_t, 3>;

struct KeyHash {
  std::size_t operator()(const Key& k) const noexcept {
    std::uint64_t h = k[0] * 0x9E3779B97F4A7C15ull;
    h ^= (k[1] + 0x7F4A7C159E3779B9ull) * 0xBF58476D1CE4E5B9ull;
    h ^= (k[2] + 0x94D049BB133111EBull) * 0x94D049BB133111EBull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

class Search {
 public:
  Search(const InkfoldAreaGraph& graph, long long budget) : g(graph), nodeBudget(budget) {
    std::uint8_t present = 0;
    for (int c : g.color) present = static_cast<std::uint8_t>(present | (1u << c));
    // Colour 0 is left out, and the 8-bit mask has room for colours up to 7. Only colours on the
    // starting board are ever tried as moves.
    for (int c = 1; c < 8; ++c) {
      if (present & (1u << c)) palette.push_back(c);
    }
  }

  InkfoldSolveResult Run(int maxMoves) {
    InkfoldSolveResult result;
    std::vector<int> colors = g.color;
    int bound = LowerBound(colors);
    // Each pass allows one move more than the last, so the first pass that succeeds has the fewest
    // moves. When the bound already exceeds maxMoves no pass runs and the result is unsolved with
    // 0 nodes. The node count and the seen table carry over between passes, so the budget covers
    // all of them together.
    for (int limit = bound; limit <= maxMoves; ++limit) {
      path.clear();
      if (Dfs(colors, limit)) {
        result.solved = true;
        // The path names an area, while a move names a cell. The area's first cell will do,
        // because tapping any cell of a merged group floods the whole group.
        for (const auto& [area, color] : path) result.moves.push_back({g.cells[static_cast<std::size_t>(area)].front(), color});
        break;
      }
      if (exhausted) break;
    }
    result.budgetExhausted = exhausted;
    result.nodes = nodes;
    return result;
  }

 private:
  // Two numberings are in use here: bits in members stand for areas of the graph, bits in adjacent
  // stand for positions in these vectors. Groups next to each other always differ in colour, since
  // equal ones have been merged.
  struct Groups {
    std::vector<std::uint64_t> members;  // original areas in each group
    std::vector<int> color;
    std::vector<std::uint64_t> adjacent; // groups next to each group
  };

  Groups Group(const std::vector<int>& colors) const {
    Groups out;
    const int n = g.AreaCount();
    // Shifting a 64-bit value by 64 is undefined, so a full set of 64 areas needs its own case.
    // For n = 3 the mask is binary 111.
    std::uint64_t left = n == 64 ? ~0ull : ((1ull << n) - 1);
    std::vector<int> groupOf(static_cast<std::size_t>(n), -1);
    while (left) {
      const int seed = std::countr_zero(left);
      const int c = colors[static_cast<std::size_t>(seed)];
      std::uint64_t sameColor = 0;
      for (std::uint64_t m = left; m; m &= m - 1) {
        const int a = std::countr_zero(m);
        if (colors[static_cast<std::size_t>(a)] == c) sameColor |= 1ull << a;
      }
      std::uint64_t group = 1ull << seed;
      std::uint64_t frontier = group;
      while (frontier) {
        std::uint64_t next = 0;
        for (std::uint64_t m = frontier; m; m &= m - 1) next |= g.neighbours[static_cast<std::size_t>(std::countr_zero(m))];
        // Keeping only areas of the same colour that are not yet in the group makes the frontier
        // run empty, which ends the loop.
        next &= sameColor & ~group;
        group |= next;
        frontier = next;
      }
      const int index = static_cast<int>(out.members.size());
      for (std::uint64_t m = group; m; m &= m - 1) groupOf[static_cast<std::size_t>(std::countr_zero(m))] = index;
      out.members.push_back(group);
      out.color.push_back(c);
      left &= ~group;
    }
    out.adjacent.assign(out.members.size(), 0);
    for (std::size_t i = 0; i < out.members.size(); ++i) {
      std::uint64_t around = 0;
      for (std::uint64_t m = out.members[i]; m; m &= m - 1) around |= g.neighbours[static_cast<std::size_t>(std::countr_zero(m))];
      around &= ~out.members[i];
      for (std::uint64_t m = around; m; m &= m - 1) out.adjacent[i] |= 1ull << groupOf[static_cast<std::size_t>(std::countr_zero(m))];
    }
    return out;
  }

  static int DistinctColors(const std::vector<int>& colors) {
    std::uint8_t seen = 0;
    for (int c : colors) seen = static_cast<std::uint8_t>(seen | (1u << c));
    return std::popcount(seen);
  }

  int LowerBound(const std::vector<int>& colors) const { return LowerBound(colors, Group(colors)); }

  // Walks breadth-first from every group to find the longest shortest path, then halves it
  // rounding up. Five groups in a row coloured 1 2 1 2 1 give a path of 4 and a bound of 2, while
  // the colour count alone would give 1. Groups cut off by holder cells are not reached and simply
  // do not add to the depth.
  static int LowerBound(const std::vector<int>& colors, const Groups& groups) {
    int eccentricity = 0;
    for (std::size_t s = 0; s < groups.members.size(); ++s) {
      std::uint64_t reached = 1ull << s;
      std::uint64_t frontier = reached;
      int depth = 0;
      while (true) {
        std::uint64_t next = 0;
        for (std::uint64_t m = frontier; m; m &= m - 1) next |= groups.adjacent[static_cast<std::size_t>(std::countr_zero(m))];
        next &= ~reached;
        if (!next) break;
        reached |= next;
        frontier = next;
        ++depth;
      }
      eccentricity = std::max(eccentricity, depth);
    }
    return std::max(DistinctColors(colors) - 1, (eccentricity + 1) / 2);
  }

  Key KeyOf(const std::vector<int>& colors) const {
    Key key{0, 0, 0};
    for (std::size_t i = 0; i < colors.size(); ++i) {
      const std::size_t bit = i * 3;
      key[bit / 64] |= static_cast<std::uint64_t>(colors[i]) << (bit % 64);
      // Three bits per area fill the three words exactly at 64 areas. Area 21 starts at bit 63, so
      // one bit goes into the first word and the other two into the second. Area 63 starts at bit
      // 61 of the last word and just fits, so no fourth word is touched.
      if (bit % 64 > 61) key[bit / 64 + 1] |= static_cast<std::uint64_t>(colors[i]) >> (64 - bit % 64);
    }
    return key;
  }

  bool Dfs(const std::vector<int>& colors, int movesLeft) {
    if (DistinctColors(colors) <= 1) return true;
    if (nodeBudget > 0 && nodes >= nodeBudget) {
      exhausted = true;
      return false;
    }
    ++nodes;
    const Key key = KeyOf(colors);
    // The table holds the most moves a state has been tried with. A state first met with 3 moves
    // left is dropped when met again with 3 or fewer, but searched again with 4; this is also what
    // lets the next pass get beyond the starting state.
    auto [it, inserted] = seen.try_emplace(key, movesLeft);
    if (!inserted) {
      if (it->second >= movesLeft) return false;
      it->second = movesLeft;
    }
    const Groups groups = Group(colors);
    // With two or more colours the bound is at least 1, so this also stops the recursion when no
    // moves are left.
    if (LowerBound(colors, groups) > movesLeft) return false;
    // Moves that swallow the most areas first.
    struct Candidate {
      int group;
      int color;
      int gain;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < groups.members.size(); ++i) {
      for (int c : palette) {
        if (c == groups.color[i]) continue;
        // The gain counts original areas, not groups: taking the colour of two neighbouring groups
        // with 1 and 3 areas scores 4. Colours that no neighbour has score 0 but stay in the list,
        // so the search remains complete.
        int gain = 0;
        for (std::uint64_t m = groups.adjacent[i]; m; m &= m - 1) {
          const int j = std::countr_zero(m);
          if (groups.color[static_cast<std::size_t>(j)] == c) gain += std::popcount(groups.members[static_cast<std::size_t>(j)]);
        }
        candidates.push_back({static_cast<int>(i), c, gain});
      }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.gain > b.gain; });
    std::vector<int> next(colors.size());
    for (const Candidate& cand : candidates) {
      next = colors;
      const std::uint64_t members = groups.members[static_cast<std::size_t>(cand.group)];
      for (std::uint64_t m = members; m; m &= m - 1) next[static_cast<std::size_t>(std::countr_zero(m))] = cand.color;
      // On success the entry stays, so the path holds the winning moves in order of play; on
      // failure it is popped before the next candidate.
      path.emplace_back(std::countr_zero(members), cand.color);
      if (Dfs(next, movesLeft - 1)) return true;
      path.pop_back();
      if (exhausted) return false;
    }
    return false;
  }

  const InkfoldAreaGraph& g;
  long long nodeBudget;
  long long nodes = 0;
  bool exhausted = false;
  std::vector<int> palette;
  std::vector<std::pair<int, int>> path;
  std::unordered_map<Key, int, KeyHash> seen;
};

}  // namespace

std::optional<InkfoldAreaGraph> BuildAreaGraph(const InkfoldDigits& digits) {
  if (digits.size() != static_cast<std::size_t>(kCellCount)) return std::nullopt;
  InkfoldAreaGraph graph;
  graph.areaOfCell.assign(digits.size(), -1);
  std::array<int, 3> around{};
  for (int start = 0; start < kCellCount; ++start) {
    if (digits[static_cast<std::size_t>(start)] == 0 || graph.areaOfCell[static_cast<std::size_t>(start)] >= 0) continue;
    const int area = graph.AreaCount();
    if (area >= 64) return std::nullopt;
    const int color = digits[static_cast<std::size_t>(start)];
    std::vector<int> members{start};
    graph.areaOfCell[static_cast<std::size_t>(start)] = area;
    // The list serves as the queue of the flood and grows inside the loop, so it is walked by
    // index. Cells get their area number when they are added, so none is added twice.
    for (std::size_t i = 0; i < members.size(); ++i) {
      const int n = EdgeNeighbours(members[i], around);
      for (int k = 0; k < n; ++k) {
        const int next = around[static_cast<std::size_t>(k)];
        if (digits[static_cast<std::size_t>(next)] == color && graph.areaOfCell[static_cast<std::size_t>(next)] < 0) {
          graph.areaOfCell[static_cast<std::size_t>(next)] = area;
          members.push_back(next);
        }
      }
    }
    std::sort(members.begin(), members.end());
    graph.cells.push_back(std::move(members));
    graph.color.push_back(color);
  }
  graph.neighbours.assign(graph.color.size(), 0);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int a = graph.areaOfCell[static_cast<std::size_t>(cell)];
    if (a < 0) continue;
    const int n = EdgeNeighbours(cell, around);
    for (int k = 0; k < n; ++k) {
      const int b = graph.areaOfCell[static_cast<std::size_t>(around[static_cast<std::size_t>(k)])];
      // Only the bit of a is set here. The bit the other way is set when the loop reaches the
      // neighbouring cell, so the relation ends up symmetric.
      if (b >= 0 && b != a) graph.neighbours[static_cast<std::size_t>(a)] |= 1ull << b;
    }
  }
  return graph;
}

InkfoldSolveResult SolveFewestMoves(const InkfoldDigits& digits, int maxMoves, long long nodeBudget) {
  auto graph = BuildAreaGraph(digits);
  if (!graph) return {};
  Search search(*graph, nodeBudget);
  return search.Run(maxMoves);
}

InkfoldDigits ApplyMove(const InkfoldDigits& digits, const InkfoldMove& move) {
  InkfoldDigits out = digits;
  if (move.cell < 0 || move.cell >= static_cast<int>(digits.size())) return out;
  const int from = digits[static_cast<std::size_t>(move.cell)];
  // Without the equal-colour check the flood would never end, because repainted cells would still
  // match the old colour and be pushed again and again. Holder cells do not flood either.
  if (from == 0 || from == move.color) return out;
  std::vector<int> stack{move.cell};
  out[static_cast<std::size_t>(move.cell)] = move.color;
  std::array<int, 3> around{};
  while (!stack.empty()) {
    const int cell = stack.back();
    stack.pop_back();
    const int n = EdgeNeighbours(cell, around);
    for (int k = 0; k < n; ++k) {
      const int next = around[static_cast<std::size_t>(k)];
      if (out[static_cast<std::size_t>(next)] == from) {
        out[static_cast<std::size_t>(next)] = move.color;
        stack.push_back(next);
      }
    }
  }
  return out;
}

int ColorsLeft(const InkfoldDigits& digits) {
  unsigned seen = 0;
  for (int d : digits) {
    if (d > 0) seen |= 1u << d;
  }
  return std::popcount(seen);
}

}  // namespace Inkfold
