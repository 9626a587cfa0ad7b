// Where a board of cols x rows cells sits in world units: the largest square cell that fits an
// area (capped by a largest cell), the board centred in it, row 0 at the top. World y grows
// upwards, so a cell's row grows downwards on screen.
#pragma once

#include <limits>
#include <optional>

#include "games/kit/model/geometry.h"
#include "games/kit/model/grid.h"

namespace kit {

class BoardLayout {
 public:
  BoardLayout() = default;
  // A board whose cell (0, 0) has its top-left corner at `topLeft`.
  BoardLayout(Grid grid, float cellSize, Vec2 topLeft) : grid_(grid), cell_(cellSize), topLeft_(topLeft) {}

  // The board fitted into `area` with `gap` cells of margin on every side; the cell is no
  // larger than `maxCell`. A board without cells or an empty area gets cell size 0.
  static BoardLayout Fit(Grid grid, Rect area, float maxCell = std::numeric_limits<float>::infinity(),
                         float gap = 0);

  const Grid& grid() const { return grid_; }
  float CellSize() const { return cell_; }
  Vec2 TopLeft() const { return topLeft_; }
  Rect Bounds() const;

  Vec2 CellCentre(GridPoint p) const;
  Rect CellRect(GridPoint p) const;
  // The cell under a world point; none off the board (or with cell size 0).
  std::optional<GridPoint> CellAt(Vec2 world) const;
  // The cell under a world point, clamped onto the board (none only with cell size 0).
  std::optional<GridPoint> NearestCell(Vec2 world) const;

 private:
  Grid grid_;
  float cell_ = 0;
  Vec2 topLeft_;
};

}  // namespace kit
