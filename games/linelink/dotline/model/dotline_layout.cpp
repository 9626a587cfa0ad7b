/*
 * Fits the dot grid into a screen and maps between world positions and cells. Layout must run
 * first: it fills the sizes and dot centres that the two lookups read, and has to run again when
 * the screen or the scene data changes.
 */
#include "games/linelink/dotline/model/dotline_layout.h"

#include <algorithm>
#include <cmath>

namespace DotLine {

namespace {

float Round(float v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(static_cast<double>(v) * scale) / scale);
}

}  // namespace

void BoardLayout::Layout(float screenWidth, float screenHeight, float viewHalfWidth, Vec2 centre) {
  const float aspect = screenWidth / screenHeight;
  float share = squarePercentOfScreen;
  if (aspect > 0.5625f) {
    // Wider than 9:16: the square gives up part of its share so it still fits the height.
    const float p = squarePercentOfScreen;
    // The factor is 1 at exactly 9:16, so the size does not jump there. At aspect 0.75 and p 0.9
    // it is 0.8 * 0.667 + 0.2 = 0.733, a share of 0.66.
    const float narrowed = 0.8f * (2 - aspect / 0.5625f) * p + 0.2f * p;
    share = std::min(narrowed, p);
  }
  const float w = share * viewHalfWidth * 2;
  const float h = dotAspect * w;
  squareRect = {centre.x - w / 2, centre.y + h / 2, w, h};
  itemWidth = Round((w - 2 * squarePadding) / static_cast<float>(cellSize), 4);
  itemHeight = Round(dotAspect * itemWidth, 4);
  dotItemWidth = itemWidth * dotPercentOfItem;
  dotItemHeight = dotAspect * dotItemWidth;
  lineWidth = dotItemWidth * linePercentOfDot;
  const float left = squareRect.x + squarePadding + itemWidth / 2;
  const float top = squareRect.y - itemHeight / 2 - squarePadding;
  positions.assign(static_cast<std::size_t>(cellSize * cellSize), Vec2{});
  for (int i = 0; i < cellSize; ++i) {
    for (int j = 0; j < cellSize; ++j) {
      // Column first, the same order as DotIndex; rows subtract because y grows upwards.
      positions[static_cast<std::size_t>(i * cellSize + j)] = {Round(left + static_cast<float>(i) * itemWidth, 5),
                                                               Round(top - static_cast<float>(j) * itemHeight, 5)};
    }
  }
}

std::optional<Point> BoardLayout::TryGetCell(Vec2 position) const {
  if (itemWidth <= 0 || itemHeight <= 0) return std::nullopt;
  // Floor, not a plain cast: -0.3 must become column -1 and be refused, while a cast would make it
  // 0. The right edge itself gives cellSize and is outside.
  const int col = static_cast<int>(std::floor((position.x - (squareRect.x + squarePadding)) / itemWidth));
  const int row = static_cast<int>(std::floor((squareRect.y - squarePadding - position.y) / itemHeight));
  if (col < 0 || col >= cellSize || row < 0 || row >= cellSize) return std::nullopt;
  return Point(col, row);
}

// Dot centres come out as whole numbers, measured from dot (0,0).
Vec2 BoardLayout::ToGrid(Vec2 position) const {
  const Vec2 origin = positions.empty() ? Vec2{} : positions.front();
  return {(position.x - origin.x) / itemWidth, (origin.y - position.y) / itemHeight};
}

}  // namespace DotLine
