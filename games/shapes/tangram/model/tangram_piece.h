// The state of one tangram piece in a level: where it stands and at what scale, its place and
// scale in the selection area, its solution place, the distances from its origin to the sides of
// its bounding rectangle, and which of its two pick shapes is live (the slot rectangle while it
// sits in the selection area, its outline elsewhere). The scene's PieceController draws one.
// Pieces are never rotated and their scale is uniform: a stored vertex v stands at
// v × scale + position in the world.
#pragma once

#include <array>

#include "games/shapes/tangram/model/tangram_level.h"

namespace Tangram {

struct TangramPiece {
  TangramPieceData pieceData;
  // Its number: the position in the selection order (and in the controller's list) for a piece,
  // the position among the obstacles for an obstacle.
  int index = 0;
  bool isObstacle = false;

  Vector3 position;
  float scale = 1;

  Vector3 selectAreaPos;
  float selectAreaScale = 1;
  Vector3 correctAreaPos;
  // World distances from the origin to the bottom, left and right of the bounding rectangle at
  // full size.
  float centerToBottom = 0;
  float centerToLeft = 0;
  float centerToRight = 0;
  // The x of the bounding box's centre in cell units.
  float selectAreaDetaX = 0;
  // The slot rectangle in the piece's own units (its pick shape in the selection area).
  std::array<Vector3, 4> slotRect{};
  // Which pick shape is live: the slot rectangle, or the outline.
  bool selectColliderOn = true;

  // The drag shadow: the cell the piece would snap to, and whether it shows.
  Vector3 shadowPosition;
  bool shadowVisible = false;

  // In the selection area: not an obstacle and exactly on its slot.
  bool isInSelectedArea() const { return !isObstacle && position.x == selectAreaPos.x && position.y == selectAreaPos.y; }
  Vector3 WorldVertex(std::size_t i) const { return pieceData.vertexs[i] * scale + position; }
  // Whether a world point picks the piece, through its live pick shape.
  bool HitTest(Vector3 world) const;
};

}  // namespace Tangram
