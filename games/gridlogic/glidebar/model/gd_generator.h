// Measuring and making sliding-block levels. A board is packed into one 64-bit word (three bits
// per block: its position along its axis) over a fixed layout of blocks and a 64-bit occupancy
// mask, so that a whole connected set of positions can be walked breadth-first in milliseconds.
// A move is one block slid by one or more cells along its axis, the solver's move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/kit/model/random.h"
#include "games/gridlogic/glidebar/model/gd_board.h"

namespace Glidebar {

// The blocks of a board without their positions, and the packed positions of one board.
class GdPackedLayout {
 public:
  static constexpr int kMaxBlocks = 21;

  // Nullopt when the board does not fit the packing (a side above 8, more than 21 blocks).
  static std::optional<GdPackedLayout> Of(const GdBoardState& board);

  std::uint64_t Pack(const GdBoardState& board) const;
  GdBoardState Unpack(std::uint64_t state) const;
  // Every position one move away, in block order, then by distance, backward first.
  void Neighbours(std::uint64_t state, std::vector<std::uint64_t>& out) const;
  // Nothing stands right of the target in its row.
  bool IsSolved(std::uint64_t state) const;

 private:
  struct Piece {
    bool horizontal = true;
    int fixed = 0;  // the row of a horizontal block, the column of a vertical one
    int length = 2;
    int id = 0;
  };
  std::uint64_t CellsOf(const Piece& p, int pos) const;
  std::uint64_t Mask(std::size_t i, int pos) const { return masks_[i * 8 + static_cast<std::size_t>(pos)]; }
  int Pos(std::uint64_t state, std::size_t i) const { return static_cast<int>((state >> (3 * i)) & 7u); }
  std::uint64_t Occupied(std::uint64_t state) const;

  int n_ = 6;
  std::vector<Piece> pieces_;
  std::vector<std::uint64_t> masks_;  // the cells of block i at position p: [i * 8 + p]
  std::vector<std::uint64_t> exitRow_;  // the cells right of the target at position p
};

// The fewest moves that solve the board (0 when it is solved), nullopt when it cannot be
// solved or does not fit the packing. Breadth-first over every position reachable from it.
std::optional<int> GdFewestMoves(const GdBoardState& board);

// The boards of a shortest solution, from the board itself to the first solved one; empty when
// it cannot be solved or does not fit the packing.
std::vector<GdBoardState> GdShortestPath(const GdBoardState& board);

// One connected set of positions: every position reachable from a start, with its fewest moves
// to a solved position (-1 where no solved position is reachable).
struct GdComponent {
  std::vector<std::uint64_t> states;
  std::vector<int> distance;
  int maxDistance = -1;
  std::size_t hardest = 0;  // the first state of maxDistance
};
// Nullopt when the set holds more than `maxStates` positions.
std::optional<GdComponent> GdExplore(const GdPackedLayout& layout, std::uint64_t start,
                                      std::size_t maxStates = SIZE_MAX);

// A random 6 x 6 board: the target (two cells) in row 2, then up to `blocks` further blocks of
// two or three cells placed at random where they fit, none of them horizontal in the target's
// row.
GdBoardState GdRandomBoard(kit::Random& random, int blocks);

struct GdLevelPick {
  GdBoardState board;
  int fewestMoves = 0;
};

// The hardest position of the connected set of a random board: the board of a level whose
// fewest moves are as many as its set allows. Nullopt when no position of the set is solvable
// or every one is solved, or the set holds more than `maxStates` positions.
std::optional<GdLevelPick> GdHardestOf(const GdBoardState& board, std::size_t maxStates = SIZE_MAX);

}  // namespace Glidebar
