// Cutting a level grid into its pieces, and tracing the board's outlines (the outer edge and the
// edge of every hole) along the cell corners.
#pragma once

#include <vector>

#include "games/kit/model/geometry.h"
#include "games/kit/model/grid.h"
#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks {

// One piece per distinct index of the level's grid, sorted by index, each box cropped to the
// smallest rectangle that holds the piece's cells; its correct row and column are the lowest row
// and column of those cells. A grid without piece indices gives none.
std::vector<BlocksPiece> generatePieceData(const BlocksLevelData& levelData);

// The outlines of the board as loops of lattice corners, (x, y) = (corner column, corner row)
// with (0, 0) the board's bottom-left corner; each loop's last corner repeats its first. The
// first loop is the outer edge of the board piece whose lowest boundary line comes first; the
// walk runs counter-clockwise (right along its lowest edge first). A grid without board cells
// gives none.
std::vector<std::vector<kit::GridPoint>> TraceOutlines(const CellGrid& cellStatus);

// TraceOutlines with every corner given in board units from the board's bottom-left corner.
std::vector<std::vector<kit::Vec2>> getSelectColliderPos1(const CellGrid& cellStatus, float cellWidth);

}  // namespace Blocks
