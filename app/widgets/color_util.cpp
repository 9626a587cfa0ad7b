/*
 * Turns hexadecimal text into colours, one byte pair at a time, and builds the fixed palette from
 * such texts during static initialisation. The palette map copies those constants on its first
 * call, so that call must come after they are initialised.
 */
#include "app/widgets/color_util.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/base/debug_log.h"
#include "engine/base/strings.h"

engine::Color ColorUtil::HexToColor(std::string_view hex) {
  std::uint8_t bytes[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t at = i * 2;
    std::optional<std::uint8_t> byte;
    // Both digits of a pair must exist: a seven-character text fails on the last pair, where at =
    // 6 and 7 < 7 is false.
    if (at + 1 < hex.size()) byte = engine::ParseHexByte(hex[at], hex[at + 1]);
    if (!byte) {
      DebugLog::LogError(fmt::format("ColorUtil.HexToColor: '{}' is not an RRGGBBAA colour", hex));
      return engine::Color{};
    }
    bytes[i] = *byte;
  }
  return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The pairs 28, 7e, df and ff give red 40, green 126, blue 223 and full alpha.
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
