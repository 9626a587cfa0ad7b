// The colours of the colour-gradient game: opaque "RRGGBB" texts as the levels store them, and
// the conversions, clamping and random picks shared by the game, its tiles and its editor.
#pragma once

#include <string>
#include <string_view>

#include "games/kit/model/random.h"

namespace Huelane {

// A colour with red, green, blue and alpha in 0..1 (values outside are allowed until clamped).
struct HuelaneColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
  friend bool operator==(const HuelaneColor&, const HuelaneColor&) = default;
};

inline constexpr HuelaneColor kTransparent{0, 0, 0, 0};

struct HuelaneColorUtils {
  // True when `hex` is exactly six hexadecimal digits of either case: what a level may store.
  static bool IsHexColor(std::string_view hex);
  // Characters 0-1, 2-3 and 4-5 as red, green and blue bytes over 255; alpha 1; the rest of
  // the text is ignored. The caller checks the text first: a text shorter than six characters
  // or with a non-hexadecimal digit among them gives black.
  static HuelaneColor HexToColor(std::string_view hex);
  // Six upper-case digits; each channel times 255 rounded half to even, outside 0..1 limited.
  static std::string ColorToHex(const HuelaneColor& color);
  // Red, green and blue each a whole 0..254 over 255; opaque.
  static HuelaneColor RandomColor(kit::Random& random);
  // Red, green and blue limited to 0..1; alpha as it is.
  static HuelaneColor ClampColor(const HuelaneColor& color);
  // The opaque colour of a hue (0..6, one unit a sixth of the circle), a saturation and a value
  // (0..1), each channel rounded to a whole byte: how the editor's palette and the level maker
  // choose colours.
  static HuelaneColor FromHsv(float hue, float saturation, float value);
};

}  // namespace Huelane
