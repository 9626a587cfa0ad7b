/*
 * Turns the rules' current guide step into pictures on the board. Refresh compares that step with
 * the one shown and rebuilds the target cells only when they differ or are stale, while playAnim
 * sends the hand from the slot to the same target. Both read the loader's area and game, so the
 * level must be set up before they are called. When the rules name no guide piece, Refresh removes
 * the cells and stops the hand.
 */
#include "games/shapes/blocks/blocks_guide_manager.h"

#include "engine/core/object.h"
#include "frontend/shell/guide_hand.h"
#include "games/shapes/blocks/blocks_cell_controller.h"
#include "games/shapes/blocks/blocks_level_loader.h"
#include "games/shapes/blocks/blocks_piece_controller.h"

namespace {
// Above the board outlines, which are drawn at 6; a cell's highlight and mark would take 13 and
// 14.
constexpr int kTargetOrder = 12;
}  // namespace

void BlocksGuideManager::playAnim() {
  if (!levelLoader || !guideHand) return;
  const Blocks::BlocksPiece* d = levelLoader->game.GuidePiece();
  // A running hand is left alone, so a caller that wants a fresh start calls stopAnim first.
  if (d == nullptr || guideHand->IsAnimRunning()) return;
  const BlocksPieceController* p = levelLoader->getPieceController(d->pieceIndex);
  if (p == nullptr) return;
  const Blocks::BlocksAreaUtils& area = levelLoader->area;
  const kit::Vec2 s = area.getGameAreaStartPos();
  const float c = area.getOneCellWidth();
  // The middle of the piece's box at its solution. With cells 100 wide, column 2 and 3 columns, x
  // is 200 + 150 = 350 from the board's left edge.
  const kit::Vec2 to{s.x + c * static_cast<float>(d->correctColumn) + static_cast<float>(d->columnCount) * 0.5f * c,
                     s.y + c * static_cast<float>(d->correctRow) + static_cast<float>(d->rowCount) * 0.5f * c};
  // A piece's position is the bottom middle of its box, so only y needs half the height, shrunk by
  // the slot's scale.
  const kit::Vec2 from =
      p->getSelectAreaStartPos() + kit::Vec2{0, static_cast<float>(d->rowCount) * 0.5f * c * p->getSelectAreaScale()};
  guideHand->StartMoveAnimCoroutine({BlocksWorld(from), BlocksWorld(to)}, 1, 1);
}

void BlocksGuideManager::stopAnim() {
  if (guideHand) guideHand->StopGuideAnim();
}

void BlocksGuideManager::Refresh(bool rebuilt) {
  const Blocks::BlocksPiece* d = levelLoader ? levelLoader->game.GuidePiece() : nullptr;
  if (d == nullptr) {
    ClearCells();
    stopAnim();
    return;
  }
  const int step = levelLoader->game.Guide().currentIndex;
  // Leaving matching cells in place keeps their pulse from starting over after a move that did not
  // advance the guide.
  if (step == shownStep && !rebuilt && !cells.empty()) return;
  ClearCells();
  // Set after ClearCells, which resets it to -1.
  shownStep = step;
  const BlocksPieceController* p = levelLoader->getPieceController(d->pieceIndex);
  const Blocks::BlocksAreaUtils& area = levelLoader->area;
  const kit::Vec2 s = area.getGameAreaStartPos();
  const float c = area.getOneCellWidth();
  const engine::Color colour =
      BlocksParseColor(Blocks::PaletteColour(levelLoader->game.LevelColours(), p ? p->getColorIndex() : 0)).WithAlpha(0.5f);
  for (int i = 0; i < d->rowCount; ++i) {
    for (int j = 0; j < d->columnCount; ++j) {
      if (d->cellsStatus[i][j] < Blocks::STATUS_TAKED_START) continue;
      const kit::Vec2 centre = s + kit::Vec2{c * 0.5f, c * 0.5f} +
                               kit::Vec2{c * static_cast<float>(j + d->correctColumn), c * static_cast<float>(i + d->correctRow)};
      BlocksCellController* cell = BlocksCellController::Create(GuidePiecePanel ? GuidePiecePanel : &object(), BlocksWorld(centre),
                                                                c * kBlocksWorldPerCanvas, kTargetOrder);
      cell->setColor(colour);
      // Comes after setColor, because the fade takes the half-transparent alpha as its starting
      // value.
      cell->animFade();
      cells.push_back(cell);
    }
  }
}

void BlocksGuideManager::ClearCells() {
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    (*it)->stopAnim();
    engine::Object::Destroy(&(*it)->object());
  }
  cells.clear();
  shownStep = -1;
}

void BlocksGuideManager::OnDestroy() { cells.clear(); }
