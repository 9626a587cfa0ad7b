// Square grids: a cell's point, the four sides and their steps, and a board of cols x rows
// with the conversion between a point and its row-major index.
//
// Points are (x, y) = (column, row). Which way a row grows on screen is the layout's business
// (board_layout.h puts row 0 at the top); the grid only counts.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace kit {

struct GridPoint {
  int x = 0;
  int y = 0;

  friend constexpr GridPoint operator+(GridPoint a, GridPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr GridPoint operator-(GridPoint a, GridPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(GridPoint, GridPoint) = default;
  friend constexpr auto operator<=>(GridPoint, GridPoint) = default;
};

// Up is towards row 0.
enum class Side { Up = 0, Right = 1, Down = 2, Left = 3 };
inline constexpr std::array<Side, 4> kSides{Side::Up, Side::Right, Side::Down, Side::Left};

constexpr GridPoint Step(Side side) {
  switch (side) {
    case Side::Up: return {0, -1};
    case Side::Right: return {1, 0};
    case Side::Down: return {0, 1};
    case Side::Left: return {-1, 0};
  }
  return {0, 0};
}
constexpr Side Opposite(Side side) { return static_cast<Side>((static_cast<int>(side) + 2) % 4); }
// A quarter turn clockwise.
constexpr Side Clockwise(Side side) { return static_cast<Side>((static_cast<int>(side) + 1) % 4); }
// The side of `from` that `to` lies on, when the two are side by side.
constexpr std::optional<Side> SideTowards(GridPoint from, GridPoint to) {
  for (Side s : kSides) {
    if (from + Step(s) == to) return s;
  }
  return std::nullopt;
}
constexpr int ManhattanDistance(GridPoint a, GridPoint b) {
  return (a.x > b.x ? a.x - b.x : b.x - a.x) + (a.y > b.y ? a.y - b.y : b.y - a.y);
}

struct Grid {
  int cols = 0;
  int rows = 0;

  constexpr int CellCount() const { return cols > 0 && rows > 0 ? cols * rows : 0; }
  constexpr bool Contains(GridPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < cols && p.y < rows; }
  constexpr bool ContainsIndex(int index) const { return index >= 0 && index < CellCount(); }
  // Row-major: y * cols + x. Only for points the grid contains.
  constexpr int Index(GridPoint p) const { return p.y * cols + p.x; }
  // Only for indices the grid contains.
  constexpr GridPoint Point(int index) const { return {index % cols, index / cols}; }

  // The cells beside `p` that lie on the board, in the order of kSides.
  std::vector<GridPoint> Neighbours(GridPoint p) const {
    std::vector<GridPoint> out;
    out.reserve(4);
    for (Side s : kSides) {
      if (Contains(p + Step(s))) out.push_back(p + Step(s));
    }
    return out;
  }
  friend constexpr bool operator==(Grid, Grid) = default;
};

}  // namespace kit
