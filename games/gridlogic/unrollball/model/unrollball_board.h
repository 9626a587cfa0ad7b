// The rolling-ball board as rules: N x N tile values, the start and end cells, the locks, the
// one move (a tile slides into the empty, unlocked cell beside it) and the win walk along the
// track from the start ray to the end ray.
//
// The board and the level generator share it; the views draw it and animate its moves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_level.h"
#include "games/gridlogic/unrollball/model/unrollball_tiles.h"

namespace UnrollBall {

// One move: the tile in `from` slides into the empty cell `to` beside it.
struct Slide {
  Point from;
  Point to;
  friend bool operator==(const Slide&, const Slide&) = default;
};

// A small set of cells that keeps the order in which they joined (the locks are stored in it).
class PointSet {
 public:
  bool Contains(Point p) const;
  // False when the cell was in already.
  bool Add(Point p);
  bool Remove(Point p);
  void Clear() { points_.clear(); }
  bool Empty() const { return points_.empty(); }
  std::size_t Size() const { return points_.size(); }
  const std::vector<Point>& Points() const { return points_; }

 private:
  std::vector<Point> points_;
};

class UnrollBallBoard {
 public:
  // A board of no cells.
  UnrollBallBoard() = default;
  explicit UnrollBallBoard(int size) { SetSize(size); }

  int Size() const { return size_; }
  int CellCount() const { return size_ * size_; }
  // A new, empty size x size grid; locks, start and end stay.
  void SetSize(int size);
  // Every value 0 and both lock sets empty; the size stays.
  void ClearItems();

  bool OnBoard(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < size_ && p.y < size_; }
  int PointToIndex(Point p) const { return UnrollBall::PointToIndex(p, size_); }
  Point IndexToPoint(int index) const { return UnrollBall::IndexToPoint(index, size_); }

  // The value of a cell on the board (0 empty).
  int Value(Point p) const { return values_[static_cast<std::size_t>(PointToIndex(p))]; }
  void SetValue(Point p, int value) { values_[static_cast<std::size_t>(PointToIndex(p))] = value; }
  bool HasValue(Point p) const { return OnBoard(p) && Value(p) != 0; }
  // The values in cell-index order (x * N + y).
  const std::vector<int>& Values() const { return values_; }
  // Replaces every value; `values` holds CellCount() entries.
  void LoadValues(const std::vector<int>& values) { values_ = values; }

  Point startPoint;
  Point endPoint;
  PointSet lockPoints;           // locked cells of the level, drawn with a lock
  PointSet invisibleLockPoints;  // extra locks without a picture (the tutorial's)

  bool IsLocked(Point p) const { return lockPoints.Contains(p) || invisibleLockPoints.Contains(p); }
  // Every cell joins invisibleLockPoints.
  void LockAllPoints();

  // Builds the board from a level: its size, values, start, end and locks. Refuses (returns
  // the reason, board unchanged) a level whose items are not a square board.
  std::string LoadLevel(const UnrollBallLevel& level);

  // The tile in `from` may slide into `to`: both on the board and side by side, `from` holds an
  // unlocked tile and `to` is empty and not locked.
  bool CanSlide(Slide slide) const;
  // Moves the value of `tile` into `empty` (MoveItem's exchange); no rule is checked.
  void MoveItem(Point empty, Point tile);
  void Apply(Slide slide) { MoveItem(slide.to, slide.from); }
  // Every move possible now, hole by hole in cell-index order, neighbours Left, Right, Up, Down.
  std::vector<Slide> PossibleSlides() const;

  // The win walk: the cells of the complete track from the start to the end, with the end cell
  // twice (the ball's last two waypoints); none when the track is not complete.
  std::optional<std::vector<Point>> CheckLevelConnection() const;

 private:
  int size_ = 0;
  std::vector<int> values_;
};

}  // namespace UnrollBall
