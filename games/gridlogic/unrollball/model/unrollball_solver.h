// The fewest slides that complete a rolling-ball track: a breadth-first search over boards,
// from the level's board to the first one whose track runs from the start to the end.
//
// The search is bounded by the number of boards it may hold; a search that reaches the bound
// answers Unknown, which the generator treats as a level it cannot keep.
#pragma once

#include <cstddef>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_board.h"

namespace UnrollBall {

struct SolveResult {
  enum class Status { Solved, Unsolvable, Unknown };
  Status status = Status::Unknown;
  std::vector<Slide> slides;   // Solved: the moves, in order (empty when the board is won already)
  std::size_t visited = 0;     // boards seen

  bool Solved() const { return status == Status::Solved; }
};

inline constexpr std::size_t kDefaultSolveLimit = 400000;

SolveResult SolveBoard(const UnrollBallBoard& board, std::size_t maxBoards = kDefaultSolveLimit);
SolveResult SolveLevel(const UnrollBallLevel& level, std::size_t maxBoards = kDefaultSolveLimit);

}  // namespace UnrollBall
