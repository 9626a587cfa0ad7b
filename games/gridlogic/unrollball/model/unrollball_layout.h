// Where the rolling-ball board sits in world units: the board rectangle sized from the screen
// on the first layout, the cell size and tile scale for N cells a side, every cell's centre, the
// cell under a point, the suck zone around an empty cell, and the ball's waypoints on a track.
//
// Tiles are square (the tile sprite's height equals its width), so the ball needs no vertical
// lift inside a tile. Cells are laid out with a margin between them and a padding inside the
// board; the cell under a point is measured from the padded inner corner, so the edge of a cell
// and the margin beside it belong to that cell and not to its neighbour.
#pragma once

#include <optional>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_board.h"
#include "games/kit/model/board_layout.h"
#include "games/kit/model/geometry.h"

namespace UnrollBall {

struct UnrollBallLayoutValues {
  float squarePercentOfScreen = 0.94f;  // board width as a fraction of the visible world width
  float squarePadding = 0.12f;          // inner margin of the board (world units)
  float itemMargin = 0.05f;             // gap between neighbouring cells (world units)
  float spriteSize = 1.0f;              // side of the tile sprite at scale 1 (world units)
  float circlePointOffset = 0.16f;      // the ball's waypoint inside an arc, in unscaled tile units
};

class UnrollBallLayout {
 public:
  UnrollBallLayoutValues values;

  // The first call sizes the board rectangle from the screen (pixels), the visible world x of the
  // screen's right edge and the board's centre; every call lays out `n` cells in it.
  void LayoutBoard(int n, kit::Vec2 screenPixels, float worldRightX, kit::Vec2 boardCentre);
  bool HasRect() const { return squareRect.w > 0; }

  int CellSize() const { return n_; }
  kit::Rect squareRect;   // the board rectangle (lower-left corner, size)
  float itemWidth = 0;    // a cell's side
  float itemHeight = 0;
  float itemScale = 0;    // tile scale: itemWidth over the sprite size
  float itemSuckDistance = 0;  // half-size of the dead zone around an empty cell's centre

  kit::Vec2 PointPosition(Point cell) const;
  // The cell under a world point; none off the board.
  std::optional<Point> TryGetCellAt(kit::Vec2 world) const;
  // The neighbour of `cell` that a press at `world` reaches for: none inside the dead zone,
  // else the side the press leans to (the wider lean; a tie goes sideways), when on the board.
  std::optional<Point> TryGetSuckedNeighbour(Point cell, kit::Vec2 world) const;

  // The ball's start: the start cell's centre.
  kit::Vec2 BallStart(Point start) const { return PointPosition(start); }
  // One waypoint per path cell (the end twice, as the win walk gives it): the cell's centre,
  // pushed into the bend of an arc.
  std::vector<kit::Vec2> Waypoints(const std::vector<Point>& path, const UnrollBallBoard& board) const;

 private:
  int n_ = 0;
  kit::BoardLayout cells_;
};

}  // namespace UnrollBall
