// Colours as the game code uses them: four floats from 0 to 1, straight (not premultiplied)
// alpha, plus the conversions to and from 8-bit channels and "#RRGGBB" texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA" (the '#' is optional) or a common colour name ("red",
  // "white", ...). Nothing for anything else.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Channel i (0..3) as a byte, clamped and rounded.
  uint8_t Byte(int i) const;
  friend bool operator==(const Color&, const Color&) = default;
};

// Linear interpolation of every channel, t clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
