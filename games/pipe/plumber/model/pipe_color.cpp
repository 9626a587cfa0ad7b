/*
 * Reduces a list of water colours to the one colour to show, and turns a colour into its name or
 * display text. The two tables are built once, on first use, and hold the display texts and the
 * mixes. GetColor and isMulColor both scan the mix table, so a row added there reaches both.
 */
#include "games/pipe/plumber/model/pipe_color.h"

#include <algorithm>

#include "app/core/core_log.h"

namespace Plumber {

std::string_view PipeColorName(PipeColorType color) {
  switch (color) {
    case PipeColorType::Blue: return "Blue";
    case PipeColorType::Yellow: return "Yellow";
    case PipeColorType::Red: return "Red";
    case PipeColorType::Green: return "Green";
    case PipeColorType::Purple: return "Purple";
    case PipeColorType::Orange: return "Orange";
    case PipeColorType::White: return "White";
  }
  return "";
}

const std::map<PipeColorType, std::string_view>& PipeColor::dictionaryColors() {
  // White takes COLOR_NO_WATER, not COLOR_WHITE, which is a cell background. Its row must stay:
  // GetColorHex falls back on it, and at() throws without it.
  static const std::map<PipeColorType, std::string_view> colors{
      {PipeColorType::Blue, COLOR_BLUE},
      {PipeColorType::Yellow, COLOR_YELLOW},
      {PipeColorType::Green, COLOR_GREEN},
      {PipeColorType::Red, COLOR_RED},
      {PipeColorType::Purple, COLOR_PURPLE},
      {PipeColorType::Orange, COLOR_ORANGE},
      {PipeColorType::White, COLOR_NO_WATER}};
  return colors;
}

const std::vector<std::pair<PipeColorType, std::vector<PipeColorType>>>& PipeColor::dictionaryMulColors() {
  static const std::vector<std::pair<PipeColorType, std::vector<PipeColorType>>> mixes{
      {PipeColorType::Green, {PipeColorType::Blue, PipeColorType::Yellow}},
      {PipeColorType::Purple, {PipeColorType::Blue, PipeColorType::Red}},
      {PipeColorType::Orange, {PipeColorType::Yellow, PipeColorType::Red}}};
  return mixes;
}

std::string_view PipeColor::GetColorHex(PipeColorType color) {
  auto it = dictionaryColors().find(color);
  return it == dictionaryColors().end() ? dictionaryColors().at(PipeColorType::White) : it->second;
}

PipeColorType PipeColor::GetColor(const std::vector<PipeColorType>& colors) {
  if (colors.empty()) {
    CoreLog::LogError("输入的颜色值为空");
    return PipeColorType::White;
  }
  if (colors.size() == 1) return colors[0];
  if (colors.size() >= 3) return colors.back();
  for (const auto& [mix, parts] : dictionaryMulColors()) {
    const auto& mixed = parts;  // a structured binding cannot be captured before clang 16
    auto has = [&](PipeColorType c) { return std::find(mixed.begin(), mixed.end(), c) != mixed.end(); };
    // Order does not matter: {Yellow, Blue} and {Blue, Yellow} both give Green. The inequality
    // keeps {Blue, Blue} from counting as Green, since Blue alone passes both lookups; that pair
    // falls through and gives Blue. {Green, Red} matches no row and gives Red.
    if (has(colors[0]) && has(colors[1]) && colors[0] != colors[1]) return mix;
  }
  return colors[1];
}

bool PipeColor::isMulColor(PipeColorType color) {
  for (const auto& [mix, parts] : dictionaryMulColors()) {
    if (mix == color && !parts.empty()) return true;
  }
  return false;
}

}  // namespace Plumber
