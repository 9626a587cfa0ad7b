// The colour-flood search: a board's areas as a graph (one node per connected area of one
// colour, holder cells left out), and the fewest moves that leave one colour, by iterative
// deepening with two bounds that never overestimate: the colours left minus one, and half the
// longest shortest path between two areas (a move shortens any path by at most two nodes).
// States seen with as many moves to spare are not searched again.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/colour/inkfold/model/inkfold_point.h"

namespace Inkfold {

// The board as digits (0 holder, 1..5 colours), one per cell in cell-index order.
using InkfoldDigits = std::vector<int>;

struct InkfoldAreaGraph {
  std::vector<int> areaOfCell;             // -1 for holder cells
  std::vector<std::vector<int>> cells;     // per area, its cells in index order
  std::vector<int> color;                  // per area
  std::vector<std::uint64_t> neighbours;   // per area, a bit per neighbouring area
  int AreaCount() const { return static_cast<int>(color.size()); }
};

// The areas of a board of the game's size. At most 64 areas are supported: none for more.
std::optional<InkfoldAreaGraph> BuildAreaGraph(const InkfoldDigits& digits);

// One move: tap a cell, flood it with a colour index.
struct InkfoldMove {
  int cell = 0;
  int color = 0;
  friend bool operator==(const InkfoldMove&, const InkfoldMove&) = default;
};

struct InkfoldSolveResult {
  bool solved = false;
  bool budgetExhausted = false;
  std::vector<InkfoldMove> moves;  // in the order of play
  long long nodes = 0;
};

// The fewest moves that win the board, searching at most `maxMoves` deep and `nodeBudget`
// states (0: no bound). The colours used are those on the board.
InkfoldSolveResult SolveFewestMoves(const InkfoldDigits& digits, int maxMoves, long long nodeBudget = 0);

// The board after one move (the tapped cell's area takes the colour).
InkfoldDigits ApplyMove(const InkfoldDigits& digits, const InkfoldMove& move);
// How many colours other than the holder are on the board.
int ColorsLeft(const InkfoldDigits& digits);

}  // namespace Inkfold
