// The overlap judgement of a dropped tangram piece: it may stay only when it overlaps no other
// piece standing in the list (placed pieces, hinted pieces, obstacles) and lies within the grid.
// Pieces that only share edges or corners do not overlap. Seven stages run in a fixed order and
// the first that finds an overlapped piece decides:
//   1. edge contacts (a crossing edge, or an edge touching a piece twice with its 30 % point
//      inside it); 2. crossing triangle edges; 3. a point inside each of the dropped piece's
//      triangles inside another piece; 4. a vertex inside another piece; 5. one piece lying
//      exactly over the other (every vertex on the other's outline and a point of a randomly
//      picked triangle inside it); 6. points 35 % along each triangle edge inside the other's
//      triangles; 7. a vertex outside the grid.
// The hint uses the same judgement to send every piece under a hinted piece back to its slot.
//
// Another piece is any entry of the list at a different position: pieces are told apart by
// their place in the list, not by their numbers, since obstacles are numbered among themselves
// and an obstacle may carry the dropped piece's number.
#pragma once

#include <span>
#include <vector>

#include "games/shapes/tangram/model/tangram_area.h"
#include "games/shapes/tangram/model/tangram_piece.h"
#include "games/shapes/tangram/model/tangram_random.h"

namespace Tangram {

class TangramOverlap {
 public:
  // The piece may stay.
  static constexpr int COLLISION_NO = -2;
  // The piece overlaps nothing but leaves the grid.
  static constexpr int COLLISION_EDGE = -1;

  TangramOverlap(const TangramAreaUtils& area, RandomSource& random) : area_(area), random_(random) {}

  // The judgement of the piece at list position `dropped` where it stands: COLLISION_NO,
  // COLLISION_EDGE, or the list position of an overlapped piece.
  int checkCollision(std::span<const TangramPiece> controllers, int dropped);

  // The stages, each giving the list position of an overlapped piece or COLLISION_NO.
  int checkEdgeContacts(std::span<const TangramPiece> controllers, int dropped);
  int checkTranglesCollision(std::span<const TangramPiece> controllers, int dropped);
  int checkPointInside(std::span<const TangramPiece> controllers, int dropped);
  int checkInside(std::span<const TangramPiece> controllers, int dropped);
  int checkOverAll(std::span<const TangramPiece> controllers, int dropped);
  int checkSideInside(std::span<const TangramPiece> controllers, int dropped);
  // a lies exactly over b: every vertex of a on b's outline and a point of one of a's triangles
  // (drawn at random, never the last of several) strictly inside b. False for b at a's own list
  // position or b in the selection area.
  bool checkOver(std::span<const TangramPiece> controllers, int a, int b);
  // Some vertex of the piece lies off the grid (a vertex on the border is inside).
  bool checkOutSideEdge(const TangramPiece& piece) const;
  // The point lies strictly inside one of the piece's triangles.
  static bool checkInside(Vector3 point, const TangramPiece& piece);
  // Some corner of the bounding rectangle, drawn at the shadow's position, lies more than half
  // a cell off the grid: the drag shadow hides.
  bool checkOutRectangleOutSideEdge(const TangramPiece& piece) const;

 private:
  const TangramAreaUtils& area_;
  RandomSource& random_;
};

}  // namespace Tangram
