// Water colours: the seven colour indices, their display colours (as text) and the mixing rule.
//
// Three pure waters (blue, yellow, red) mix in pairs into green, purple and orange; white
// stands for a pipe that no water reaches. The colour of a set of waters is decided here.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace Plumber {

enum class PipeColorType : int { Blue = 0, Yellow = 1, Red = 2, Green = 3, Purple = 4, Orange = 5, White = 6 };

constexpr int kPipeColorCount = 7;

std::string_view PipeColorName(PipeColorType color);

class PipeColor {
 public:
  static constexpr std::string_view COLOR_BLUE = "0ec9ffff";
  static constexpr std::string_view COLOR_YELLOW = "ffdf07ff";
  static constexpr std::string_view COLOR_GREEN = "a4ea35ff";
  static constexpr std::string_view COLOR_RED = "fc4c4cff";
  static constexpr std::string_view COLOR_PURPLE = "d649ffff";
  static constexpr std::string_view COLOR_ORANGE = "ff9600ff";
  // The background of a cell the player may tap.
  static constexpr std::string_view COLOR_WHITE = "EBEBEBFF";
  // The background of a locked cell.
  static constexpr std::string_view COLOR_GRAY = "ffffffff";
  // The picture of a pipe without water.
  static constexpr std::string_view COLOR_NO_WATER = "dddcdcff";

  // The display colour of each water, as RRGGBBAA text (the views turn it into a colour).
  static const std::map<PipeColorType, std::string_view>& dictionaryColors();
  // The mixed colours and the two pure waters that make each, in the order mixes are tried.
  static const std::vector<std::pair<PipeColorType, std::vector<PipeColorType>>>& dictionaryMulColors();

  // The display colour of a water; White's for a value outside the table.
  static std::string_view GetColorHex(PipeColorType color);
  // The colour of a set of waters: none gives White (logged), one gives itself, two pure
  // waters give their mix, any other pair gives the second, three or more give the last.
  static PipeColorType GetColor(const std::vector<PipeColorType>& colors);
  static bool isMulColor(PipeColorType color);
};

}  // namespace Plumber
