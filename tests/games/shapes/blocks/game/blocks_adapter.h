// The block-fitting game seen by the games' test kit: a level is played by dragging every piece
// from its slot to its solution place through the input driver, at the screen points of the
// pieces on screen.
#pragma once

#include "engine/input/input_driver.h"
#include "games/shapes/blocks/blocks_level_loader.h"
#include "games/shapes/blocks/blocks_piece_controller.h"
#include "tests/support/games/game_road.h"

namespace blocks_test {

// Drags one piece from where it lies onto its solution place.
inline void DragToPlace(engine::InputDriver& driver, BlocksLevelLoader& loader, BlocksPieceController& piece, int steps = 6) {
  const engine::Vector2 press = loader.CanvasToScreen(piece.FirstCellCentre());
  driver.DragAt(press, loader.ReleasePointFor(piece, press), steps);
}

struct BlocksAdapter : game_kit_test::GameAdapter {
  GameType Type() const override { return GameType::BLOCKS; }
  bool Ready() override { return BlocksLevelLoader::instance != nullptr && BlocksLevelLoader::instance->HasLevel(); }
  void PlayToWin(engine::InputDriver& driver) override {
    BlocksLevelLoader* loader = BlocksLevelLoader::instance;
    // Selection order, as the guide asks on the guide level.
    for (const Blocks::BlocksPiece& piece : std::vector<Blocks::BlocksPiece>(loader->game.Pieces())) {
      if (loader->game.checkPositionCorrect(piece.pieceIndex)) continue;
      if (BlocksPieceController* c = loader->getPieceController(piece.pieceIndex)) DragToPlace(driver, *loader, *c);
    }
  }
  void PlayHalfMove(engine::InputDriver& driver) override {
    BlocksLevelLoader* loader = BlocksLevelLoader::instance;
    BlocksPieceController* piece = loader->getPieceController(loader->game.Pieces().front().pieceIndex);
    const engine::Vector2 press = loader->CanvasToScreen(piece->FirstCellCentre());
    const engine::Vector2 release = loader->ReleasePointFor(*piece, press);
    driver.Down(press);
    driver.MoveTo({(press.x + release.x) / 2, (press.y + release.y) / 2});
    driver.MoveTo(release);
  }
  bool Won() override { return BlocksLevelLoader::instance != nullptr && BlocksLevelLoader::instance->game.IsFull(); }
  double WinSeconds() const override { return BlocksLevelLoader::kWinDelay; }
};

}  // namespace blocks_test
