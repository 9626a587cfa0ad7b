/*
 * Turns text into measured, wrapped lines. ParseRichText cuts the text into spans of one look,
 * Tokenize cuts those into words, space runs, single CJK characters and newlines and measures
 * each, and LayoutText packs them into lines. MeasureText and FitTextSize both run that full
 * layout, so what they report agrees with the lines LayoutText returns. Font names resolve through
 * one process-wide table guarded by a mutex, while widths and heights come from fonts held by
 * FontCache.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/base/utf8.h"
#include "engine/render/font_cache.h"

namespace engine {
namespace {

using render_detail::FontCache;
using render_detail::PixelSize;

struct Table {
  std::mutex mutex;
  // The transparent comparator lets FileFor look up a string_view without building a string.
  std::map<std::string, std::string, std::less<>> files;
  std::string fallback;
};

void FillDefaults(Table& t) {
  // Assigning the whole map also drops names added through FontTable::Map, which Reset relies on.
  t.files = {{"", kLatinFontFile},
             {"Default", kLatinFontFile},
             {"DejaVuSans", kLatinFontFile},
             {"DejaVuSans-Bold", kLatinBoldFontFile},
             {"CJK", kCjkFontFile},
             {"WenQuanYi", kCjkFontFile}};
  t.fallback = kCjkFontFile;
}

Table& Fonts() {
  // Built once, on first use, and never deleted, so the table is still usable while other static
  // objects are being destroyed at exit.
  static Table* table = [] {
    auto* t = new Table;
    FillDefaults(*t);
    return t;
  }();
  return *table;
}

// A tag recognised inside a rich text, with the value after '=' (quotes removed).
struct Tag {
  // Both views point into the text given to ReadTag and are valid only as long as that text is.
  std::string_view name;
  std::string_view value;
  bool closing = false;
  size_t length = 0;  // characters from '<' to '>' inclusive
};

// Expects the text to begin at the '<' under test and gives nothing for what is not a known tag.
// For "<size=20>" the '>' is at index 8, so the body is "size=20" and the length 9.
std::optional<Tag> ReadTag(std::string_view text) {
  if (text.size() < 3 || text[0] != '<') return std::nullopt;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(1, end - 1);
  Tag tag;
  tag.length = end + 1;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  const size_t eq = body.find('=');
  tag.name = body.substr(0, eq);
  if (eq != std::string_view::npos) {
    tag.value = body.substr(eq + 1);
    // Two characters at least, or a lone quote would count as both the opening and the closing
    // one.
    if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
        tag.value.back() == tag.value.front()) {
      tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
  }
  if (tag.name != "color" && tag.name != "size" && tag.name != "b" && tag.name != "i") {
    return std::nullopt;
  }
  const bool wantsValue = tag.name == "color" || tag.name == "size";
  // One comparison rejects two cases: "<color>" without a value (true == true) and "<b=1>" with an
  // unwanted one (false == false).
  if (!tag.closing && wantsValue == tag.value.empty()) return std::nullopt;
  if (tag.closing && !tag.value.empty()) return std::nullopt;
  return tag;
}

struct Look {
  Color color;
  float size;
  bool bold;
  bool italic;
};

// A piece that lines are built from: a word, a run of spaces, one CJK character or a newline.
struct Token {
  std::string text;
  Look look;
  float width = 0;
  bool space = false;
  bool newline = false;
};

// Adds up the widths of the runs that SplitByFont makes, since each run may need a different font.
// A run that cannot be measured counts 0.55 of the size per code point: 4 characters at size 20
// give 44 pixels.
float SpanWidth(std::string_view text, const std::string& font, const Look& look) {
  if (text.empty()) return 0;
  const int size = PixelSize(look.size);
  TTF_Font* primary = FontCache::Instance().Get(font, size, look.bold, look.italic);
  float width = 0;
  for (const auto& run : FontCache::Instance().SplitByFont(text, primary, size, look.bold, look.italic)) {
    int w = 0;
    int h = 0;
    if (run.font != nullptr && TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) {
      width += static_cast<float>(w);
    } else {
      // No font at all: an estimate keeps layouts sane.
      width += 0.55f * look.size * static_cast<float>(utf8::Decode(run.text).size());
    }
  }
  return width;
}

// Only ever raises `height` and `ascent`, so calling it for each span of a line leaves the largest
// values. Callers start both at zero. Without a font, size 20 gives a height of 24 and an ascent
// of 19.
void LineMetrics(const std::string& font, float size, float& height, float& ascent) {
  TTF_Font* f = FontCache::Instance().Get(font, PixelSize(size));
  if (f == nullptr) {
    height = std::max(height, size * 1.2f);
    ascent = std::max(ascent, size * 0.95f);
    return;
  }
  height = std::max(height, static_cast<float>(TTF_FontLineSkip(f)));
  ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
}

// A token has a single look, so none reaches across two spans. "ab 中c" in one span becomes "ab", "
// ", "中" and "c".
std::vector<Token> Tokenize(const std::vector<TextSpan>& spans, const std::string& font) {
  std::vector<Token> tokens;
  for (const TextSpan& span : spans) {
    const Look look{span.color, span.size, span.bold, span.italic};
    auto start = [&](bool space) {
      tokens.push_back({});
      tokens.back().look = look;
      tokens.back().space = space;
    };
    bool open = false;  // whether the last token may be extended by this span
    for (char32_t cp : utf8::Decode(span.text)) {
      if (cp == '\r') continue;
      if (cp == '\n') {
        start(false);
        tokens.back().newline = true;
        open = false;
        continue;
      }
      const bool space = cp == ' ' || cp == '\t';
      const bool cjk = render_detail::IsCjk(cp);
      // `open` has to be tested first: it is false while there are no tokens, which keeps back()
      // off an empty vector.
      if (!open || cjk || tokens.back().space != space) start(space);
      // Tabs are stored as spaces because LayoutText trims only ' ' from line ends.
      utf8::Append(tokens.back().text, cp == '\t' ? U' ' : cp);
      open = !cjk;
    }
  }
  // Measured once the tokens are complete, because a word's width need not be the sum of its
  // characters' widths (kerning).
  for (Token& token : tokens) {
    if (!token.newline) token.width = SpanWidth(token.text, font, token.look);
  }
  return tokens;
}

// Joins the token to the last span when the looks match, so a line holds one span per change of
// look. The width grows by the token's own width; the joined text is not measured again.
void AddToLine(TextLine& line, const Token& token) {
  if (!line.spans.empty()) {
    TextSpan& last = line.spans.back();
    if (last.color == token.look.color && last.size == token.look.size &&
        last.bold == token.look.bold && last.italic == token.look.italic) {
      last.text += token.text;
      line.width += token.width;
      return;
    }
  }
  line.spans.push_back(
      {token.text, token.look.color, token.look.size, token.look.bold, token.look.italic});
  line.width += token.width;
}

// Splits a word that is wider than a whole line into pieces that fit (at least one character
// each, so a very narrow width still terminates).
std::vector<Token> BreakWord(const Token& word, const std::string& font, float maxWidth) {
  std::vector<Token> pieces;
  Token piece{{}, word.look};
  for (char32_t cp : utf8::Decode(word.text)) {
    std::string candidate = piece.text;
    utf8::Append(candidate, cp);
    // The whole piece is measured again for each character. With characters 10 wide and a limit of
    // 25, "abcde" gives "ab", "cd" and "e".
    const float w = SpanWidth(candidate, font, word.look);
    if (w > maxWidth && !piece.text.empty()) {
      pieces.push_back(piece);
      piece = Token{{}, word.look};
      utf8::Append(piece.text, cp);
      piece.width = SpanWidth(piece.text, font, word.look);
    } else {
      piece.text = std::move(candidate);
      piece.width = w;
    }
  }
  if (!piece.text.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

void FontTable::Map(std::string_view name, std::string_view file) {
  std::lock_guard lock(Fonts().mutex);
  Fonts().files[std::string(name)] = std::string(file);
}

// Returns a copy, since a reference could be changed by another thread once the lock is gone.
// Unknown names get the "" entry, which Map can replace.
std::string FontTable::FileFor(std::string_view name) {
  std::lock_guard lock(Fonts().mutex);
  auto it = Fonts().files.find(name);
  if (it == Fonts().files.end()) return Fonts().files[""];
  return it->second;
}

void FontTable::SetFallback(std::string_view file) {
  std::lock_guard lock(Fonts().mutex);
  Fonts().fallback = std::string(file);
}

std::string FontTable::Fallback() {
  std::lock_guard lock(Fonts().mutex);
  return Fonts().fallback;
}

void FontTable::Reset() {
  {
    // The lock ends with this block, before the cache is cleared: std::mutex is not recursive, so
    // nothing that may come back to the table should run under it.
    std::lock_guard lock(Fonts().mutex);
    FillDefaults(Fonts());
  }
  FontCache::Instance().Clear();
}

std::vector<TextSpan> ParseRichText(std::string_view text, Color color, float size,
                                    bool richText) {
  std::vector<TextSpan> spans;
  if (!richText) {
    spans.push_back({std::string(text), color, size});
    return spans;
  }
  // The bottom entry is the base look and is never popped: `stack` always holds one entry more
  // than `open`. Tags left unclosed apply to the end of the text.
  std::vector<Look> stack{{color, size, false, false}};
  std::vector<std::string_view> open;  // names of the open tags, to match closings
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    const Look& look = stack.back();
    if (!spans.empty()) {
      TextSpan& last = spans.back();
      if (last.color == look.color && last.size == look.size && last.bold == look.bold &&
          last.italic == look.italic) {
        last.text += piece;
        return;
      }
    }
    spans.push_back({std::string(piece), look.color, look.size, look.bold, look.italic});
  };
  size_t i = 0;
  size_t plainStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    std::optional<Tag> tag = ReadTag(text.substr(i));
    std::optional<Look> next;
    if (tag && !tag->closing) {
      Look look = stack.back();
      if (tag->name == "color") {
        if (auto c = Color::Parse(tag->value)) {
          look.color = *c;
          next = look;
        }
      } else if (tag->name == "size") {
        float value = 0;
        const char* first = tag->value.data();
        const char* last = first + tag->value.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        // The number must fill the whole value and be positive, so "20px" and "0" leave the tag in
        // the text.
        if (ec == std::errc() && ptr == last && value > 0) {
          look.size = value;
          next = look;
        }
      } else {
        (tag->name == "b" ? look.bold : look.italic) = true;
        next = look;
      }
    }
    // Only the innermost open tag can be closed: in "<b><i>x</b>" the "</b>" stays as text.
    const bool closes = tag && tag->closing && !open.empty() && open.back() == tag->name;
    if (!next && !closes) {
      // Moves one character, not past the '>', so that in "a<b<i>" the "<i>" is still found.
      ++i;  // not a tag we understand: it stays in the text
      continue;
    }
    // Must come before the stack changes, because emit gives the text the look on top of it.
    emit(text.substr(plainStart, i - plainStart));
    if (next) {
      stack.push_back(*next);
      open.push_back(tag->name);
    } else {
      stack.pop_back();
      open.pop_back();
    }
    i += tag->length;
    plainStart = i;
  }
  emit(text.substr(plainStart));
  // Callers get at least one span, even for an empty text or "<b></b>".
  if (spans.empty()) spans.push_back({"", color, size});
  return spans;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth) {
  const std::vector<TextSpan> spans =
      ParseRichText(text, style.color, style.size, style.richText);
  std::vector<Token> tokens = Tokenize(spans, style.font);

  TextLayout layout;
  TextLine line;
  auto finish = [&] {
    // Trailing spaces take no room at the end of a line.
    while (!line.spans.empty()) {
      TextSpan& last = line.spans.back();
      const size_t end = last.text.find_last_not_of(' ');
      if (end == std::string::npos) {
        line.width -= SpanWidth(last.text, style.font, {last.color, last.size, last.bold, last.italic});
        line.spans.pop_back();
        continue;
      }
      if (end + 1 < last.text.size()) {
        const std::string tail = last.text.substr(end + 1);
        line.width -= SpanWidth(tail, style.font, {last.color, last.size, last.bold, last.italic});
        last.text.erase(end + 1);
      }
      break;
    }
    line.width = std::max(0.0f, line.width);
    for (const TextSpan& span : line.spans) LineMetrics(style.font, span.size, line.height, line.ascent);
    // An empty line, such as one between two newlines, still takes the height of the base size.
    if (line.spans.empty()) LineMetrics(style.font, style.size, line.height, line.ascent);
    layout.lines.push_back(std::move(line));
    line = TextLine{};
  };

  const bool wrap = maxWidth > 0;
  for (size_t t = 0; t < tokens.size(); ++t) {
    const Token& token = tokens[t];
    if (token.newline) {
      finish();
      continue;
    }
    // The line must already hold something, or an over-wide word would first leave an empty line
    // behind.
    if (wrap && !token.space && line.width + token.width > maxWidth && !line.spans.empty()) {
      finish();
    }
    if (wrap && token.space && line.spans.empty() && !layout.lines.empty()) {
      continue;  // a wrapped line does not start with the space it was broken at
    }
    if (wrap && !token.space && token.width > maxWidth) {
      layout.brokeWord = true;
      std::vector<Token> pieces = BreakWord(token, style.font, maxWidth);
      for (size_t p = 0; p < pieces.size(); ++p) {
        // Finishes a line between pieces but not after the last, so the words that follow can
        // share its line.
        if (p > 0) finish();
        AddToLine(line, pieces[p]);
      }
      continue;
    }
    AddToLine(line, token);
  }
  // Runs even without tokens, so a layout has at least one line, and a trailing newline adds an
  // empty one.
  finish();

  const float spacing = std::max(0.0f, style.lineSpacing);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    layout.width = std::max(layout.width, layout.lines[i].width);
    layout.height += i + 1 < layout.lines.size() ? layout.lines[i].height * spacing
                                                 : layout.lines[i].height;
  }
  return layout;
}

TextSize MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  const TextLayout layout = LayoutText(text, style, maxWidth);
  return {layout.width, layout.height};
}

float FitTextSize(std::string_view text, const TextStyle& style, float width, float height,
                  float minSize, bool wrap) {
  const int largest = PixelSize(style.size);
  // Keeps the range valid when `minSize` is above the style's size; the two ends are then equal
  // and the style's size is returned.
  const int smallest = std::min(largest, PixelSize(minSize));
  auto fits = [&](int size) {
    TextStyle at = style;
    at.size = static_cast<float>(size);
    const TextLayout layout = LayoutText(text, at, wrap ? width : 0);
    // Half a pixel of slack: measured sizes are whole pixels, boxes need not be.
    return !layout.brokeWord && layout.width <= width + 0.5f && layout.height <= height + 0.5f;
  };
  if (text.empty() || largest == smallest || fits(largest)) return style.size;
  // Wider sizes fit less, so the largest size that fits is found by halving the range; the
  // range's ends are fixed, so the result is too.
  int low = smallest;   // fits, or is the least size allowed
  int high = largest;   // does not fit
  // Stops when the ends are neighbours. From 10 and 40, with 27 the largest that fits, it tries
  // 25, 32, 28, 26 and 27. If nothing fits, `low` stays at the least size, which is never tried
  // itself.
  while (high - low > 1) {
    const int mid = low + (high - low) / 2;
    (fits(mid) ? low : high) = mid;
  }
  return static_cast<float>(low);
}

float LineHeight(std::string_view font, float size) {
  float height = 0;
  float ascent = 0;
  LineMetrics(std::string(font), size, height, ascent);
  return height;
}

bool HasGlyph(std::string_view font, char32_t codePoint) {
  // Whether a font has a glyph does not depend on the size it is opened at, so one fixed size
  // serves.
  const int size = 16;
  TTF_Font* primary = FontCache::Instance().Get(font, size);
  if (primary != nullptr && TTF_GlyphIsProvided32(primary, codePoint)) return true;
  TTF_Font* fallback = FontCache::Instance().Fallback(size);
  return fallback != nullptr && TTF_GlyphIsProvided32(fallback, codePoint);
}

}  // namespace engine
