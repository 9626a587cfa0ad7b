/*
 * Turns colour texts into float colours, floats back into bytes, and blends two colours. A text
 * without a leading '#' is looked up among the names first, and only when none matches is it read
 * as hex digits, so both forms share one path to the digit checks.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/base/strings.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array<NamedColor, 13> kNamed{{
    {"black", Color::Black()},
    {"white", Color::White()},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"clear", Color::Clear()},
}};

}  // namespace

// A leading '#' skips the names, so "#red" yields nothing because 'r' is no hex digit. Empty text
// passes the digit loop and ends in the default case.
std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  } else {
    const std::string lower = ToLowerAscii(text);
    for (const NamedColor& named : kNamed) {
      if (named.name == lower) return named.color;
    }
  }
  for (char c : text) {
    if (HexDigitValue(c) < 0) return std::nullopt;
  }
  auto pair = [&](size_t i) {
    return static_cast<uint8_t>(HexDigitValue(text[i]) * 16 + HexDigitValue(text[i + 1]));
  };
  // One digit stands for a doubled pair: 'a' gives 10 * 17 = 170, the same as "aa".
  auto single = [&](size_t i) { return static_cast<uint8_t>(HexDigitValue(text[i]) * 17); };
  switch (text.size()) {
    case 3: return FromBytes(single(0), single(1), single(2));
    case 6: return FromBytes(pair(0), pair(2), pair(4));
    case 8: return FromBytes(pair(0), pair(2), pair(4), pair(6));
    default: return std::nullopt;
  }
}

// Any index other than 0, 1 or 2 reads alpha. A channel of 0.5 is 127.5 before rounding and gives
// 128.
uint8_t Color::Byte(int i) const {
  const float v = i == 0 ? r : i == 1 ? g : i == 2 ? b : a;
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Color Lerp(const Color& a, const Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace engine
