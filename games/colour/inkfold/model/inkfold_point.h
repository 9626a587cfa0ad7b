// A cell coordinate of the colour-flood board: column x from the left, y from the bottom of
// the column. Compared by value; ordered by column, then by position in the column.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Inkfold {

struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}

  friend constexpr bool operator==(const Point&, const Point&) = default;
  // The difference of the columns, or of the y values when the columns are equal.
  constexpr int CompareTo(const Point& other) const { return x != other.x ? x - other.x : y - other.y; }
  friend constexpr bool operator<(const Point& a, const Point& b) { return a.CompareTo(b) < 0; }
  std::size_t Hash() const { return static_cast<std::size_t>(static_cast<unsigned>(x ^ y)); }
  std::string ToString() const { return "[Point:x:" + std::to_string(x) + ",y:" + std::to_string(y) + "]"; }
};

}  // namespace Inkfold

template <>
struct std::hash<Inkfold::Point> {
  std::size_t operator()(const Inkfold::Point& p) const noexcept { return p.Hash(); }
};
