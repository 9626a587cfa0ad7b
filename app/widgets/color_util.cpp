#include "app/widgets/color_util.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

engine::Color ColorUtil::HexToColor(std::string_view hex) {
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    size_t at = static_cast<size_t>(i) * 2;
    int high = at + 1 < hex.size() ? HexDigit(hex[at]) : -1;
    int low = at + 1 < hex.size() ? HexDigit(hex[at + 1]) : -1;
    if (high < 0 || low < 0) {
      DebugLog::LogError(fmt::format("ColorUtil.HexToColor: '{}' is not an RRGGBBAA colour", hex));
      return engine::Color{};
    }
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

const engine::Color ColorTable::Color1 = ColorUtil::HexToColor("287edfff");
const engine::Color ColorTable::Color2 = ColorUtil::HexToColor("d63154ff");
const engine::Color ColorTable::Color3 = ColorUtil::HexToColor("f7ba00ff");
const engine::Color ColorTable::Color4 = ColorUtil::HexToColor("10c974ff");
const engine::Color ColorTable::Color5 = ColorUtil::HexToColor("c42298ff");
const engine::Color ColorTable::Color6 = ColorUtil::HexToColor("15a5c4ff");
const engine::Color ColorTable::Color7 = ColorUtil::HexToColor("62c31aff");
const engine::Color ColorTable::Color8 = ColorUtil::HexToColor("f38112ff");

const std::map<int, engine::Color>& ColorTable::UIItemColors() {
  static const std::map<int, engine::Color> colors = {
      {0, Color1}, {1, Color2}, {2, Color3}, {3, Color4},
      {4, Color5}, {5, Color6}, {6, Color7}, {7, Color8},
  };
  return colors;
}
