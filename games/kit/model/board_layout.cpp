/*
 * Fits a grid of square cells into a world rectangle and converts between cells and world points.
 * The state is a cell size and a top-left corner. Every conversion subtracts or negates y, because
 * rows count downwards while world y grows upwards.
 */
#include "games/kit/model/board_layout.h"

#include <algorithm>
#include <cmath>

namespace kit {

BoardLayout BoardLayout::Fit(Grid grid, Rect area, float maxCell, float gap) {
  const float cols = static_cast<float>(grid.cols) + 2 * gap;
  const float rows = static_cast<float>(grid.rows) + 2 * gap;
  // Guards the divisions below. A negative gap can bring cols or rows to zero or less, so the sums
  // are tested too. The resulting cell size 0 makes CellAt and NearestCell return none.
  if (grid.CellCount() == 0 || area.w <= 0 || area.h <= 0 || cols <= 0 || rows <= 0) {
    return BoardLayout(grid, 0, area.Centre());
  }
  // The gap is counted in cells, so it joins the divisor: a 4 x 5 grid with gap 0.5 in a 100 x 120
  // area gives min(100 / 5, 120 / 6) = 20.
  const float cell = std::min({area.w / cols, area.h / rows, maxCell});
  const Vec2 centre = area.Centre();
  const Vec2 topLeft{centre.x - cell * static_cast<float>(grid.cols) / 2,
                     centre.y + cell * static_cast<float>(grid.rows) / 2};
  return BoardLayout(grid, cell, topLeft);
}

Rect BoardLayout::Bounds() const {
  const float w = cell_ * static_cast<float>(grid_.cols);
  const float h = cell_ * static_cast<float>(grid_.rows);
  return {topLeft_.x, topLeft_.y - h, w, h};
}

Vec2 BoardLayout::CellCentre(GridPoint p) const {
  return {topLeft_.x + cell_ * (static_cast<float>(p.x) + 0.5f), topLeft_.y - cell_ * (static_cast<float>(p.y) + 0.5f)};
}

Rect BoardLayout::CellRect(GridPoint p) const { return Rect::FromCentre(CellCentre(p), {cell_, cell_}); }

std::optional<GridPoint> BoardLayout::CellAt(Vec2 world) const {
  if (cell_ <= 0) return std::nullopt;
  const float fx = (world.x - topLeft_.x) / cell_;
  const float fy = (topLeft_.y - world.y) / cell_;
  if (!(fx >= 0 && fy >= 0)) return std::nullopt;  // also refuses NaN
  const GridPoint p{static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))};
  // Refuses the right and lower edges: there fx equals cols or fy equals rows, one past the last
  // cell.
  if (!grid_.Contains(p)) return std::nullopt;
  return p;
}

std::optional<GridPoint> BoardLayout::NearestCell(Vec2 world) const {
  if (cell_ <= 0 || grid_.CellCount() == 0) return std::nullopt;
  const float fx = (world.x - topLeft_.x) / cell_;
  const float fy = (topLeft_.y - world.y) / cell_;
  if (std::isnan(fx) || std::isnan(fy)) return std::nullopt;
  const auto clampTo = [](float f, int n) {
    // Clamps before the cast, so a far or infinite value never reaches the int conversion. With n
    // = 5, 7.3 gives 4 and -2.1 gives 0.
    return static_cast<int>(std::clamp(std::floor(f), 0.0f, static_cast<float>(n - 1)));
  };
  return GridPoint{clampTo(fx, grid_.cols), clampTo(fy, grid_.rows)};
}

}  // namespace kit
