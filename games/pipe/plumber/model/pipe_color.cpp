#include "games/pipe/plumber/model/pipe_color.h"

#include <algorithm>

#include "app/base/debug_log.h"
#include "app/widgets/color_util.h"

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

const std::map<PipeColorType, engine::Color>& PipeColor::dictionaryColors() {
  static const std::map<PipeColorType, engine::Color> colors{
      {PipeColorType::Blue, ColorUtil::HexToColor(COLOR_BLUE)},
      {PipeColorType::Yellow, ColorUtil::HexToColor(COLOR_YELLOW)},
      {PipeColorType::Green, ColorUtil::HexToColor(COLOR_GREEN)},
      {PipeColorType::Red, ColorUtil::HexToColor(COLOR_RED)},
      {PipeColorType::Purple, ColorUtil::HexToColor(COLOR_PURPLE)},
      {PipeColorType::Orange, ColorUtil::HexToColor(COLOR_ORANGE)},
      {PipeColorType::White, ColorUtil::HexToColor(COLOR_NO_WATER)}};
  return colors;
}

const std::vector<std::pair<PipeColorType, std::vector<PipeColorType>>>& PipeColor::dictionaryMulColors() {
  static const std::vector<std::pair<PipeColorType, std::vector<PipeColorType>>> mixes{
      {PipeColorType::Green, {PipeColorType::Blue, PipeColorType::Yellow}},
      {PipeColorType::Purple, {PipeColorType::Blue, PipeColorType::Red}},
      {PipeColorType::Orange, {PipeColorType::Yellow, PipeColorType::Red}}};
  return mixes;
}

engine::Color PipeColor::GetColor(PipeColorType color) {
  auto it = dictionaryColors().find(color);
  return it == dictionaryColors().end() ? dictionaryColors().at(PipeColorType::White) : it->second;
}

PipeColorType PipeColor::GetColor(const std::vector<PipeColorType>& colors) {
  if (colors.empty()) {
    DebugLog::LogError("输入的颜色值为空");
    return PipeColorType::White;
  }
  if (colors.size() == 1) return colors[0];
  if (colors.size() >= 3) return colors.back();
  for (const auto& [mix, parts] : dictionaryMulColors()) {
    const auto& mixed = parts;  // a structured binding cannot be captured before clang 16
    auto has = [&](PipeColorType c) { return std::find(mixed.begin(), mixed.end(), c) != mixed.end(); };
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
