// How well one colour shows on another: the contrast ratio of their relative luminances, from
// 1 (the same) to 21 (black on white). Text reads well from 4.5, large text and shapes from 3.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/color.h"

namespace test_support {

inline float Luminance(engine::Color c) {
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace test_support
