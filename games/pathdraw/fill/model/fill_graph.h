// The fill board: an n x n grid of cells (row-major; cell index = row x n + column), the start
// cell, the stored answer, and the solver that finds a covering path.
//
// The solver is a depth-first search that keeps its whole state in the cells (links, tried
// lists, region marks) and prunes after every step with a region test. It is bounded: a parity
// count refuses boards that no path can cover before any search, and the search gives up after
// a number of steps, so no caller ever runs it without end. A bounded stop is told apart from
// "no path exists".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/pathdraw/fill/model/fill_vertex.h"

namespace fill {

enum class SolveStatus {
  Solved,
  NoSolution,  // proven: the search ran to its end, or the parity count refused the board
  NoStart,     // the board has no start cell
  GaveUp,      // the step limit was reached first
};

struct SolveReport {
  SolveStatus status = SolveStatus::NoSolution;
  long steps = 0;
};

class FillGraph {
 public:
  // The bound of the callers on the frame thread: every shipped board solves in well under a
  // thousand steps, and giving up takes about 0.1 s on a 9x9 board (bench/games/pathdraw/fill).
  // The design tool asks for more.
  static constexpr long kDefaultMaxSteps = 20000;

  // A board of side `length` of normal cells; Place changes a cell's kind, then LinkEdges gives
  // every cell that is not blocked its edges (the board has none before).
  explicit FillGraph(int length);
  FillGraph(const FillGraph&) = delete;
  FillGraph& operator=(const FillGraph&) = delete;

  int length = 0;
  FillVertex* start = nullptr;
  std::vector<FillVertex*> answer;
  FillVertex* moveCurrent = nullptr;

  FillVertex* At(int row, int column) const;
  FillVertex* At(int index) const;
  int IndexOf(const FillVertex* vertex) const { return vertex->position.row * length + vertex->position.column; }
  bool Inside(int row, int column) const { return row >= 0 && column >= 0 && row < length && column < length; }
  // Every cell, row-major.
  const std::vector<std::unique_ptr<FillVertex>>& Cells() const { return cells; }

  // Puts a cell of the given kind at (row, column), replacing the one there. Call LinkEdges once
  // every cell is placed.
  FillVertex* Place(int row, int column, FillKind kind);
  void LinkEdges();

  void ResetState();
  bool IsAllFilled() const;
  // The first and last column holding a cell that is not blocked ({0, length - 1} when every
  // cell is blocked): the board is centred on these.
  std::pair<int, int> OpenColumns() const;

  // --- The solver ---------------------------------------------------------------------------

  // The path from the start cell that covers every cell, a hole pair as entry then partner, a
  // cross cell once per pass; empty when there is none, no start cell, or the search gave up
  // after `maxSteps` steps (LastSolve tells which). The board is left reset.
  std::vector<FillVertex*> Solve(long maxSteps = kDefaultMaxSteps);
  const SolveReport& LastSolve() const { return lastSolve; }

  FillVertex* FindNextVertex(FillVertex* vertex) const;
  bool CheckRegions();
  static bool IsCrossVertex(const FillVertex* x) { return x && x->IsCross(); }
  static bool HasSingleCandidate(const FillVertex* x) { return x->GetCandidates(false).size() == 1; }

  // Whether the cells' colours (as on a chess board) allow any covering path: every step of
  // the path changes colour, except a jump between two holes of one colour. A false answer is
  // a proof that no path exists.
  bool ParityAllows() const;

 private:
  // The free neighbours of a plain cell, the path's end counted as one; -1 when a neighbour is
  // a cross cell or a hole, through which it may be reached in other ways.
  int CellWays(const FillVertex* v) const;

  std::vector<std::unique_ptr<FillVertex>> cells;
  SolveReport lastSolve;
};

}  // namespace fill
