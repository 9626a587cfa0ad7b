/*
 * Keeps one open font handle per file, pixel size and style, and divides text among fonts by the
 * glyphs they hold. Get and Fallback start the font library, take the mutex and call Open, which
 * reuses a handle or opens one. SplitByFont goes through Fallback when the primary font cannot
 * serve a character. Handles belong to the cache, and Clear closes them all.
 */
#include "engine/render/font_cache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/render/text.h"

namespace engine::render_detail {
namespace {

struct State {
  std::mutex mutex;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
  std::set<std::string> failedFiles;
};

State& Fonts() {
  // Never destroyed: fonts must not be closed by a static destructor after TTF_Quit.
  static State* state = new State;
  return *state;
}

bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() == 0) return true;
  static bool logged = false;
  if (!logged) {
    logged = true;
    Log::Errorf("text: cannot start the font library: {}", TTF_GetError());
  }
  return false;
}

}  // namespace

// The first range also takes in kana and CJK punctuation, the second Hangul syllables, and the
// fourth fullwidth forms.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

int PixelSize(float size) {
  // NaN and infinities have no usable rounding, so they get a fixed size before lround sees them.
  // Otherwise 31.5 becomes 32 and 0.2 is raised to 1.
  if (!std::isfinite(size)) return 16;
  return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

// The caller must hold the state mutex; it is not recursive, so locking here would deadlock.
TTF_Font* FontCache::Open(const std::string& file, int size, bool bold, bool italic) {
  State& s = Fonts();
  const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  auto key = std::make_tuple(file, size, style);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  // Failure is remembered per file, not per size, so a file that failed once is not tried again at
  // another size until Clear.
  if (s.failedFiles.count(file) != 0) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) {
    s.failedFiles.insert(file);
    Log::Errorf("text: cannot open font '{}': {}", file, TTF_GetError());
    return nullptr;
  }
  // The style is set on the handle itself, which is why it is part of the key: sharing one handle
  // would change the look of texts already using it.
  TTF_SetFontStyle(font, style);
  s.fonts.emplace(std::move(key), font);
  return font;
}

namespace {
// Files whose replacement has been reported, so the warning appears once per file until Clear;
// guarded by the same mutex as the fonts.
std::set<std::string> s_reportedFallback;
}  // namespace

TTF_Font* FontCache::Get(std::string_view name, int size, bool bold, bool italic) {
  if (!EnsureTtf()) return nullptr;
  std::lock_guard lock(Fonts().mutex);
  const std::string file = FontTable::FileFor(name);
  if (TTF_Font* font = Open(file, size, bold, italic)) return font;
  // The other family stands in, so that the text still shows.
  const std::string fallback = FontTable::Fallback();
  // When the file that failed is the fallback itself, the Latin font takes over instead of trying
  // the same file twice.
  const std::string other = file == fallback ? std::string(kLatinFontFile) : fallback;
  if (s_reportedFallback.insert(file).second) {
    Log::Warningf("text: drawing the texts of font '{}' with '{}'", file, other);
  }
  return Open(other, size, bold, italic);
}

TTF_Font* FontCache::Fallback(int size, bool bold, bool italic) {
  if (!EnsureTtf()) return nullptr;
  std::lock_guard lock(Fonts().mutex);
  if (TTF_Font* font = Open(FontTable::Fallback(), size, bold, italic)) return font;
  return Open(kLatinFontFile, size, bold, italic);
}

std::vector<FontCache::Run> FontCache::SplitByFont(std::string_view text, TTF_Font* primary, int size, bool bold,
                                                   bool italic) {
  TTF_Font* fallback = nullptr;
  bool opened = false;
  // Remembers the attempt as well as the result, so a failed opening is not repeated for every
  // character.
  auto other = [&] {
    if (!opened) {
      opened = true;
      fallback = Fallback(size, bold, italic);
    }
    return fallback;
  };
  std::vector<Run> runs;
  for (char32_t cp : utf8::Decode(text)) {
    TTF_Font* font = primary;
    // ASCII stays with a non-null primary without a glyph lookup. With a null primary, every
    // character goes to the fallback, and the runs carry a null font if that fails too.
    if (cp > 0x7F && (primary == nullptr || !TTF_GlyphIsProvided32(primary, cp))) {
      // other() has to come first, since it is what fills in `fallback` for the two tests after
      // it.
      if (other() != nullptr && fallback != primary && TTF_GlyphIsProvided32(fallback, cp)) font = fallback;
    }
    if (font == nullptr) font = other();
    // Neighbours with the same font share a run: a Latin letter, a Chinese character the primary
    // lacks and another Latin letter make three runs, in text order.
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    utf8::Append(runs.back().text, cp);
  }
  return runs;
}

size_t FontCache::OpenFonts() const {
  State& s = Fonts();
  std::lock_guard lock(s.mutex);
  return s.fonts.size();
}

void FontCache::Clear() {
  State& s = Fonts();
  std::lock_guard lock(s.mutex);
  // Pointers handed out earlier, including those inside runs, are invalid after this.
  for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
  s.fonts.clear();
  s.failedFiles.clear();
  s_reportedFallback.clear();
}

}  // namespace engine::render_detail
