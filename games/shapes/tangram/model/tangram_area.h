// TangramAreaUtils: the world geometry of the tangram scene's two panels. The game area is a
// square grid of cellCount × cellCount cells into which pieces are dragged; the selection area
// below it holds the pieces not yet placed. It answers where a cell is, how big it is, where a
// dragged piece snaps to, whether a piece sits on its solution cell, and the sizes from which
// the selection area is laid out. The scene fills in the two panels' world rectangles and the
// screen's top-right corner in world units; everything else follows from them.
#pragma once

#include "games/shapes/tangram/model/tangram_level.h"

namespace Tangram {

// An axis-aligned world rectangle by its centre and size.
struct WorldRect {
  Vector3 center;
  float width = 0;
  float height = 0;
};

class TangramAreaUtils {
 public:
  // Most pieces laid out in one row of the selection area.
  static constexpr int SELECT_AREA_ONE_ROW_COUNT = 6;

  TangramAreaUtils() = default;
  TangramAreaUtils(WorldRect gameArea, WorldRect selectArea, Vector3 screenEdge)
      : gameArea_(gameArea), selectArea_(selectArea), screenEdge_(screenEdge) {}

  int cellCount() const { return cellCount_; }
  void setCellCount(int cellCount) { cellCount_ = cellCount; }

  // The top-right corner of the screen in world units.
  Vector3 getScreenEdgeInWorld() const { return screenEdge_; }
  Vector3 getGameMainCenter() const { return gameArea_.center; }
  // The side of the square game area: the smaller side of its panel.
  float getGameMainWidth() const { return std::min(gameArea_.width, gameArea_.height); }
  // The bottom-left corner of the game area.
  Vector3 getGameMainStartXY() const;
  // One cell's side: the scale at which a piece, stored in cell units, shows in the game area.
  float getGameMainScale() const { return getGameMainWidth() / static_cast<float>(cellCount_); }
  Vector3 getGameSelectCenter() const { return selectArea_.center; }
  // (width, height) of the selection area, as x and y.
  Vector3 getGameSelectBounds() const { return {selectArea_.width, selectArea_.height, 0}; }
  // The gap between two pieces in a row: a 48th of the selection width.
  float getGameSelectAreaItemMargin() const { return selectArea_.width / (SELECT_AREA_ONE_ROW_COUNT * 8); }
  // The gap between the two rows: a sixteenth of the selection height.
  float getGameSelectAreaLineMargin() const { return selectArea_.height * 0.0625f; }

  // The centre of the cell under the point (z kept). The remainder keeps the dividend's sign,
  // so a point less than a cell left of or below the area snaps into its first column or row.
  Vector3 adjustPosition(Vector3 oriPos) const;
  // Whether pos lies in the game area (its borders included) and in the cell numbered cellIndex.
  bool checkPositionCorrect(Vector3 pos, int cellIndex) const;
  // The world centre of the piece's centre cell, z 0: where its origin sits when it is solved.
  Vector3 getCorrectPosition(const TangramPieceData& piece) const;
  // The world centre of a cell.
  Vector3 CellCenter(int cellIndex) const;

 private:
  WorldRect gameArea_;
  WorldRect selectArea_;
  Vector3 screenEdge_;
  int cellCount_ = OLD_CELL_COUNT;
};

}  // namespace Tangram
