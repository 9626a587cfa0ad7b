// Boards drawn as rows of characters for the rolling-ball tests:
//   .  empty        #  PlaceHolder
//   L R T B  the rays (open left, right, top, bottom)
//   -  LineHorizontal   |  LineVertical
//   a CircleLeftTop (┘)  b CircleLeftBottom (┐)  c CircleRightTop (└)  d CircleRightBottom (┌)
#pragma once

#include <string>
#include <vector>

#include "games/gridlogic/unrollball/model/unrollball_board.h"

namespace UnrollBall::testing {

inline int TileOf(char c) {
  switch (c) {
    case '#': return 1;
    case 'a': return 2;
    case 'b': return 3;
    case 'c': return 4;
    case 'd': return 5;
    case 'L': return 6;
    case 'R': return 7;
    case 'T': return 8;
    case 'B': return 9;
    case '|': return 10;
    case '-': return 11;
    default: return 0;
  }
}

// A level from rows (top first); locked cells are given as points.
inline UnrollBallLevel LevelFromRows(const std::vector<std::string>& rows, Point start, Point end,
                                     const std::vector<Point>& locked = {}) {
  const int n = static_cast<int>(rows.size());
  UnrollBallLevel level;
  level.items.assign(static_cast<std::size_t>(n * n), 0);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) level.items[static_cast<std::size_t>(PointToIndex({x, y}, n))] = TileOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  }
  level.hints = level.items;
  level.start = PointToIndex(start, n);
  level.end = PointToIndex(end, n);
  for (Point p : locked) level.locked.push_back(PointToIndex(p, n));
  return level;
}

inline UnrollBallBoard BoardFromRows(const std::vector<std::string>& rows, Point start, Point end,
                                     const std::vector<Point>& locked = {}) {
  UnrollBallBoard board;
  board.LoadLevel(LevelFromRows(rows, start, end, locked));
  return board;
}

}  // namespace UnrollBall::testing
