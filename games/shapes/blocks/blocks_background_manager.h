// BlocksBackgroundManager: one tile under every board cell of the level, in a two-colour
// checkerboard; cells off the board get none.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/shapes/blocks/model/blocks_layout.h"

class BlocksCellController;
namespace engine {
class Object;
}

class BlocksBackgroundManager : public engine::Component {
 public:
  engine::Object* bgCellParent = nullptr;
  std::vector<BlocksCellController*> cells;

  // Replaces the tiles by those of the level's grid on the given board.
  void setLevelData(const Blocks::CellGrid& grid, const Blocks::BlocksAreaUtils& area);
};
