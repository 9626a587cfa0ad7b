/*
 * Turns random draws into sliding-tile levels and has the solver judge them before they are kept.
 * The steps share one board and a few flags: GeneratePoint sets the start, FindPath lays a track
 * and stores it in pathHints, and FillEmptyCell and ShufflePointsOnPath refuse to run until both
 * exist. slidesSinceTrack_ records moves from the finished track onwards, so that
 * GenerateLevelData can undo them as a fallback proof. GenerateLevel repeats the whole chain until
 * one round passes, and GenerateSection calls it for a graded list. The draws of a run share one
 * Random, so reordering them changes what a seed yields.
 */
#include "games/gridlogic/unrollball/model/unrollball_generator.h"

#include <algorithm>

namespace UnrollBall {

// The random source is held by reference: it must outlive the generator, and draws the caller
// makes from it in between shift the generator's own results.
LevelGenerator::LevelGenerator(Random& random, int cellSize) : random_(random) { board_.SetSize(cellSize); }

void LevelGenerator::ClearBoard() {
  board_.ClearItems();
  pathHints.clear();
  tempFillPoints.clear();
}

void LevelGenerator::SetCellSize(int size) {
  ClearBoard();
  if (size != board_.Size()) {
    board_.SetSize(size);
    // The old cells may lie off the new board.
    hasStart_ = false;
    hasEnd_ = false;
  }
}

void LevelGenerator::GeneratePoint() {
  // Clearing comes first, since it would wipe the start tile that is set below.
  ClearBoard();
  if (board_.CellCount() == 0) return;
  board_.startPoint = board_.IndexToPoint(random_.Int(0, board_.CellCount()));
  hasStart_ = true;
  board_.SetValue(board_.startPoint, static_cast<int>(UnrollBallTileType::PlaceHolder));
  hasShuffed = false;
}

std::optional<Point> LevelGenerator::TryPickEmptyNeighbour(Point cell) {
  std::vector<Point> candidates;
  for (UnrollBallDirection d : kDirections) {
    const Point p = UnrollBallLevelUtil::NeighbourPoint(cell, d);
    // The board test has to come before the value read, because a neighbour of an edge cell can
    // lie outside the grid.
    if (board_.OnBoard(p) && board_.Value(p) == 0) candidates.push_back(p);
  }
  if (candidates.empty()) return std::nullopt;
  return *random_.Pick(candidates);
}

LevelGenerator::PathResult LevelGenerator::FindPath() {
  PathResult result;
  if (isPathFinding) {
    result.toast = kToastPathFinding;
    return result;
  }
  if (!hasStart_) {
    result.toast = kToastNoPoint;
    return result;
  }
  // A walk can never hold more cells than the board, nor end anywhere with fewer than two.
  const bool reachable = pathPointCount >= 2 && pathPointCount <= board_.CellCount();
  isPathFinding = true;
  // A new track lifts the ban on filling that a finished shuffle leaves behind.
  hasShuffed = false;
  std::vector<Point> path;
  // With an impossible length the body never runs, so failedAttempts stays 0 and control drops
  // straight to the give-up branch.
  for (int attempt = 0; reachable && attempt < maxPathAttempts && !result.found; ++attempt) {
    board_.lockPoints.Clear();
    tempFillPoints.clear();
    for (int i = 0; i < board_.CellCount(); ++i) {
      const Point p = board_.IndexToPoint(i);
      // The start is left out of the wipe: the tile value GeneratePoint gave it keeps the walk
      // from stepping back onto it.
      if (p != board_.startPoint) board_.SetValue(p, 0);
    }
    path.assign(1, board_.startPoint);
    Point cell = board_.startPoint;
    while (true) {
      const std::optional<Point> next = TryPickEmptyNeighbour(cell);
      if (!next) break;
      path.push_back(*next);
      // Marking the cell at once makes the walk self-avoiding, as TryPickEmptyNeighbour offers
      // only cells of value 0. The real tile type has to wait for ApplyPathTypes, because it also
      // depends on the cell that follows.
      board_.SetValue(*next, static_cast<int>(UnrollBallTileType::PlaceHolder));
      cell = *next;
      // The path already holds the start, so a pathPointCount of 8 is reached after 7 steps.
      if (static_cast<int>(path.size()) == pathPointCount) {
        board_.endPoint = cell;
        hasEnd_ = true;
        result.found = true;
        break;
      }
    }
    if (!result.found) ++result.failedAttempts;
  }
  isPathFinding = false;
  if (!result.found) {
    // Given up: the board goes back to the bare start, as after GeneratePoint.
    for (int i = 0; i < board_.CellCount(); ++i) {
      const Point p = board_.IndexToPoint(i);
      if (p != board_.startPoint) board_.SetValue(p, 0);
    }
    board_.lockPoints.Clear();
    // Empty hints mark the track as absent, which makes FillEmptyCell and ShufflePointsOnPath
    // refuse.
    pathHints.clear();
    result.toast = kToastPathGaveUp;
    return result;
  }
  ApplyPathTypes(path);
  return result;
}

// Swaps the walk's placeholders for track pieces, each chosen from the cells before and after it;
// the first cell has no previous and the last no next. Expects endPoint to be set already, since
// both ends are locked here.
void LevelGenerator::ApplyPathTypes(const std::vector<Point>& path) {
  // The record of slides has to begin at the finished track: GenerateLevelData undoes it in
  // reverse and expects to arrive there.
  slidesSinceTrack_.clear();
  board_.lockPoints.Add(board_.startPoint);
  board_.lockPoints.Add(board_.endPoint);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const std::optional<Point> previous = i > 0 ? std::optional<Point>(path[i - 1]) : std::nullopt;
    const std::optional<Point> next = i + 1 < path.size() ? std::optional<Point>(path[i + 1]) : std::nullopt;
    board_.SetValue(path[i], static_cast<int>(UnrollBallLevelUtil::TileTypeFor(path[i], previous, next)));
  }
  // Taken before any filler is placed, so the hints hold the track's tiles and 0 in every other
  // cell.
  pathHints = board_.Values();
}

bool LevelGenerator::ToggleLock(Point cell) {
  if (!board_.OnBoard(cell)) return false;
  if ((hasStart_ && cell == board_.startPoint) || (hasEnd_ && cell == board_.endPoint) || board_.HasValue(cell)) {
    return false;
  }
  // Remove doubles as the test: when it finds no lock to take away, one is added.
  if (!board_.lockPoints.Remove(cell)) board_.lockPoints.Add(cell);
  return true;
}

std::string LevelGenerator::FillEmptyCell() {
  if (!hasStart_ || !hasEnd_) return kToastNoPoint;
  if (pathHints.empty()) return kToastNoPath;
  if (isPathFinding) return kToastWaitPath;
  if (hasShuffed) return kToastFillAfterShuffle;
  // Undoing the previous filling first lets the step be repeated with other counts without fillers
  // piling up. This relies on the fillers still being where they were put, which is why a finished
  // shuffle blocks the step above.
  for (Point p : tempFillPoints) board_.SetValue(p, 0);
  tempFillPoints.clear();
  std::vector<Point> empty;
  for (int i = 0; i < board_.CellCount(); ++i) {
    if (board_.Values()[static_cast<std::size_t>(i)] == 0) empty.push_back(board_.IndexToPoint(i));
  }
  const int emptyCount = static_cast<int>(empty.size());
  // Nothing to place counts as success. With 10 empty cells, an emptyCellCount of 10 or more
  // leaves the board as it is, and so does 0 or less.
  if (emptyCellCount <= 0 || emptyCellCount >= emptyCount) return {};
  // With 10 empty cells and emptyCellCount 2, eight are filled; a distractionCount of 2 gives the
  // first two a track piece and the other six a PlaceHolder. Locks are not looked at, so a locked
  // empty cell may receive a filler, which the shuffle then leaves in place.
  for (int i = 0; i < emptyCount - emptyCellCount; ++i) {
    const std::size_t pick = random_.Index(empty.size());
    const Point cell = empty[pick];
    empty.erase(empty.begin() + static_cast<std::ptrdiff_t>(pick));
    const UnrollBallTileType type =
        i < distractionCount ? UnrollBallLevelUtil::RandomFillType(random_) : UnrollBallTileType::PlaceHolder;
    board_.SetValue(cell, static_cast<int>(type));
    tempFillPoints.push_back(cell);
  }
  return {};
}

std::optional<Point> LevelGenerator::TryPickShuffleNeighbour(Point cell, std::optional<Point> previous) {
  std::vector<Point> candidates;
  for (UnrollBallDirection d : kDirections) {
    const Point p = UnrollBallLevelUtil::NeighbourPoint(cell, d);
    // Skips other holes, which have no tile to give, and locked tiles, which must stay put. The
    // cell the hole has just left is skipped too, since going back would merely undo the last
    // slide.
    if (!board_.OnBoard(p) || board_.Value(p) == 0 || (previous && p == *previous) || board_.IsLocked(p)) continue;
    candidates.push_back(p);
  }
  if (candidates.empty()) return std::nullopt;
  return *random_.Pick(candidates);
}

std::string LevelGenerator::ShufflePointsOnPath(std::vector<Slide>* slides) {
  if (!hasStart_ || !hasEnd_) return kToastNoPoint;
  if (pathHints.empty()) return kToastNoPath;
  if (isPathFinding) return kToastWaitPath;
  if (isShuffling) return kToastShuffling;
  std::vector<Point> holes;
  for (int i = 0; i < board_.CellCount(); ++i) {
    if (board_.Values()[static_cast<std::size_t>(i)] == 0) holes.push_back(board_.IndexToPoint(i));
  }
  // More holes than emptyCellCount means that the filling was not done, or not with the present
  // count.
  if (emptyCellCount < static_cast<int>(holes.size())) return kToastFillFirst;
  // Stays set after the return, so a second shuffle is refused until FinishShuffle is called.
  isShuffling = true;
  // The list stays valid while it is worked through: a walk slides tiles only into its own hole,
  // so the later holes are still empty when their turn comes.
  for (Point hole : holes) {
    // A tile slid into a locked cell could never be moved out again: such a hole stays.
    if (board_.IsLocked(hole)) continue;
    std::optional<Point> previous;
    for (int steps = random_.IntInclusive(20, 29); steps > 0; --steps) {
      const std::optional<Point> tile = TryPickShuffleNeighbour(hole, previous);
      // A hole with no movable tile beside it ends its walk early; the slides made so far stand.
      if (!tile) break;
      board_.MoveItem(hole, *tile);
      slidesSinceTrack_.push_back({*tile, hole});
      if (slides) slides->push_back({*tile, hole});
      // The tile moved into the hole, so the hole is now where the tile was. For a hole at A and a
      // tile at B, the slide is B to A, the next step starts from B, and A is barred as its
      // previous cell.
      previous = hole;
      hole = *tile;
    }
  }
  return {};
}

bool LevelGenerator::ApplyHandSlide(Slide slide) {
  if (!board_.CanSlide(slide)) return false;
  board_.Apply(slide);
  // Recorded only once a track exists, because the record serves to lead back to that track.
  if (!pathHints.empty()) slidesSinceTrack_.push_back(slide);
  return true;
}

void LevelGenerator::FinishShuffle() {
  // Without a running shuffle the call does nothing; otherwise a stray call would block
  // FillEmptyCell.
  if (!isShuffling) return;
  isShuffling = false;
  hasShuffed = true;
}

// Builds the record, loads it into a separate board and solves it there, so the designer's board
// is not touched. `level` is written only when the answer is Made.
LevelGenerator::LevelCheck LevelGenerator::GenerateLevelData(UnrollBallLevel& level, std::size_t solveLimit,
                                                             SolveResult* solution, bool acceptReplay) const {
  const std::vector<int>& items = board_.Values();
  bool any = false;
  for (int v : items) any = any || v != 0;
  if (!any) return LevelCheck::Empty;
  if (pathHints.empty()) return LevelCheck::NoHints;
  if (board_.lockPoints.Empty()) return LevelCheck::NoLocks;
  UnrollBallLevel made;
  made.items = items;
  made.hints = pathHints;
  made.start = board_.PointToIndex(board_.startPoint);
  made.end = board_.PointToIndex(board_.endPoint);
  for (Point p : board_.lockPoints.Points()) made.locked.push_back(board_.PointToIndex(p));
  // Only the level's own locks count: a designer's board has no tutorial locks.
  UnrollBallBoard check;
  check.LoadLevel(made);
  SolveResult solved = SolveBoard(check, solveLimit);
  // Copied before the status is judged, so the caller also sees the search result of a refused
  // level.
  if (solution) *solution = solved;
  if (solved.status == SolveResult::Status::Unsolvable) return LevelCheck::Unsolvable;
  if (solved.status == SolveResult::Status::Unknown) {
    // The fallback needs recorded slides; without them there is nothing to undo and the level
    // stays unproven.
    if (!acceptReplay || slidesSinceTrack_.empty()) return LevelCheck::Unproven;
    // Every slide can be undone: the moves since the track, backwards, are a way to win.
    UnrollBallBoard replay = check;
    SolveResult witness;
    for (auto it = slidesSinceTrack_.rbegin(); it != slidesSinceTrack_.rend(); ++it) {
      // Slides a to b, then c to d, are undone as d to c, then b to a. Each one must be legal on
      // the board as it then stands, or the proof is dropped.
      const Slide back{it->to, it->from};
      if (!replay.CanSlide(back)) return LevelCheck::Unproven;
      replay.Apply(back);
      witness.slides.push_back(back);
    }
    if (!replay.CheckLevelConnection()) return LevelCheck::Unproven;
    witness.status = SolveResult::Status::Solved;
    // Replaces the unfinished search result. This witness merely wins; it need not be the shortest
    // way.
    if (solution) *solution = witness;
  }
  level = std::move(made);
  return LevelCheck::Made;
}

const char* LevelGenerator::Describe(LevelCheck check) {
  switch (check) {
    case LevelCheck::Made: return "made";
    case LevelCheck::Empty: return "the board is empty";
    case LevelCheck::NoHints: return "there is no track";
    case LevelCheck::NoLocks: return "nothing is locked";
    case LevelCheck::Unsolvable: return "no slides complete the track";
    case LevelCheck::Unproven: return "the search for a winning track gave up";
  }
  return "";
}

// One generator serves all rounds, and GeneratePoint clears its board at the start of each. A
// failed round notes its reason in `why` and moves on, so the last reason is the one left when
// none succeeds.
Generated GenerateLevel(const GenerateOptions& options, Random& random) {
  Generated out;
  LevelGenerator gen(random, options.size);
  gen.emptyCellCount = options.blanks;
  gen.pathPointCount = options.pathLength;
  gen.distractionCount = options.fillers;
  for (out.rounds = 1; out.rounds <= options.tries; ++out.rounds) {
    gen.GeneratePoint();
    const LevelGenerator::PathResult path = gen.FindPath();
    if (!path.found) {
      out.why = "no track of " + std::to_string(options.pathLength) + " cells";
      continue;
    }
    std::vector<Point> open;
    for (int i = 0; i < gen.Board().CellCount(); ++i) {
      if (gen.Board().Values()[static_cast<std::size_t>(i)] == 0) open.push_back(gen.Board().IndexToPoint(i));
    }
    // Locks go on before filling because ToggleLock refuses cells that hold a tile. Each pick
    // leaves the list, as choosing the same cell twice would switch its lock off again.
    for (int k = 0; k < options.locks && !open.empty(); ++k) {
      const std::size_t pick = random.Index(open.size());
      gen.ToggleLock(open[pick]);
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (std::string toast = gen.FillEmptyCell(); !toast.empty()) {
      out.why = toast;
      continue;
    }
    if (std::string toast = gen.ShufflePointsOnPath(nullptr); !toast.empty()) {
      out.why = toast;
      continue;
    }
    // There is no animation to wait for. GeneratePoint does not reset the shuffling flag, so
    // without this call the next round's shuffle would be refused.
    gen.FinishShuffle();
    UnrollBallLevel level;
    SolveResult solved;
    const LevelGenerator::LevelCheck check = gen.GenerateLevelData(level, options.solveLimit, &solved);
    if (check != LevelGenerator::LevelCheck::Made) {
      out.why = LevelGenerator::Describe(check);
      continue;
    }
    // acceptReplay is left off above, so this count comes from the solver and not from undone
    // shuffle moves.
    if (static_cast<int>(solved.slides.size()) < options.minSlides) {
      out.why = "won in " + std::to_string(solved.slides.size()) + " slides";
      continue;
    }
    out.level = std::move(level);
    out.slides = static_cast<int>(solved.slides.size());
    out.why.clear();
    return out;
  }
  // The loop leaves the counter one past the limit: 100 failed tries end with 101.
  out.rounds = options.tries;
  return out;
}

namespace {

// The levels split into equal runs, one per value from first to last.
int Between(int first, int last, int i, int count) {
  if (count <= 1 || first == last) return first;
  // Widening the span by one gives the last value a run as long as the others. From 4 to 5 over 30
  // levels the span is 2: i = 14 gives 28 / 30 = 0, so 4, and i = 15 gives 30 / 30 = 1, so 5. A
  // falling range uses a negative span in the same way.
  const int span = last - first + (last > first ? 1 : -1);
  return first + span * i / count;
}

}  // namespace

GeneratedSection GenerateSection(const SectionPlan& plan, std::uint64_t seed) {
  GeneratedSection out;
  Random random(seed);
  for (int i = 0; i < plan.count; ++i) {
    // Fields that are not interpolated below, such as tries and solveLimit, come from plan.first
    // for the whole section.
    GenerateOptions options = plan.first;
    options.size = Between(plan.first.size, plan.last.size, i, plan.count);
    options.blanks = Between(plan.first.blanks, plan.last.blanks, i, plan.count);
    options.pathLength = Between(plan.first.pathLength, plan.last.pathLength, i, plan.count);
    options.fillers = Between(plan.first.fillers, plan.last.fillers, i, plan.count);
    options.locks = Between(plan.first.locks, plan.last.locks, i, plan.count);
    options.minSlides = Between(plan.first.minSlides, plan.last.minSlides, i, plan.count);
    Generated made = GenerateLevel(options, random);
    if (!made.level) {
      out.error = "level " + std::to_string(i + 1) + " (" + std::to_string(options.size) + "x" +
                  std::to_string(options.size) + ", track " + std::to_string(options.pathLength) +
                  "): gave up after " + std::to_string(made.rounds) + " tries, " + made.why;
      // The levels made so far are returned with the error, still in the order of making.
      return out;
    }
    out.levels.list.push_back(std::move(*made.level));
    out.slides.push_back(made.slides);
  }
  // Easier first: by board size, then by the fewest slides (the order of making breaks ties).
  std::vector<std::size_t> order(out.slides.size());
  // Sorting indices instead of levels keeps the two parallel lists, levels and slides, in step.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&out](std::size_t a, std::size_t b) {
    const std::size_t sa = out.levels.list[a].items.size(), sb = out.levels.list[b].items.size();
    return sa != sb ? sa < sb : out.slides[a] < out.slides[b];
  });
  GeneratedSection sorted;
  for (std::size_t i : order) {
    sorted.levels.list.push_back(std::move(out.levels.list[i]));
    sorted.slides.push_back(out.slides[i]);
  }
  return sorted;
}

}  // namespace UnrollBall
