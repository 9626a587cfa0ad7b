// Colours from the eight-digit hexadecimal texts ("RRGGBBAA", no "#") that tables and
// settings use, and the fixed palette of eight interface colours.
#pragma once

#include <map>
#include <string_view>

#include "engine/render/color.h"

class ColorUtil {
 public:
  // Red, green, blue and alpha from the byte pairs at positions 0-1, 2-3, 4-5 and 6-7, either
  // case; characters after the eighth are ignored. A text shorter than eight characters or
  // holding a non-hexadecimal digit among them is a logged error that gives `engine::Color{}`
  // (opaque black), so a bad table entry stays visible instead of vanishing.
  static engine::Color HexToColor(std::string_view hex);
};

class ColorTable {
 public:
  static const engine::Color Color1;
  static const engine::Color Color2;
  static const engine::Color Color3;
  static const engine::Color Color4;
  static const engine::Color Color5;
  static const engine::Color Color6;
  static const engine::Color Color7;
  static const engine::Color Color8;
  // The same eight colours under the keys 0 to 7.
  static const std::map<int, engine::Color>& UIItemColors();
};
