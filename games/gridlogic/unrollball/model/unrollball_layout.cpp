/*
 * Computes where the board, its cells and the ball's waypoints lie in world units, and maps world
 * points back to cells. LayoutBoard has to run first: it fixes the board rectangle once, then
 * derives the cell measures and the grid that the other methods read. World y grows upwards while
 * rows count downwards, so vertical steps change sign between the two.
 */
#include "games/gridlogic/unrollball/model/unrollball_layout.h"

#include <algorithm>
#include <cmath>

namespace UnrollBall {

namespace {
constexpr float kPhoneAspect = 0.5625f;  // 9:16
}

void UnrollBallLayout::LayoutBoard(int n, kit::Vec2 screenPixels, float worldRightX, kit::Vec2 boardCentre) {
  if (!HasRect()) {
    float f = values.squarePercentOfScreen;
    const float aspect = screenPixels.y > 0 ? screenPixels.x / screenPixels.y : kPhoneAspect;
    if (aspect > kPhoneAspect) {
      // Wider screens than a phone's: a narrower share of the width, so the board still fits
      // the height.
      const float narrowed = f * (1 - (aspect - kPhoneAspect) / kPhoneAspect);
      // Only a fifth of the narrowing is given back. At an aspect of 0.75 a share of 0.94 narrows
      // to about 0.627 and ends at about 0.689.
      f = std::min(narrowed + (f - narrowed) * 0.2f, f);
    }
    // Doubling the right edge's x gives the full visible width, which assumes that world x = 0 is
    // mid-screen.
    const float w = f * worldRightX * 2;
    squareRect = kit::Rect::FromCentre(boardCentre, {w, w});
  }
  n_ = std::max(0, n);
  // An empty board resets the cell measures but keeps the rectangle, so a later call still lays
  // out in the same place.
  if (n_ == 0) {
    itemWidth = itemHeight = itemScale = itemSuckDistance = 0;
    cells_ = {};
    return;
  }
  const float pad = values.squarePadding;
  const float margin = values.itemMargin;
  // Four cells in a board 4.39 wide, with padding 0.12 and margin 0.05, get (4.39 - 0.24 - 0.15) /
  // 4 = 1.0 each.
  itemWidth = (squareRect.w - 2 * pad - margin * static_cast<float>(n_ - 1)) / static_cast<float>(n_);
  itemHeight = itemWidth;
  itemScale = itemWidth / values.spriteSize;
  itemSuckDistance = (itemWidth - 0.6f) * 0.5f;
  // One pitch per cell, each cell's tile in its middle and half a margin on either side of it.
  const float top = squareRect.y + squareRect.h;
  cells_ = kit::BoardLayout(kit::Grid{n_, n_}, itemWidth + margin,
                            {squareRect.x + pad - margin / 2, top - pad + margin / 2});
}

kit::Vec2 UnrollBallLayout::PointPosition(Point cell) const { return cells_.CellCentre({cell.x, cell.y}); }

std::optional<Point> UnrollBallLayout::TryGetCellAt(kit::Vec2 world) const {
  if (n_ == 0) return std::nullopt;
  const std::optional<kit::GridPoint> cell = cells_.CellAt(world);
  if (!cell) return std::nullopt;
  return Point(cell->x, cell->y);
}

std::optional<Point> UnrollBallLayout::TryGetSuckedNeighbour(Point cell, kit::Vec2 world) const {
  const kit::Vec2 c = PointPosition(cell);
  const float dx = std::fabs(c.x - world.x);
  const float dy = std::fabs(c.y - world.y);
  // Both offsets must be small to count as the dead zone. With cells 1.0 wide its half-size is
  // 0.2, so a press 0.3 to the right and 0.1 up leaves it and picks the right-hand neighbour.
  if (dx < itemSuckDistance && dy < itemSuckDistance) return std::nullopt;
  Point next = cell;
  if (dx >= dy) {
    next.x += c.x > world.x ? -1 : 1;
  } else {
    next.y += c.y > world.y ? 1 : -1;  // below the centre: the row under it
  }
  if (next.x < 0 || next.y < 0 || next.x >= n_ || next.y >= n_) return std::nullopt;
  return next;
}

std::vector<kit::Vec2> UnrollBallLayout::Waypoints(const std::vector<Point>& path, const UnrollBallBoard& board) const {
  // The offset is given for an unscaled tile, so it has to shrink or grow with the tile.
  const float d = values.circlePointOffset * itemScale;
  std::vector<kit::Vec2> points;
  points.reserve(path.size());
  for (Point p : path) {
    kit::Vec2 shift;
    switch (board.OnBoard(p) ? UnrollBallLevelUtil::ToTileType(board.Value(p)) : UnrollBallTileType::Empty) {
      case UnrollBallTileType::CircleLeftTop: shift = {-d, d}; break;
      case UnrollBallTileType::CircleLeftBottom: shift = {-d, -d}; break;
      case UnrollBallTileType::CircleRightTop: shift = {d, d}; break;
      case UnrollBallTileType::CircleRightBottom: shift = {d, -d}; break;
      default: break;
    }
    points.push_back(PointPosition(p) + shift);
  }
  return points;
}

}  // namespace UnrollBall
