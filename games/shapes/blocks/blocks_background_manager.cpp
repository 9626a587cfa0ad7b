/*
 * Lays a two-coloured checkerboard of tiles under the level's cells, replacing the tiles of the
 * level before.
 */
#include "games/shapes/blocks/blocks_background_manager.h"

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "games/shapes/blocks/blocks_cell_controller.h"

void BlocksBackgroundManager::setLevelData(const Blocks::CellGrid& grid, const Blocks::BlocksAreaUtils& area) {
  // The objects are destroyed before the list is cleared, since the list is how they are found.
  for (BlocksCellController* cell : cells) engine::Object::Destroy(&cell->object());
  cells.clear();
  engine::Object* parent = bgCellParent ? bgCellParent : &object();
  const engine::Color even = BlocksParseColor(Blocks::kBackgroundEven), odd = BlocksParseColor(Blocks::kBackgroundOdd);
  const float side = area.getOneCellWidth() * kBlocksWorldPerCanvas;
  const int n = static_cast<int>(grid.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
      // Cells with a status below this get no tile, which leaves a gap in the background.
      if (grid[r][c] < Blocks::STATUS_TAKED_START) continue;
      const kit::Vec2 corner = area.getCellPosition({r, c});
      BlocksCellController* tile = BlocksCellController::Create(parent, BlocksWorld(corner), side, 0, /*fromCorner=*/true);
      tile->object().SetName("bg" + std::to_string(r) + "-" + std::to_string(c));
      tile->image->sprite = "White";
      tile->SetSide(side);
      // The colour follows the grid position, so gaps don't shift the pattern: (0,0) and (1,1) are
      // even, (0,1) is odd.
      tile->setColor((r + c) % 2 == 0 ? even : odd);
      cells.push_back(tile);
    }
  }
}
