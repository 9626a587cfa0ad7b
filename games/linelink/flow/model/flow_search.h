// The pruned colour-flow search: paths that join every pair of end points on an n x n grid
// without crossing and cover every cell, for boards far past what the level order of
// `FlowGraph::Solve` can finish.
//
// A state is the cells taken so far and, for each unjoined colour, its two heads (the ends of
// the two partial paths grown from its end points). A step takes one move of one head (into a
// free neighbour, or a join with its partner head) and then, until nothing changes:
//   - forced moves: a head with one move left takes it; a free cell with only two ways in,
//     one of them a head, is taken by that head (it can only be the inside of a line);
//   - dead ends: a head without a move, or a free cell with fewer than two ways in (or whose
//     only ways in are heads of different colours) fails the state;
//   - regions: every region of free cells must touch both heads of some colour (a line that
//     enters it must leave it into its partner), every colour's heads must share a region or
//     touch each other, and as what is left of a line lies in one region, the regions must be
//     matched to colours of their own.
// The next head to branch on is the one with the fewest moves (the most constrained end point),
// its join first. A round of the search that runs long starts again in another tie-break order
// with twice the steps (the states found dead are kept), so one unlucky order cannot hold it.
//
// The search keeps all its state in arrays sized once by the board, undoes moves from a trail,
// and can be run in slices of a given number of steps (one step is one move tried, with its
// propagation), so a caller can bound it by steps, by time, or both, and resume it later.
// Two touching end points are never joined directly, as in the level order: a line has at
// least three cells.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace flow {

enum class SearchStatus {
  kRunning,     // not finished: run it further
  kSolved,      // Paths() holds a solution
  kNoSolution,  // every possibility was refused: these end points have no solution
  kStepLimit,   // gave up at its step limit
  kTimeLimit,   // gave up at its time limit
};

// "solved", "unsolved", "gave up: step limit", "gave up: time limit", "running".
const char* DescribeStatus(SearchStatus status);

class FlowSearch {
 public:
  // Sets up the search of a side x side grid whose pair k has the end points ends[2k] and
  // ends[2k + 1] (cell indices row x side + column). A list of odd length, a cell off the
  // board or a cell named twice gives kNoSolution at once (and false).
  bool Start(int side, const std::vector<int>& ends);

  // Runs until the search ends, or `stepBudget` more steps were taken (0: no bound), or the
  // totals given to SetLimits are reached. Returns the status; kRunning only when the budget
  // ended the slice.
  SearchStatus Run(long stepBudget = 0);

  // Limits over the whole search (0: none). The time is checked every few dozen steps.
  void SetLimits(long maxSteps, double maxSeconds);

  SearchStatus status() const { return status_; }
  long steps() const { return steps_; }
  int side() const { return side_; }

  // The solution, one path per pair in pair order, each from ends[2k] to ends[2k + 1].
  std::vector<std::vector<int>> Paths() const;

 private:
  struct TrailEntry {
    int cell;  // the cell taken, or -1 for a join
    int slot;  // the head that moved: colour x 2 + end
    int previousHead;
  };
  struct Frame {
    int trailMark;
    int moves[4];  // cells to move into; a join is the partner head's cell
    int moveCount;
    int next;
    int slot;
  };

  bool EndPointsCanMeet() const;
  bool Propagate();
  bool CheckRegions();
  // Finds region `region` a colour of its own, moving others along (augmenting paths).
  bool MatchRegion(int region, std::uint64_t callKey);
  int CountMoves(int slot, int* moves) const;
  bool CanJoin(int colour) const;
  void Extend(int slot, int cell);
  void Join(int colour);
  void Move(int slot, int cell);
  void UndoTo(int mark);
  // Chooses the head to branch on and pushes its frame; false when no colour is left open.
  bool PushChoice();
  bool Finished() const { return openColours_ == 0 && freeCells_ == 0; }
  bool Adjacent(int a, int b) const;

  int side_ = 0;
  int cells_ = 0;
  int colours_ = 0;
  std::vector<int> neighbours_;  // 4 per cell: up, left, down, right; -1 off the board
  std::vector<int> colour_;      // per cell: the colour on it, -1 free
  std::vector<int> headAt_;      // per cell: the open head slot on it, -1 none
  std::vector<int> ends_;        // per slot: the end point
  std::vector<int> head_;        // per slot: the head now
  std::vector<char> joined_;     // per colour
  int openColours_ = 0;
  int freeCells_ = 0;
  std::vector<TrailEntry> trail_;
  std::vector<Frame> frames_;
  // The region test's scratch.
  std::vector<std::uint64_t> regionOf_;
  std::vector<std::uint64_t> slotSeen_;
  std::vector<std::uint64_t> colourMet_;
  std::vector<std::uint64_t> colourIn_;   // the last region a colour was listed for
  std::vector<int> queue_;
  std::vector<int> regionColours_;  // per region, the colours that can fill it
  std::vector<int> regionStarts_;
  std::vector<std::uint64_t> matchKey_;
  std::vector<std::uint64_t> matchSeen_;
  std::vector<int> matchOf_;
  std::uint64_t matchRound_ = 0;
  std::uint64_t regionKey_ = 0;
  // The state's hash, kept up to date by every move and undo, and the states found dead.
  struct DeadEntry {
    std::uint64_t hash = 0;
    std::uint64_t epoch = 0;
  };
  std::uint64_t hash_ = 0;
  std::vector<DeadEntry> dead_;
  std::size_t deadMask_ = 0;
  std::uint64_t epoch_ = 0;

  // Restarts: the trail at the top of the search, the round's tie-break offset, and when the
  // round began and how many steps it may take.
  static constexpr long kFirstRound = 2000;
  int rootMark_ = 0;
  int variant_ = 0;
  long restartAt_ = 0;
  long restartBudget_ = kFirstRound;

  SearchStatus status_ = SearchStatus::kNoSolution;
  long steps_ = 0;
  long maxSteps_ = 0;
  double maxSeconds_ = 0;
  std::chrono::steady_clock::time_point begin_;
};

// The neighbours of every cell of a side x side grid, four per cell in the order up, left,
// down, right, -1 off the board.
void GridNeighbours(int side, std::vector<int>& neighbours);

// Cell indices of a list of cell names ("0", "17", ...) of a side x side board; false when a
// name is not a cell of it.
bool CellIndices(int side, const std::vector<std::string>& names, std::vector<int>& cells);

}  // namespace flow
