// The board square of the dot-line scene in world units (y grows upwards): its size from the
// screen, the dots' centres, and the cell under a position.
#pragma once

#include <optional>
#include <vector>

#include "games/linelink/dotline/model/dotline_geometry.h"

namespace DotLine {

struct SquareRect {
  float x = 0, y = 0, width = 0, height = 0;  // x the left edge, y the top edge
};

struct BoardLayout {
  // Scene data.
  int cellSize = 5;
  float squarePercentOfScreen = 0.9f;
  float squarePadding = 0.1f;
  float dotPercentOfItem = 0.5f;
  float linePercentOfDot = 0.35f;
  float dotAspect = 1.0f;  // the dot sprite's height over its width

  // Computed by Layout.
  SquareRect squareRect;
  float itemWidth = 0, itemHeight = 0;
  float dotItemWidth = 0, dotItemHeight = 0;
  float lineWidth = 0.2f;
  std::vector<Vec2> positions;  // [x * cellSize + y]

  // The square for a screen of the given pixel size whose view reaches `viewHalfWidth` world
  // units right of its centre, centred on `centre`.
  void Layout(float screenWidth, float screenHeight, float viewHalfWidth, Vec2 centre);
  Vec2 GetDotPosition(const Point& p) const { return positions[static_cast<std::size_t>(p.x * cellSize + p.y)]; }
  std::optional<Point> TryGetCell(Vec2 position) const;
  // The grid point (x, y) at a world position, in grid units (unrounded).
  Vec2 ToGrid(Vec2 position) const;
};

}  // namespace DotLine
