/*
 * Checks stored levels and converts them to and from JSON text. Validation runs from cheap checks
 * on single numbers to checks on pairs of cells, and then draws the solution on a scratch board
 * for the rules that need real lines. Each stage relies on the ones before it, so their order
 * matters. Parsing does not validate: a caller that needs a legal level has to ask for the check
 * itself.
 */
#include "games/linelink/numberlink/model/level_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/core/json_helper.h"
#include "games/linelink/numberlink/model/board.h"

namespace NumberLink {

std::string Point::ToString() const { return "[Point:x:" + std::to_string(x) + ",y:" + std::to_string(y) + "]"; }

// Clamped at 2, so a third increase is lost: 2 stays 2, and one decrease then gives 1.
void NumberValue::IncreaseValue(Side side) {
  int& v = values[static_cast<std::size_t>(SideIndex(side))];
  v = std::min(v + 1, MAX_VALUE);
}

void NumberValue::DecreaseValue(Side side) {
  int& v = values[static_cast<std::size_t>(SideIndex(side))];
  v = std::max(v - 1, MIN_VALUE);
}

int NumberValue::GetTotal() const {
  int total = 0;
  for (int v : values) total += v;
  return total;
}

namespace {

// Here y grows downwards, as rows do, so Top lowers y.
Point Step(const Point& p, Side side, int step) {
  switch (side) {
    case Side::Left: return Point(p.x - step, p.y);
    case Side::Top: return Point(p.x, p.y - step);
    case Side::Right: return Point(p.x + step, p.y);
    case Side::Bottom: return Point(p.x, p.y + step);
  }
  return p;
}

}  // namespace

// The walk starts two cells away, so a cell is not its own partner, and cells at an odd distance
// are passed over. In a level of size 3 with indices 1 and 7, the cells are (0,1) and (2,1): Right
// from (0,1) finds (2,1), while Left leaves the board at once. The size must be above 0 when there
// are hints, because indices are divided by it.
std::optional<Point> FindPartnerInLevel(const NumberLinkLevel& level, const Point& from, Side side) {
  std::set<Point> cells;
  for (const NumberValue& hint : level.hints) cells.insert(IndexToPoint(hint.index, level.size));
  for (Point p = Step(from, side, 2); p.x >= 0 && p.y >= 0 && p.x < level.size && p.y < level.size;
       p = Step(p, side, 2)) {
    if (cells.count(p)) return p;
  }
  return std::nullopt;
}

std::string ValidateLevel(const NumberLinkLevel& level) {
  if (level.size < kMinBoardSize || level.size > kMaxBoardSize) {
    return "the board size " + std::to_string(level.size) + " is outside " + std::to_string(kMinBoardSize) + ".." +
           std::to_string(kMaxBoardSize);
  }
  if (level.hints.empty()) return "the level has no numbered cell";
  const int cells = level.size * level.size;
  std::map<Point, const NumberValue*> byCell;
  for (const NumberValue& hint : level.hints) {
    if (hint.index < 0 || hint.index >= cells) {
      return "the cell index " + std::to_string(hint.index) + " is outside the board of " + std::to_string(cells);
    }
    Point p = IndexToPoint(hint.index, level.size);
    if (!byCell.emplace(p, &hint).second) return "the cell " + std::to_string(hint.index) + " is numbered twice";
    // Must precede the GetValue calls further down, which index the vector unchecked.
    if (hint.values.size() != 4) return "the cell " + std::to_string(hint.index) + " does not have four side counts";
    for (int v : hint.values) {
      if (v < NumberValue::MIN_VALUE || v > NumberValue::MAX_VALUE) {
        return "the cell " + std::to_string(hint.index) + " has a side count of " + std::to_string(v);
      }
    }
    if (hint.GetTotal() < 1) return "the cell " + std::to_string(hint.index) + " has no line";
  }
  const Point first = byCell.begin()->first;
  for (const auto& [p, hint] : byCell) {
    // Compared with != 0 because the y difference can be negative, and -1 % 2 is -1 in C++.
    if ((p.x - first.x) % 2 != 0 || (p.y - first.y) % 2 != 0) {
      return "the cell " + std::to_string(hint->index) + " is off the lattice of every second row and column";
    }
  }
  for (const auto& [p, hint] : byCell) {
    for (Side side : kSides) {
      const int count = hint->GetValue(side);
      if (count == 0) continue;
      auto partner = FindPartnerInLevel(level, p, side);
      if (!partner) return "the cell " + std::to_string(hint->index) + " has lines towards no partner";
      // The lookup cannot fail, since the partner comes from the same hints as the map.
      if (byCell.at(*partner)->GetValue(Opposite(side)) != count) {
        return "the cells " + std::to_string(hint->index) + " and " + std::to_string(PointToIndex(*partner, level.size)) +
               " disagree on their lines";
      }
    }
  }
  // Draw the solution on a bare board and ask it.
  BaseGameLevel board(level.size);
  board.logSink = [](const std::string&) {};
  // All cells go down before the first line, so both ends exist when a line is added.
  for (const auto& [p, hint] : byCell) board.CreateNumberItem(p.x, p.y);
  for (const auto& [p, hint] : byCell) {
    // Left and Top are the same lines seen from the other end and would draw them twice. A missing
    // partner is not dereferenced, because its count is 0 and the loop does not run.
    for (Side side : {Side::Right, Side::Bottom}) {
      auto partner = FindPartnerInLevel(level, p, side);
      for (int i = 0; i < hint->GetValue(side); ++i) board.AddLine(p, *partner, LineColour::Normal);
    }
  }
  for (const auto& [p, hint] : byCell) {
    if (board.IsLineCrossed(p.x, p.y)) return "the solution's lines cross";
  }
  if (!board.AreAllNumbersLinked()) return "the solution does not join every numbered cell";
  return "";
}

NumberLinkLevelList ParseLevelList(const std::string& text) {
  auto list = JsonHelper::Deserialize<NumberLinkLevelList>(text);
  if (!list) throw JsonError("the level list is null");
  return *list;
}

std::string WriteLevelList(const NumberLinkLevelList& list) { return JsonHelper::ToJson(list); }

}  // namespace NumberLink
