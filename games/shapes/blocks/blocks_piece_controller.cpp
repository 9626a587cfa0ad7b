/*
 * Draws one piece as cell pictures under a single object, plus a half-transparent copy that serves
 * as its drop shadow. The object's position is the bottom middle of the piece's box, and row 0 is
 * the lowest. The piece is either in its slot, shrunk, or on the board at scale 1, and inSlot
 * decides how touches are tested. Whenever the scale changes, resizeCells has to follow, because
 * the picture size is computed from it.
 */
#include "games/shapes/blocks/blocks_piece_controller.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "games/shapes/blocks/blocks_cell_controller.h"
#include "games/shapes/blocks/blocks_level_loader.h"

// Reads the loader's area and palette and this object's scale, so all three must be ready. Earlier
// cell pointers are merely forgotten, not destroyed; BuildViews makes a new object for each piece.
void BlocksPieceController::setPieceData(const Blocks::BlocksPiece& data, BlocksLevelLoader* loader, float width, int index) {
  pieceData = data;
  levelLoader = loader;
  pieceWidth = width;
  colorIndex = index;
  const Blocks::BlocksAreaUtils& area = levelLoader->area;
  const float cw = area.getOneCellWidth();
  const engine::Color colour = BlocksParseColor(Blocks::PaletteColour(levelLoader->game.LevelColours(), colorIndex));
  const engine::Color shadow = colour.WithAlpha(0.5f);
  // Centre of the first column, measured from the piece's middle. Cells 100 wide and a piece width
  // of 300 give -100, so the columns sit at -100, 0 and 100.
  const float x0 = cw / 2 - pieceWidth / 2;
  const float side = Blocks::CellPictureScale(area, Scale()) * Blocks::BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL * kBlocksWorldPerCanvas;
  shadowPiece = engine::Object::Create("shadowPiece", &object());
  shadowPiece->SetActive(false);
  shadowCells.clear();
  cells.clear();
  for (int r = 0; r < pieceData.rowCount; ++r) {
    shadowCells.emplace_back();
    for (int c = 0; c < pieceData.columnCount; ++c) {
      if (pieceData.cellsStatus[r][c] < Blocks::STATUS_TAKED_START) {
        // Empty places keep a null entry, so that shadowCells has the same rows and columns as the
        // piece's grid and the rules' answer can be looked up directly.
        shadowCells.back().push_back(nullptr);
        continue;
      }
      const engine::Vector3 at = BlocksWorld({x0 + cw * static_cast<float>(c), cw / 2 + cw * static_cast<float>(r)});
      BlocksCellController* cell = BlocksCellController::Create(&object(), at, side, kBaseOrder + 1);
      cell->setColor(colour);
      cell->enableLight();
      cells.push_back(cell);
      BlocksCellController* shade = BlocksCellController::Create(shadowPiece, at, side, kBaseOrder);
      shade->setColor(shadow);
      shadowCells.back().push_back(shade);
    }
  }
}

kit::Vec2 BlocksPieceController::LocalPosition() const {
  const engine::Vector3 p = object().transform().localPosition();
  return {p.x / kBlocksWorldPerCanvas, p.y / kBlocksWorldPerCanvas};
}

void BlocksPieceController::SetLocalPosition(kit::Vec2 canvas) { object().transform().SetLocalPosition(BlocksWorld(canvas)); }

float BlocksPieceController::Scale() const { return object().transform().localScale().x; }

void BlocksPieceController::SetScale(float scale) { object().transform().SetLocalScale({scale, scale, 1}); }

// Remembers the slot, so that the version without arguments can bring the piece back after any
// later drag.
void BlocksPieceController::setToSelectArea(kit::Vec2 pos, float scale, kit::Vec2 rect, kit::Vec2 offset) {
  selectAreaPos = pos;
  selectAreaScale = scale;
  dragAreaRect = rect;
  dragAreaDetaPos = offset;
  setToSelectArea();
}

void BlocksPieceController::setToSelectArea() {
  SetLocalPosition(selectAreaPos);
  SetScale(selectAreaScale);
  inSlot = true;
  HideShadow();
  resizeCells();
}

void BlocksPieceController::PlaceAt(Blocks::CellIndex cell) {
  SetLocalPosition(levelLoader->area.PiecePositionAt(cell, pieceWidth));
  SetScale(1);
  inSlot = false;
  HideShadow();
  resizeCells();
}

// The mark goes on the piece's own cells, not on the shadow's.
void BlocksPieceController::setToCorrectPos() {
  PlaceAt(pieceData.Correct());
  for (BlocksCellController* cell : cells) cell->showHintedImage();
}

void BlocksPieceController::resizeCells() {
  if (!levelLoader) return;
  const float side =
      Blocks::CellPictureScale(levelLoader->area, Scale()) * Blocks::BlocksAreaUtils::CELL_ORI_WIDTH_PIXEL * kBlocksWorldPerCanvas;
  for (BlocksCellController* cell : cells) cell->SetSide(side);
  for (auto& row : shadowCells)
    for (BlocksCellController* cell : row)
      if (cell) cell->SetSide(side);
}

// `shown` is indexed by the piece's rows and columns, not the board's. A piece at (130,40) that
// would snap to (100,0) gets its shadow at (-30,-40).
void BlocksPieceController::ShowShadow(kit::Vec2 snappedPosition, const std::vector<std::vector<bool>>& shown) {
  shadowPiece->SetActive(true);
  // The shadow's holder is a child of the piece: its place is relative to the piece, at scale 1
  // while the piece is dragged.
  const kit::Vec2 offset = (snappedPosition - LocalPosition()) / Scale();
  shadowPiece->transform().SetLocalPosition(BlocksWorld(offset));
  for (std::size_t r = 0; r < shadowCells.size(); ++r)
    for (std::size_t c = 0; c < shadowCells[r].size(); ++c)
      if (BlocksCellController* cell = shadowCells[r][c]) {
        // Places outside `shown` count as hidden, so a smaller or empty grid is accepted.
        cell->object().SetActive(r < shown.size() && c < shown[r].size() && shown[r][c]);
      }
}

void BlocksPieceController::HideShadow() {
  if (!shadowPiece) return;
  shadowPiece->SetActive(false);
  shadowPiece->transform().SetLocalPosition({0, 0, 0});
}

bool BlocksPieceController::ShadowShown() const { return shadowPiece && shadowPiece->IsActiveSelf(); }

// In the slot a whole rectangle around the small piece reacts, which makes it easier to hit. On
// the board only covered cells do, so a touch in a gap of the shape can reach a neighbouring
// piece.
bool BlocksPieceController::Contains(kit::Vec2 canvas) const {
  const kit::Vec2 at = LocalPosition();
  const float s = Scale();
  if (inSlot) {
    const kit::Rect slot{at.x + dragAreaDetaPos.x * s, at.y + dragAreaDetaPos.y * s, dragAreaRect.x * s, dragAreaRect.y * s};
    return slot.Contains(canvas);
  }
  const float cw = levelLoader->area.getOneCellWidth() * s;
  const float left = at.x - pieceWidth * s / 2;
  // With cells 100 wide, a piece width of 200 and the piece at (0,0), a touch at (30,120) is 130
  // from the left edge: column 1, row 1. Floor matters just outside the box, where -0.3 must
  // become -1; a plain cast would give 0.
  const int c = static_cast<int>(std::floor((canvas.x - left) / cw));
  const int r = static_cast<int>(std::floor((canvas.y - at.y) / cw));
  return r >= 0 && c >= 0 && r < pieceData.rowCount && c < pieceData.columnCount &&
         pieceData.cellsStatus[r][c] >= Blocks::STATUS_TAKED_START;
}

// Scans from the lowest row, left to right, and scales the offset as the object scales its
// children. A piece without cells gives its own position.
kit::Vec2 BlocksPieceController::FirstCellCentre() const {
  const kit::Vec2 at = LocalPosition();
  const float s = Scale();
  const float cw = levelLoader->area.getOneCellWidth();
  for (int r = 0; r < pieceData.rowCount; ++r)
    for (int c = 0; c < pieceData.columnCount; ++c)
      if (pieceData.cellsStatus[r][c] >= Blocks::STATUS_TAKED_START) {
        return at + kit::Vec2{cw / 2 - pieceWidth / 2 + cw * static_cast<float>(c), cw / 2 + cw * static_cast<float>(r)} * s;
      }
  return at;
}

void BlocksPieceController::setRenderQueueToTop(int order) {
  renderOrder = order;
  // One above the shadow, so the piece covers its own shadow where they overlap.
  for (BlocksCellController* cell : cells) cell->SetOrder(order + 1);
  for (auto& row : shadowCells)
    for (BlocksCellController* cell : row)
      if (cell) cell->SetOrder(order);
}
