// The number-link level as the level packs, the guide resource and the developer's level file
// store it, and the small value types the whole game shares.
//
//   {"list":[{"size":3,"hints":[{"index":1,"values":[0,0,1,0]},{"index":7,"values":[1,0,0,0]}]}]}
//
// A cell is stored as one index, x * size + y (x the column, y the row). `values` holds, for
// each side of a numbered cell, how many lines the solved board has there; the number shown is
// their sum.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/json_fields.h"

namespace NumberLink {

enum class Side : int { Left = 0, Top = 1, Right = 2, Bottom = 3 };

constexpr std::array<Side, 4> kSides = {Side::Left, Side::Top, Side::Right, Side::Bottom};

// Left <-> Right, Top <-> Bottom.
constexpr Side Opposite(Side side) { return static_cast<Side>(static_cast<int>(side) ^ 2); }
constexpr int SideIndex(Side side) { return static_cast<int>(side); }

struct Point {
  int x = 0;
  int y = 0;

  Point() = default;
  Point(int px, int py) : x(px), y(py) {}

  friend bool operator==(const Point&, const Point&) = default;
  // Columns first, then rows: the order in which the board scans its cells.
  friend auto operator<=>(const Point& a, const Point& b) {
    if (a.x != b.x) return a.x <=> b.x;
    return a.y <=> b.y;
  }
  std::string ToString() const;
};

struct PointHash {
  std::size_t operator()(const Point& p) const { return static_cast<std::size_t>(p.x ^ p.y); }
};

struct NumberValue {
  static constexpr int MAX_VALUE = 2;
  static constexpr int MIN_VALUE = 0;

  int index = 0;
  std::vector<int> values = std::vector<int>(4, 0);

  int GetValue(Side side) const { return values[static_cast<std::size_t>(SideIndex(side))]; }
  void SetValue(Side side, int value) { values[static_cast<std::size_t>(SideIndex(side))] = value; }
  void IncreaseValue(Side side);
  void DecreaseValue(Side side);
  int GetTotal() const;

  friend bool operator==(const NumberValue&, const NumberValue&) = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("index", &NumberValue::index), JsonField("values", &NumberValue::values)};
  }
};

struct NumberLinkLevel {
  int size = 0;
  std::vector<NumberValue> hints;

  friend bool operator==(const NumberLinkLevel&, const NumberLinkLevel&) = default;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("size", &NumberLinkLevel::size), JsonField("hints", &NumberLinkLevel::hints)};
  }
};

struct NumberLinkLevelList {
  std::vector<NumberLinkLevel> list;

  static constexpr auto JsonFields() { return std::tuple{JsonField("list", &NumberLinkLevelList::list)}; }
};

// The boards the game lays out: 3 x 3 (the first guide level) up to 10 x 10.
constexpr int kMinBoardSize = 3;
constexpr int kMaxBoardSize = 10;

// (index / size, index mod size).
inline Point IndexToPoint(int index, int size) { return Point(index / size, index % size); }
inline int PointToIndex(const Point& p, int size) { return p.x * size + p.y; }

// Why the level breaks the rules every stored level keeps (empty when it keeps them all): a
// size outside kMinBoardSize..kMaxBoardSize, no numbered cell, an index outside the board or
// twice, a values array that is not four counts of 0..2, a cell with no line, cells off the
// lattice of every second row and column, a count without a partner that agrees, crossing
// lines, or a solution that does not join every numbered cell.
std::string ValidateLevel(const NumberLinkLevel& level);

// The levels of a level-list text; throws JsonError when the text is not one.
NumberLinkLevelList ParseLevelList(const std::string& text);
std::string WriteLevelList(const NumberLinkLevelList& list);

// The partners of a level's solution: for each numbered cell and side with lines, the nearest
// numbered cell in steps of two in that direction (none when there is none).
std::optional<Point> FindPartnerInLevel(const NumberLinkLevel& level, const Point& from, Side side);

}  // namespace NumberLink
