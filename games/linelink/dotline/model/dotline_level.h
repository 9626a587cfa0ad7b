// A dot-line level record as the section packs store it, {"list": [ ... ]}, its reading with a
// range check of every packed number, its writing, and the conversion of stored hints to steps.
#pragma once

#include <optional>
#include <tuple>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/json_fields.h"
#include "games/linelink/dotline/model/dotline_geometry.h"

namespace DotLine {

// The number of dots on one side of the board the game's scene plays on.
inline constexpr int kDefaultCellSize = 5;

// One stored move: "p" the packed grid point of the hook dot, "k" the packed line key of the
// line before the hook. Both 0: a switch of the line sets (Puzzle levels only).
struct DotLineHint {
  int p = 0;
  int k = 0;
  bool IsEmpty() const { return p == 0 && k == 0; }
  friend bool operator==(const DotLineHint&, const DotLineHint&) = default;
  static constexpr auto JsonFields() { return std::tuple{JsonField("p", &DotLineHint::p), JsonField("k", &DotLineHint::k)}; }
};

struct DotLineLevel {
  std::vector<int> graphs;  // the target figure, packed line keys
  std::vector<int> lines;   // the lines on the board at the start
  std::vector<int> extras;  // Puzzle only: the second line set
  std::vector<DotLineHint> hints;  // the solution, last move first
  int m = 0;                       // the mode number
  friend bool operator==(const DotLineLevel&, const DotLineLevel&) = default;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("graphs", &DotLineLevel::graphs), JsonField("lines", &DotLineLevel::lines),
                      JsonField("extras", &DotLineLevel::extras), JsonField("hints", &DotLineLevel::hints),
                      JsonField("m", &DotLineLevel::m)};
  }
};

// Dot index x * cellSize + y, and back.
inline int DotIndex(const Point& p, int cellSize) { return p.x * cellSize + p.y; }
inline Point PointByIndex(int index, int cellSize) { return Point(index / cellSize, index % cellSize); }
// The packed key of the segment between two dots, the smaller index first.
int PackLineKey(const PointPair& pair, int cellSize);
// The segment of a packed key. Only for keys that passed CheckLineKey.
PointPair KeyToPointPair(int packedKey, int cellSize);
std::vector<PointPair> DecodeLines(const std::vector<int>& packedKeys, int cellSize);

// Empty when the value is a key of two different dots of the board; otherwise why it is not.
std::string CheckLineKey(int packedKey, int cellSize);
std::string CheckHintPoint(int packedPoint, int cellSize);
// Empty when the level can be played on a board of `cellSize` dots a side: a known mode, at
// least one line and one target segment, every key and hint inside the board.
std::string CheckLevel(const DotLineLevel& level, int cellSize);

DotLineStep HintToStep(const DotLineHint& hint, int cellSize);
DotLineHint StepToHint(const DotLineStep& step, int cellSize);

// Reads a section pack. Every record is checked; a refused record stays in its place as none,
// so the levels after it keep their numbers, and its reason goes to `errors`. A text that is
// not a level list gives an empty list and one error.
std::vector<std::optional<DotLineLevel>> ParseLevelList(std::string_view text, int cellSize,
                                                        std::vector<std::string>* errors);
// The pack text of a list of levels, one record per line.
std::string WriteLevelList(const std::vector<DotLineLevel>& levels);

}  // namespace DotLine
