/*
 * Turns two area sizes, a grid side and a tile count into one whole-number tile size, from which
 * BoardTile and SelectTile work out centres. Both methods read the fields ComputeLayout filled, so
 * its result has to exist first.
 */
#include "games/colour/huelane/model/huelane_layout.h"

#include <algorithm>

#include "games/colour/huelane/model/huelane_game.h"

namespace Huelane {

HuelaneLayout ComputeLayout(float answerWidth, float answerHeight, float selectWidth, float selectHeight, int cellCount,
                            int selectTileCount) {
  HuelaneLayout layout;
  layout.answerWidth = static_cast<int>(answerWidth);
  layout.answerHeight = static_cast<int>(answerHeight);
  layout.selectWidth = static_cast<int>(selectWidth);
  layout.selectHeight = static_cast<int>(selectHeight);
  layout.cellCount = std::max(cellCount, 1);
  layout.rows = SelectionRows(selectTileCount);
  layout.columns = SelectionColumns(selectTileCount);
  const int firstSize = layout.answerHeight / layout.cellCount;
  int size = std::min({firstSize, static_cast<int>(selectHeight - 40) / std::max(layout.rows, 2),
                       layout.selectWidth / layout.rows});
  if (layout.columns > 0) size = std::min(size, layout.selectWidth / layout.columns);
  // Small areas can bring the minimum to zero or below, as a selection height under 40 does, so
  // the size is held at 1 or more.
  layout.cellSize = std::max(size, 1);
  return layout;
}

HuelaneLayoutPoint HuelaneLayout::BoardTile(int x, int y) const {
  const int ox = (answerWidth - cellCount * cellSize) / 2 + cellSize / 2;
  // With height 1000, five cells and size 180 the margin is 50, so row 0 is centred at 1000 + 90 -
  // 50 - 180 = 860, half a tile below the board's top edge at 950.
  const int oy = answerHeight + cellSize / 2 - std::max((answerHeight - cellCount * cellSize) / 2, 0);
  return {static_cast<float>(ox + x * cellSize), static_cast<float>(oy - cellSize * (y + 1))};
}

HuelaneLayoutPoint HuelaneLayout::SelectTile(int k) const {
  const int startX = cellSize / 2 + (selectWidth - cellSize * columns) / 2;
  const int startY = selectHeight / 2 - cellSize / 2 - (selectHeight - cellSize * rows) / 2;
  const int cols = std::max(columns, 1);
  return {static_cast<float>(startX + (k % cols) * cellSize), static_cast<float>(startY - (k / cols) * cellSize)};
}

}  // namespace Huelane
