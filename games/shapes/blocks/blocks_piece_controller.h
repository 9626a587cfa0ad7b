// BlocksPieceController: one draggable piece of the block-fitting scene. It draws the piece's
// cells and their half-transparent shadow from a BlocksPiece, lies shrunk in its slot of the
// selection area or at scale 1 on the board, and tells whether a point lies on it. The scene's
// controller (BlocksLevelLoader) moves it through a drag and places it from the rules' record.
// Positions are canvas units in the board's space; a piece's position is the middle of its
// box's bottom edge.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/kit/model/geometry.h"
#include "games/shapes/blocks/model/blocks_layout.h"
#include "games/shapes/blocks/model/blocks_level.h"

class BlocksCellController;
class BlocksLevelLoader;
namespace engine {
class Object;
}

class BlocksPieceController : public engine::Component {
 public:
  // Sorting orders: the shadow, then the cells, each piece above the one raised before it.
  static constexpr int kBaseOrder = 20;

  // Builds the pictures. `pieceWidth` is the box's width at scale 1 in canvas units, `colorIndex`
  // the piece's selection position (its colour in the palette).
  void setPieceData(const Blocks::BlocksPiece& pieceData, BlocksLevelLoader* levelLoader, float pieceWidth, int colorIndex);
  // Stores the slot's place, scale and touch area (unscaled, relative to the piece) and goes there.
  void setToSelectArea(kit::Vec2 selectAreaPos, float selectAreaScale, kit::Vec2 dragAreaRect, kit::Vec2 dragAreaDetaPos);
  void setToSelectArea();
  // The solution place at scale 1, with the hint marks shown.
  void setToCorrectPos();
  // On the board with its box's bottom-left corner on the cell's corner, at scale 1.
  void PlaceAt(Blocks::CellIndex cell);

  kit::Vec2 LocalPosition() const;
  void SetLocalPosition(kit::Vec2 canvas);
  float Scale() const;
  void SetScale(float scale);
  // Cell pictures keep a gap of about 2 canvas units between them whatever the scale.
  void resizeCells();

  // The shadow where the piece would snap, its cells shown as `shown` says; hidden when empty.
  void ShowShadow(kit::Vec2 snappedPosition, const std::vector<std::vector<bool>>& shown);
  void HideShadow();

  // Whether a canvas point touches the piece: its whole slot while it lies there, its cells
  // otherwise.
  bool Contains(kit::Vec2 canvas) const;
  bool InSlot() const { return inSlot; }
  // Draws the piece above every piece raised before.
  void setRenderQueueToTop(int order);

  const Blocks::BlocksPiece& getPieceData() const { return pieceData; }
  int getColorIndex() const { return colorIndex; }
  float getPieceWidth() const { return pieceWidth; }
  kit::Vec2 getSelectAreaStartPos() const { return selectAreaPos; }
  float getSelectAreaScale() const { return selectAreaScale; }
  // The centre of the piece's first cell, in canvas units (where a finger picks it up).
  kit::Vec2 FirstCellCentre() const;
  const std::vector<BlocksCellController*>& Cells() const { return cells; }
  bool ShadowShown() const;
  // The sorting order it was last raised to (pieces raised later lie above).
  int renderOrder = 0;

 private:
  Blocks::BlocksPiece pieceData;
  BlocksLevelLoader* levelLoader = nullptr;
  float pieceWidth = 0;
  int colorIndex = 0;
  kit::Vec2 selectAreaPos;
  float selectAreaScale = 1;
  kit::Vec2 dragAreaRect;
  kit::Vec2 dragAreaDetaPos;
  bool inSlot = true;
  engine::Object* shadowPiece = nullptr;
  std::vector<BlocksCellController*> cells;
  std::vector<std::vector<BlocksCellController*>> shadowCells;
};
