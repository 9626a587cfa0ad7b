// The open fonts, shared by text measurement and the drawing back end (internal to the module).
//
// Fonts are opened once per file, pixel size and style, and stay open until Clear(). A font
// file that cannot be opened is logged once and replaced by the other family, so a text
// always has a font while at least one of the two opens.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render_detail {

// Code points after which a line may break without a space (CJK scripts).
bool IsCjk(char32_t codePoint);

class FontCache {
 public:
  static FontCache& Instance();

  // The font of a font-table name; null only when no font file at all can be opened.
  TTF_Font* Get(std::string_view name, int size, bool bold = false, bool italic = false);
  // The font that glyphs missing from `Get` are taken from.
  TTF_Font* Fallback(int size, bool bold = false, bool italic = false);

  // A piece of text that one font draws.
  struct Run {
    TTF_Font* font = nullptr;
    std::string text;
  };
  // Splits `text` into runs, taking each glyph from `primary` when it has it, else from the
  // fallback of `size` and style when that has it, else from `primary` (which then draws its
  // missing-glyph box). The fallback is opened only when a glyph needs it: a face of the
  // fallback family is large, and most texts never need one.
  std::vector<Run> SplitByFont(std::string_view text, TTF_Font* primary, int size, bool bold = false,
                               bool italic = false);

  // Closes every font (tests that change the font table, shutdown).
  void Clear();
  // The fonts open now (for tests and measuring).
  size_t OpenFonts() const;

 private:
  FontCache() = default;
  TTF_Font* Open(const std::string& file, int size, bool bold, bool italic);
};

// A font size in whole pixels, kept in a sane range.
int PixelSize(float size);

}  // namespace engine::render_detail
