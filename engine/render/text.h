// Fonts and text measurement: the font table, text metrics and line wrapping that layout and
// preferred sizes need, and the rich-text parser shared with the drawing back end.
//
// Measuring needs no window: fonts are opened through SDL2_ttf on first use, from any thread
// that also draws (the main thread). Every glyph that the requested font lacks is taken from
// the fallback font (the CJK family), so mixed Latin and Chinese texts measure and draw whole.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

// Font files of the Debian packages the program depends on.
inline constexpr const char* kLatinFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kLatinBoldFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The names texts ask for, mapped to font files. "" and "Default" are the Latin family, "CJK"
// the fallback. A name that is not in the table uses the default font.
class FontTable {
 public:
  static void Map(std::string_view name, std::string_view file);
  static std::string FileFor(std::string_view name);
  // The file that glyphs missing from a font are taken from.
  static void SetFallback(std::string_view file);
  static std::string Fallback();
  // Restores the built-in table (tests).
  static void Reset();
};

// A span of a rich text with its own look.
struct TextSpan {
  std::string text;
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Splits `text` into spans by its `<color>`, `<size>`, `<b>` and `<i>` tags. Without
// `richText`, or for a malformed tag, the text stays as it is (tags included).
std::vector<TextSpan> ParseRichText(std::string_view text, Color color, float size,
                                    bool richText);

struct TextSize {
  float width = 0;
  float height = 0;
};

// One laid-out line: its spans and its size in pixels.
struct TextLine {
  std::vector<TextSpan> spans;
  float width = 0;
  float height = 0;   // the line's height (largest span), before line spacing
  float ascent = 0;   // baseline distance from the line's top
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // all lines with line spacing
  // Some word was wider than a whole line and was broken inside.
  bool brokeWord = false;
};

struct TextStyle {
  std::string font;  // a name of the font table
  float size = 32;   // pixels
  Color color = Color::Black();
  bool richText = false;
  float lineSpacing = 1;
};

// Breaks `text` into lines at newlines and, when `maxWidth` > 0, where a line would be wider
// than `maxWidth` (at spaces, between CJK characters, or inside a word longer than a line).
TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth = 0);

// The size of the text laid out as above.
TextSize MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);
inline TextSize MeasureText(std::string_view text, std::string_view font, float size,
                            float maxWidth = 0) {
  TextStyle style;
  style.font = std::string(font);
  style.size = size;
  return MeasureText(text, style, maxWidth);
}

// Best fit: the largest whole pixel size, from `style.size` down to `minSize`, at which the
// text fits a box of `width` x `height` pixels, laid out at that width when `wrap` (and then
// breaking lines only between words) or on its own lines otherwise. `minSize` when nothing
// larger fits; `style.size` when that fits or `minSize` is not smaller. The same text, style
// and box always give the same size. Sizes set inside the text by `<size>` tags stay as set.
float FitTextSize(std::string_view text, const TextStyle& style, float width, float height,
                  float minSize, bool wrap);

// The height of one line of the font at `size` pixels.
float LineHeight(std::string_view font, float size);

// True when the font (or its fallback) has a glyph for the code point.
bool HasGlyph(std::string_view font, char32_t codePoint);

}  // namespace engine
