// Small boards for the number-link tests: a level from a picture of its numbers, and a board laid
// out one world unit per cell with its top-left corner at (0, size).
#pragma once

#include <string>
#include <vector>

#include "games/linelink/numberlink/model/board.h"
#include "games/linelink/numberlink/model/level_data.h"

namespace NumberLink::test {

struct Cell {
  int x;
  int y;
  std::vector<int> values;  // left, top, right, bottom
};

inline NumberLinkLevel MakeLevel(int size, const std::vector<Cell>& cells) {
  NumberLinkLevel level;
  level.size = size;
  for (const Cell& c : cells) {
    NumberValue v;
    v.index = c.x * size + c.y;
    v.values = c.values;
    level.hints.push_back(v);
  }
  return level;
}

// Lays the board out at one world unit per cell.
inline void LayOut(BaseGameLevel& board) {
  board.LayoutBoard(Rect{0, static_cast<float>(board.cellSize), static_cast<float>(board.cellSize),
                         static_cast<float>(board.cellSize)});
}

// Numbers on the given cells, laid out, log lines kept in `log`.
inline void PlaceNumbers(BaseGameLevel& board, const std::vector<Point>& cells, std::vector<std::string>* log) {
  LayOut(board);
  if (log) {
    board.logSink = [log](const std::string& line) { log->push_back(line); };
  } else {
    board.logSink = [](const std::string&) {};
  }
  for (const Point& p : cells) board.CreateNumberItem(p.x, p.y);
}

inline Vec3 Centre(const BaseGameLevel& board, int x, int y) { return board.PointPosition(Point(x, y)); }

inline PointerFrame Down(Vec3 p) { return PointerFrame{.pressed = true, .down = true, .world = {p.x, p.y}}; }
inline PointerFrame Hold(Vec3 p) { return PointerFrame{.down = true, .world = {p.x, p.y}}; }
inline PointerFrame Up(Vec3 p) { return PointerFrame{.released = true, .world = {p.x, p.y}}; }

// A drag from one world position to another in `steps` frames, then the release.
inline void Drag(BaseGameLevel& board, Vec3 from, Vec3 to, int steps = 8, bool release = true) {
  board.HandleTouch(Down(from));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    board.HandleTouch(Hold(Vec3{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}));
  }
  if (release) board.HandleTouch(Up(to));
}

inline void Tap(BaseGameLevel& board, Vec3 at) {
  board.HandleTouch(Down(at));
  board.HandleTouch(Up(at));
}

}  // namespace NumberLink::test
