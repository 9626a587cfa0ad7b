/*
 * Holds the tile values in one flat array and applies the sliding rules to it. Moves are listed
 * from the empty cells outward, and each candidate passes through the same check that judges a
 * single slide. The win test follows the track cell by cell from the start and changes nothing.
 * Value and SetValue do not check bounds, so the methods here test a point with OnBoard before
 * reading a cell that may lie outside.
 */
#include "games/gridlogic/unrollball/model/unrollball_board.h"

#include <algorithm>
#include <cstdlib>

namespace UnrollBall {

bool PointSet::Contains(Point p) const { return std::find(points_.begin(), points_.end(), p) != points_.end(); }

bool PointSet::Add(Point p) {
  if (Contains(p)) return false;
  points_.push_back(p);
  return true;
}

bool PointSet::Remove(Point p) {
  auto it = std::find(points_.begin(), points_.end(), p);
  if (it == points_.end()) return false;
  points_.erase(it);
  return true;
}

void UnrollBallBoard::SetSize(int size) {
  size_ = std::max(0, size);
  // A negative size becomes 0, which gives no cells; size 4 gives 16 zeros.
  values_.assign(static_cast<std::size_t>(size_ * size_), 0);
}

void UnrollBallBoard::ClearItems() {
  lockPoints.Clear();
  invisibleLockPoints.Clear();
  std::fill(values_.begin(), values_.end(), 0);
}

void UnrollBallBoard::LockAllPoints() {
  // Add ignores cells already in the set, so calling this twice adds nothing.
  for (int i = 0; i < CellCount(); ++i) invisibleLockPoints.Add(IndexToPoint(i));
}

std::string UnrollBallBoard::LoadLevel(const UnrollBallLevel& level) {
  const int n = BoardSideFor(level.items.size());
  if (n == 0) return "Wrong items";
  ClearItems();
  // The size must be right before the points below are made, since IndexToPoint divides the index
  // by the current side.
  if (n != size_) SetSize(n);
  values_ = level.items;
  startPoint = IndexToPoint(level.start);
  endPoint = IndexToPoint(level.end);
  for (int index : level.locked) lockPoints.Add(IndexToPoint(index));
  return {};
}

bool UnrollBallBoard::CanSlide(Slide slide) const {
  if (!OnBoard(slide.from) || !OnBoard(slide.to)) return false;
  // The distances must add up to 1: a diagonal gives 2 and the same cell gives 0, so both are
  // refused.
  if (std::abs(slide.from.x - slide.to.x) + std::abs(slide.from.y - slide.to.y) != 1) return false;
  return Value(slide.from) != 0 && !IsLocked(slide.from) && Value(slide.to) == 0 && !IsLocked(slide.to);
}

void UnrollBallBoard::MoveItem(Point empty, Point tile) {
  // The tile's value is copied before its cell is cleared; the other order would lose it.
  SetValue(empty, Value(tile));
  SetValue(tile, 0);
}

std::vector<Slide> UnrollBallBoard::PossibleSlides() const {
  std::vector<Slide> slides;
  for (int i = 0; i < CellCount(); ++i) {
    if (values_[static_cast<std::size_t>(i)] != 0) continue;
    const Point hole = IndexToPoint(i);
    if (IsLocked(hole)) continue;
    for (UnrollBallDirection d : kDirections) {
      // At an edge the neighbour may be off the board; CanSlide rejects it before any value is
      // read.
      const Slide slide{UnrollBallLevelUtil::NeighbourPoint(hole, d), hole};
      if (CanSlide(slide)) slides.push_back(slide);
    }
  }
  return slides;
}

// Each round asks the current tile where the track leads, given the cell it came from, and stops
// with no path at the first break.
std::optional<std::vector<Point>> UnrollBallBoard::CheckLevelConnection() const {
  if (!OnBoard(startPoint) || !OnBoard(endPoint)) return std::nullopt;
  Point cell = startPoint;
  std::optional<Point> previous;
  int type = Value(cell);
  std::vector<Point> path{cell};
  // A valid walk never visits a cell twice, so it ends within the board's cell count; the
  // bound only guards against a board that breaks that.
  for (int guard = 0; guard <= CellCount(); ++guard) {
    const std::optional<Point> next =
        UnrollBallLevelUtil::NextPathPoint(cell, previous, UnrollBallLevelUtil::ToTileType(type));
    if (!next || !OnBoard(*next)) return std::nullopt;
    const int v = Value(*next);
    if (v < 2) return std::nullopt;
    // The tile must be exactly the piece that joins the previous cell to the next one.
    if (UnrollBallLevelUtil::TileTypeFor(cell, previous, next) != UnrollBallLevelUtil::ToTileType(type)) {
      return std::nullopt;
    }
    path.push_back(*next);
    if (*next == endPoint) {
      // The walk stops here, so the end cell gets its own check: its ray must point back at the
      // last track cell.
      if (Value(endPoint) != static_cast<int>(UnrollBallLevelUtil::RayTypeTowards(endPoint, cell))) return std::nullopt;
      path.push_back(endPoint);
      return path;
    }
    previous = cell;
    cell = *next;
    type = v;
  }
  return std::nullopt;
}

}  // namespace UnrollBall
