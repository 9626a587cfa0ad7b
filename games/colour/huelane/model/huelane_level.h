// The colour-gradient level record and its text form, one level per line:
//   gameType "|" itemSize "|" cell ";" cell ";" ...
//   cell = index "," x "," y "," cloneIndex "," color "," ("1" shown at the start | "0")
// with its reading (every refusal has a reason), its writing, the range check the game needs
// before it builds a board, and the reading of a whole section.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Huelane {

// The level kinds; the value is also the index of the rules view's per-kind tables.
struct HuelaneLevelType {
  static constexpr int GAME_TYPE_DEFAULT = 0;
  static constexpr int GAME_TYPE_CLONE = 1;    // paired cells always show the same colour
  static constexpr int GAME_TYPE_UNORDER = 2;  // no cell is given; every colour starts below
  static constexpr int GAME_TYPE_CHAOS = 3;    // every hidden cell starts with a shuffled colour
  static constexpr int GAME_TYPE_TRAP = 4;     // two colours that fit nowhere join the selection
  static constexpr int kCount = 5;
};

// The grid sides a level may have: a line needs three cells; the editor makes 5 to 8.
inline constexpr int kMinItemSize = 3;
inline constexpr int kMaxItemSize = 10;

struct HuelaneCell {
  int x = 0;  // column, from 0 at the left
  int y = 0;  // row, from 0 at the top
  int index = 0;
  int cloneIndex = -1;  // index of the mirroring cell on clone levels; -1 none
  bool defaultShow = false;  // shown, filled and locked at the start
  std::string color;         // the target colour, "RRGGBB"
  std::string filledColor;   // play state: the colour shown now, empty for none; never stored

  // The cell of a text; nothing (and the reason in `error`) when it has fewer than six fields
  // or a field that must be an integer is not one. Fields after the sixth are ignored.
  static std::optional<HuelaneCell> Parse(std::string_view text, std::string* error = nullptr);
  static std::string ToText(const HuelaneCell& cell);
  friend bool operator==(const HuelaneCell&, const HuelaneCell&) = default;
};

struct HuelaneLevel {
  std::vector<HuelaneCell> levelList;  // the cells in stored order (board tile order)
  int gameType = HuelaneLevelType::GAME_TYPE_DEFAULT;
  int itemSize = 5;  // the side of the square grid

  // The level of a line; nothing (and the reason) when it lacks two "|" separators, a number
  // is not one or a cell does not parse. Parts after the third are ignored.
  static std::optional<HuelaneLevel> Parse(std::string_view text, std::string* error = nullptr);
  static std::string ToText(const HuelaneLevel& level);
  friend bool operator==(const HuelaneLevel&, const HuelaneLevel&) = default;
};

// Empty when a board can be built from the level; otherwise why not: an unknown kind, a side
// outside kMinItemSize..kMaxItemSize, no cells, a cell outside the grid, an index outside the
// grid or used twice, two cells on one place, a colour that is not six hexadecimal digits, a
// clone link on a level of another kind, or one that names no cell of the level, is not
// returned by its partner or joins two colours.
std::string CheckLevel(const HuelaneLevel& level);

// The lines of a section text (carriage returns and line feeds both end a line; empty lines
// are dropped), each read and checked. A refused line stays in its place as nothing, so the
// level numbers after it keep their meaning, and its reason ("line N: ...") goes to `errors`.
std::vector<std::optional<HuelaneLevel>> ReadSection(std::string_view text, std::vector<std::string>* errors);

// The pack text of a list of levels, one line each, every line ended by "\n".
std::string WriteSection(const std::vector<HuelaneLevel>& levels);

}  // namespace Huelane
