/*
 * Converts between the hex texts that levels store and float channels, and makes colours at random
 * or from a hue. Apart from the random source passed in, the functions share no state.
 */
#include "games/colour/huelane/model/huelane_color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/strings.h"

namespace Huelane {

bool HuelaneColorUtils::IsHexColor(std::string_view hex) {
  return hex.size() == 6 && std::all_of(hex.begin(), hex.end(), [](char c) { return engine::HexDigitValue(c) >= 0; });
}

HuelaneColor HuelaneColorUtils::HexToColor(std::string_view hex) {
  auto channel = [&](std::size_t at) -> float {
    if (hex.size() < at + 2) return 0;
    auto byte = engine::ParseHexByte(hex[at], hex[at + 1]);
    return byte ? static_cast<float>(*byte) / 255.0f : 0.0f;
  };
  return HuelaneColor{channel(0), channel(2), channel(4), 1};
}

std::string HuelaneColorUtils::ColorToHex(const HuelaneColor& color) {
  // std::nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
  auto byte = [](float channel) {
    // Rounding comes before the limit: 0.5 gives 127.5, then 128 and "80", while 1.2 gives 306,
    // limited to 255 and "FF".
    double scaled = std::nearbyint(static_cast<double>(channel) * 255.0);
    return static_cast<unsigned>(std::clamp(scaled, 0.0, 255.0));
  };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

HuelaneColor HuelaneColorUtils::RandomColor(kit::Random& random) {
  auto channel = [&] { return static_cast<float>(random.Int(0, 255)) / 255.0f; };
  // Drawn in separate statements, so red, green and blue take the generator's numbers in a fixed
  // order.
  float r = channel();
  float g = channel();
  float b = channel();
  return HuelaneColor{r, g, b, 1};
}

HuelaneColor HuelaneColorUtils::ClampColor(const HuelaneColor& color) {
  auto clamp01 = [](float v) { return v > 1 ? 1.0f : (v <= 0 ? 0.0f : v); };
  return HuelaneColor{clamp01(color.r), clamp01(color.g), clamp01(color.b), color.a};
}

HuelaneColor HuelaneColorUtils::FromHsv(float hue, float saturation, float value) {
  // Wraps the hue into one turn, negative ones too: -0.5 becomes 5.5, so sector 5 and f 0.5. With
  // saturation and value 1 that row is (1, 0, 0.5), rounded to bytes 255, 0, 128.
  const float h = hue - 6.0f * std::floor(hue / 6.0f);
  // A tiny negative hue can round up to exactly 6 in float; the remainder brings it back to sector
  // 0.
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float v = value;
  const float p = v * (1 - saturation);
  const float q = v * (1 - saturation * f);
  const float t = v * (1 - saturation * (1 - f));
  const float rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  auto whole = [](float c) { return std::round(c * 255.0f) / 255.0f; };
  const auto& c = rgb[sector];
  return HuelaneColor{whole(c[0]), whole(c[1]), whole(c[2]), 1};
}

}  // namespace Huelane
