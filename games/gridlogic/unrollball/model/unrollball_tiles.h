// The rolling-ball game's tiles and the pure rules over them: the twelve tile values, the cell
// point, the four directions and the static operations of UnrollBallLevelUtil (which cell a
// track leads to, which tile joins two cells, the filler tile, the equality of two levels).
//
// Cells are (x column from the left, y row from the top): the top neighbour of (x, y) is
// (x, y - 1). None of the operations checks the board's bounds; their callers do.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "games/kit/model/random.h"

namespace UnrollBall {

// The seeded source whose sequence for a seed is the same on every machine.
using Random = kit::Random;

struct UnrollBallLevel;

// Stored as a 32-bit integer in level records and boards. 0 is the empty cell and never a tile;
// values of 2 and above carry track ("track tiles").
enum class UnrollBallTileType : int {
  Empty = 0,
  PlaceHolder = 1,        // no track: blocks the ball, can be slid
  CircleLeftTop = 2,      // quarter arcs, open on the two named sides
  CircleLeftBottom = 3,
  CircleRightTop = 4,
  CircleRightBottom = 5,
  RayLeft = 6,            // start and end tiles, open on one side
  RayRight = 7,
  RayTop = 8,
  RayBottom = 9,
  LineVertical = 10,      // straights
  LineHorizontal = 11,
};

inline constexpr int kTileTypeCount = 12;

constexpr bool IsTileValue(int value) { return value >= 0 && value < kTileTypeCount; }
constexpr bool IsTrackTile(int value) { return value >= 2 && value < kTileTypeCount; }
constexpr bool IsRay(int value) { return value >= 6 && value <= 9; }

struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}
  friend constexpr bool operator==(Point, Point) = default;
  // "[Point:x:1,y:2]"
  std::string ToString() const;
};

struct PointHash {
  std::size_t operator()(Point p) const { return static_cast<std::size_t>(p.x ^ p.y); }
};

enum class UnrollBallDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// The order in which the generator looks at a cell's neighbours.
inline constexpr std::array<UnrollBallDirection, 4> kDirections{
    UnrollBallDirection::Left, UnrollBallDirection::Right, UnrollBallDirection::Up, UnrollBallDirection::Down};

class UnrollBallLevelUtil {
 public:
  // The filler tiles, in this order; rays and PlaceHolder are never drawn.
  static constexpr std::array<UnrollBallTileType, 6> itemTypeArray{
      UnrollBallTileType::CircleLeftBottom, UnrollBallTileType::CircleLeftTop,
      UnrollBallTileType::CircleRightBottom, UnrollBallTileType::CircleRightTop,
      UnrollBallTileType::LineVertical, UnrollBallTileType::LineHorizontal};

  static Point NeighbourPoint(Point cell, UnrollBallDirection direction);
  // The cell a ray opens towards; none for every other type.
  static std::optional<Point> RayNextPoint(Point cell, UnrollBallTileType type);
  // The cell the track of `type` leaves `cell` to when it came in from `previous` (none at the
  // start of a track). The side it came in through is not checked here: a path check compares
  // the result with TileTypeFor.
  static std::optional<Point> NextPathPoint(Point cell, std::optional<Point> previous, UnrollBallTileType type);
  // The ray at `cell` that opens towards `other` (RayBottom for the cell itself).
  static UnrollBallTileType RayTypeTowards(Point cell, Point other);
  // The tile whose track joins `previous` and `next` through `cell`. Throws
  // std::invalid_argument("Bad argument!") when both are missing.
  static UnrollBallTileType TileTypeFor(Point cell, std::optional<Point> previous, std::optional<Point> next);
  static UnrollBallTileType ToTileType(int value) { return static_cast<UnrollBallTileType>(value); }
  // One entry of itemTypeArray, drawn uniformly.
  static UnrollBallTileType RandomFillType(Random& random);
  // Same record, or the same start, end, items and locked (hints are not compared); false when
  // either is missing.
  static bool LevelEquals(const UnrollBallLevel* a, const UnrollBallLevel* b);
};

}  // namespace UnrollBall
