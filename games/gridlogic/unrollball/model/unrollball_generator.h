// The rolling-ball level generator's rules, step by step as a designer takes them: a random start
// cell, a random track of a chosen length from it, hand locks on empty cells, filler tiles in
// all but a chosen number of cells, a shuffle that slides tiles into the holes, and the level
// record of the result. The in-build tool scene and the command-line tool both drive it.
//
// Every step that is refused answers with the designer's message and changes nothing. Two
// things differ from a plain random walk and shuffle: the track search gives up after
// maxPathAttempts stuck walks instead of retrying for ever, and the shuffle leaves a hole in a
// locked cell alone (a tile slid into a locked cell could never leave it again). A level is
// made only when a search over slides proves it can be won.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_board.h"
#include "games/gridlogic/unrollball/model/unrollball_solver.h"
#include "games/kit/model/random.h"

namespace UnrollBall {

// The designer's messages, as the tool shows them.
inline constexpr const char* kToastNoPoint = "请先生成点";
inline constexpr const char* kToastPathFinding = "正在寻路...";
inline constexpr const char* kToastNoPath = "请先寻路";
inline constexpr const char* kToastWaitPath = "请等待寻路结束";
inline constexpr const char* kToastFillAfterShuffle = "打乱之后不能填充";
inline constexpr const char* kToastShuffling = "正在打乱...";
inline constexpr const char* kToastFillFirst = "请先填充";
// Ours: the track search gave up.
inline constexpr const char* kToastPathGaveUp = "寻路失败";

class LevelGenerator {
 public:
  explicit LevelGenerator(Random& random, int cellSize = 6);

  // The designer's choices.
  int emptyCellCount = 2;     // cells left empty after filling; the most holes a shuffle accepts
  int pathPointCount = 8;     // cells on the track, start and end included
  int distractionCount = 2;   // filler tiles that carry a track piece; the rest are PlaceHolder
  int maxPathAttempts = 500;  // stuck walks before the track search gives up

  const UnrollBallBoard& Board() const { return board_; }
  // Hand moves while designing go through the same board.
  UnrollBallBoard& MutableBoard() { return board_; }
  bool HasStart() const { return hasStart_; }
  bool HasEnd() const { return hasEnd_; }
  const std::vector<int>& PathHints() const { return pathHints; }
  const std::vector<Point>& TempFillPoints() const { return tempFillPoints; }
  bool IsShuffling() const { return isShuffling; }
  bool HasShuffled() const { return hasShuffed; }

  // Board cleared (tiles, locks, hints, filler); a new size lays out a new grid.
  void SetCellSize(int size);
  void ClearBoard();
  // A new random start cell (value 1) on a cleared board; the end keeps its old value.
  void GeneratePoint();

  struct PathResult {
    bool found = false;
    int failedAttempts = 0;  // stuck walks ("Failed,Retry...")
    std::string toast;       // empty on success
  };
  // A random self-avoiding walk of pathPointCount cells from the start, retried from the same
  // start when it gets stuck, at most maxPathAttempts times. Success: start and end locked,
  // every track cell given its tile, the hints taken.
  PathResult FindPath();

  // Right click on a cell: nothing for the start, the end or a cell with a tile; otherwise the
  // cell's lock is switched. True when it changed.
  bool ToggleLock(Point cell);

  // Filler into all empty cells but emptyCellCount. Empty on success (also when there was
  // nothing to fill), else the refusal's message.
  std::string FillEmptyCell();

  // Starts a shuffle: every unlocked hole walks 20..29 random slides. The board holds the result
  // at once; `slides` lists the moves in order, for the tool to animate. Ends with
  // FinishShuffle (the tool calls it when its animation is over). Empty on success.
  std::string ShufflePointsOnPath(std::vector<Slide>* slides);
  void FinishShuffle();
  // A designer's hand move on the board; false when the board does not take it.
  bool ApplyHandSlide(Slide slide);
  // Every slide since the track was made (shuffle and hand moves), in order.
  const std::vector<Slide>& SlidesSinceTrack() const { return slidesSinceTrack_; }

  enum class LevelCheck { Made, Empty, NoHints, NoLocks, Unsolvable, Unproven };
  // The board as a level record, when it makes one and a search over slides wins it; the
  // search's fewest slides go to `solution` when given. A search that reaches its bound proves
  // nothing; with `acceptReplay` the level is then kept when the slides since the track, undone
  // in reverse from the level's board, complete the track (`solution` gets those slides).
  LevelCheck GenerateLevelData(UnrollBallLevel& level, std::size_t solveLimit = kDefaultSolveLimit,
                               SolveResult* solution = nullptr, bool acceptReplay = false) const;
  static const char* Describe(LevelCheck check);

 private:
  void ApplyPathTypes(const std::vector<Point>& path);
  std::optional<Point> TryPickEmptyNeighbour(Point cell);
  std::optional<Point> TryPickShuffleNeighbour(Point cell, std::optional<Point> previous);

  Random& random_;
  UnrollBallBoard board_;
  bool hasStart_ = false;
  bool hasEnd_ = false;
  std::vector<int> pathHints;
  std::vector<Point> tempFillPoints;
  bool isPathFinding = false;
  bool isShuffling = false;
  bool hasShuffed = false;
  std::vector<Slide> slidesSinceTrack_;
};

// One level made start to finish the way a designer makes it: start, track, hand locks on
// `locks` random empty cells, fill, shuffle; kept when the search proves it and it takes at
// least `minSlides` slides. Each of up to `tries` rounds starts again from a new start cell.
struct GenerateOptions {
  int size = 4;
  int blanks = 2;
  int pathLength = 6;
  int fillers = 2;
  int locks = 0;
  int minSlides = 1;
  int tries = 100;
  std::size_t solveLimit = kDefaultSolveLimit;
};

struct Generated {
  std::optional<UnrollBallLevel> level;
  int slides = 0;        // the fewest slides that win it
  int rounds = 0;        // rounds used
  std::string why;       // why the last round was not kept, when none was
};

Generated GenerateLevel(const GenerateOptions& options, Random& random);

// A section: `count` levels whose choices run evenly from `first` to `last`, each field on its
// own (4 to 5 over 30 levels: fifteen of each), all from one seeded source, then ordered easier
// first: by board size, then by their fewest slides.
struct SectionPlan {
  GenerateOptions first;
  GenerateOptions last;
  int count = 30;
};

struct GeneratedSection {
  UnrollBallLevelList levels;
  std::vector<int> slides;  // the fewest slides of each level
  std::string error;        // set when a level could not be made within its tries
};

GeneratedSection GenerateSection(const SectionPlan& plan, std::uint64_t seed);

}  // namespace UnrollBall
