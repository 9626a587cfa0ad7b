/*
 * Works out track geometry one cell at a time, from coordinates alone. NextPathPoint follows a
 * laid track forwards, using RayNextPoint for its first step, while TileTypeFor goes the other way
 * and picks the tile that joins two neighbours, with RayTypeTowards for the two ends of a track.
 * The functions keep no state, and y grows downwards throughout, so "top" means y - 1.
 */
#include "games/gridlogic/unrollball/model/unrollball_tiles.h"

#include <stdexcept>

#include "games/gridlogic/unrollball/model/unrollball_level.h"

namespace UnrollBall {

using T = UnrollBallTileType;

std::string Point::ToString() const {
  return "[Point:x:" + std::to_string(x) + ",y:" + std::to_string(y) + "]";
}

Point UnrollBallLevelUtil::NeighbourPoint(Point cell, UnrollBallDirection direction) {
  switch (direction) {
    case UnrollBallDirection::Up: return {cell.x, cell.y - 1};
    case UnrollBallDirection::Right: return {cell.x + 1, cell.y};
    case UnrollBallDirection::Left: return {cell.x - 1, cell.y};
    case UnrollBallDirection::Down: return {cell.x, cell.y + 1};
  }
  return cell;
}

std::optional<Point> UnrollBallLevelUtil::RayNextPoint(Point cell, UnrollBallTileType type) {
  switch (type) {
    case T::RayLeft: return Point(cell.x - 1, cell.y);
    case T::RayRight: return Point(cell.x + 1, cell.y);
    case T::RayTop: return Point(cell.x, cell.y - 1);
    case T::RayBottom: return Point(cell.x, cell.y + 1);
    default: return std::nullopt;
  }
}

std::optional<Point> UnrollBallLevelUtil::NextPathPoint(Point cell, std::optional<Point> previous,
                                                        UnrollBallTileType type) {
  if (!previous) return RayNextPoint(cell, type);
  const int value = static_cast<int>(type);
  if (!IsTrackTile(value) || IsRay(value)) return std::nullopt;  // a track ends in a ray
  switch (type) {
    case T::CircleLeftTop:
    case T::CircleRightTop:
    case T::CircleLeftBottom:
    case T::CircleRightBottom: {
      // An arc turns the track, so a change of column on entry means a change of row on exit. With
      // CircleLeftTop at (2,2) entered from (1,2), the exit is (2,1).
      if (previous->x != cell.x) {  // came in horizontally: leaves vertically
        const bool top = type == T::CircleLeftTop || type == T::CircleRightTop;
        return Point(cell.x, top ? cell.y - 1 : cell.y + 1);
      }
      const bool left = type == T::CircleLeftTop || type == T::CircleLeftBottom;
      return Point(left ? cell.x - 1 : cell.x + 1, cell.y);
    }
    // A straight carries on in the direction of travel: from (2,3) into (2,2) the difference is
    // -1, so the next cell is (2,1).
    case T::LineVertical: return Point(cell.x, cell.y - previous->y <= 0 ? cell.y - 1 : cell.y + 1);
    case T::LineHorizontal: return Point(cell.x - previous->x <= 0 ? cell.x - 1 : cell.x + 1, cell.y);
    default: return std::nullopt;
  }
}

UnrollBallTileType UnrollBallLevelUtil::RayTypeTowards(Point cell, Point other) {
  // Columns are compared first, so a diagonal cell gives a left or right ray.
  if (other.x < cell.x) return T::RayLeft;
  if (other.x > cell.x) return T::RayRight;
  return other.y < cell.y ? T::RayTop : T::RayBottom;
}

UnrollBallTileType UnrollBallLevelUtil::TileTypeFor(Point cell, std::optional<Point> previous,
                                                    std::optional<Point> next) {
  if (!previous && !next) throw std::invalid_argument("Bad argument!");
  if (!previous) return RayTypeTowards(cell, *next);
  if (!next) return RayTypeTowards(cell, *previous);
  const Point p = *previous;
  const Point n = *next;
  // Both points are taken as direct neighbours of the cell, so a shared column or row means a
  // straight.
  if (p.x == n.x) return T::LineVertical;
  if (p.y == n.y) return T::LineHorizontal;
  const bool nextInColumn = n.x == cell.x;
  // The diagonal from previous to next leaves two possible arcs, and the cell's corner decides.
  // For cell (2,2), previous (1,2) and next (2,1), next lies right and above in the cell's own
  // column, which gives CircleLeftTop.
  if (n.x < p.x && n.y < p.y) return nextInColumn ? T::CircleRightTop : T::CircleLeftBottom;
  if (n.x < p.x && n.y > p.y) return nextInColumn ? T::CircleRightBottom : T::CircleLeftTop;
  if (n.x > p.x && n.y > p.y) return nextInColumn ? T::CircleLeftBottom : T::CircleRightTop;
  return nextInColumn ? T::CircleLeftTop : T::CircleRightBottom;  // n.x > p.x, n.y < p.y
}

UnrollBallTileType UnrollBallLevelUtil::RandomFillType(Random& random) {
  return itemTypeArray[random.Index(itemTypeArray.size())];
}

bool UnrollBallLevelUtil::LevelEquals(const UnrollBallLevel* a, const UnrollBallLevel* b) {
  // Two null pointers are equal too, so this test keeps them from counting as equal levels.
  if (a == b) return a != nullptr;
  if (!a || !b) return false;
  return a->start == b->start && a->end == b->end && a->items == b->items && a->locked == b->locked;
}

}  // namespace UnrollBall
