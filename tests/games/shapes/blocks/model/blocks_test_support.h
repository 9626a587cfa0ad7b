// Small builders shared by the block-fitting model tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "games/shapes/blocks/model/blocks_level.h"

namespace Blocks::testing {

// A level from its rows, row 0 (the bottom row) first.
inline BlocksLevelData LevelFromRows(std::initializer_list<std::vector<int>> rowsFromBottom) {
  BlocksLevelData level;
  level.setCellsStatus(CellGrid(rowsFromBottom));
  return level;
}

}  // namespace Blocks::testing
