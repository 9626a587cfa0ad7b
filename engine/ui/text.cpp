/*
 * Measures a text for layout and turns it into a draw command. Layout queries work in canvas units
 * at fontSize, while Emit scales the font size, size tags, minimum size and outline to pixels
 * before filling a TextCommand. Both paths keep their last answer beside the inputs that produced
 * it, so a new input that affects measuring must join the key comparison as well as the style.
 */
#include "engine/ui/text.h"

#include "engine/render/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// The enum values run row by row, three to a row: value 5 gives 5 % 3 = 2, right, and 5 / 3 = 1,
// middle.
HAlign HorizontalOf(Alignment a) {
  switch (static_cast<int>(a) % 3) {
    case 0: return HAlign::Left;
    case 1: return HAlign::Center;
    default: return HAlign::Right;
  }
}
VAlign VerticalOf(Alignment a) {
  switch (static_cast<int>(a) / 3) {
    case 0: return VAlign::Top;
    case 1: return VAlign::Middle;
    default: return VAlign::Bottom;
  }
}
// `<size=N>` tags give canvas units too: drawn at N x the canvas scale in pixels.
std::string ScaleSizeTags(const std::string& text, float scale) {
  if (scale == 1 || text.find("<size=") == std::string::npos) return text;
  std::string out;
  size_t at = 0;
  for (size_t tag = text.find("<size=", at); tag != std::string::npos; tag = text.find("<size=", at)) {
    const size_t valueStart = tag + 6;
    const size_t end = text.find('>', valueStart);
    if (end == std::string::npos) break;
    // Copies up to and including `<size=`; the closing bracket goes out with the next append,
    // because `at` moves to `end`.
    out.append(text, at, valueStart - at);
    const std::string value = text.substr(valueStart, end - valueStart);
    char* rest = nullptr;
    const float size = std::strtof(value.c_str(), &rest);
    // Only a plain positive number is scaled: at scale 1.5, 20 becomes 30, while 50% leaves a
    // remainder after parsing and is kept as written.
    if (rest != nullptr && *rest == '\0' && !value.empty() && size > 0) {
      out += std::to_string(std::max(1, static_cast<int>(std::lround(size * scale))));
    } else {
      out += value;
    }
    at = end;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace

TextStyle UIText::StyleAt(float size) const {
  TextStyle style;
  style.font = font;
  style.size = size;
  style.richText = supportRichText;
  style.lineSpacing = lineSpacing;
  return style;
}

Vector2 UIText::MeasureCached(float maxWidth, Measure& cache) const {
  if (cache.size == fontSize && cache.maxWidth == maxWidth && cache.rich == supportRichText &&
      cache.lineSpacing == lineSpacing && cache.font == font && cache.text == text) {
    return cache.result;
  }
  const TextSize size = MeasureText(text, StyleAt(fontSize), maxWidth);
  cache = {text, font, fontSize, lineSpacing, supportRichText, maxWidth, {size.width, size.height}};
  return cache.result;
}

float UIText::preferredWidth() const { return MeasureCached(0, oneLine_).x; }

float UIText::preferredHeight() const {
  // Width 0 asks for unwrapped measuring, so a rectangle without width measures as if wrap were
  // off.
  const float width = wrap ? rect().width : 0;
  return MeasureCached(width > 0 ? width : 0, wrapped_).y;
}

float UIText::FittedSize(const std::string& shown, float largest, float smallest, float width, float height) {
  if (fit_.largest == largest && fit_.smallest == smallest && fit_.width == width && fit_.height == height &&
      fit_.wrap == wrap && fit_.rich == supportRichText && fit_.lineSpacing == lineSpacing && fit_.font == font &&
      fit_.text == shown) {
    return fit_.size;
  }
  const float size = FitTextSize(shown, StyleAt(largest), width, height, smallest, wrap);
  fit_ = {shown, font, largest, smallest, lineSpacing, supportRichText, wrap, width, height, size};
  return size;
}

void UIText::Emit(const UiDrawContext& ctx) {
  if (text.empty()) return;
  Color c = EffectiveColor();
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  TextCommand cmd;
  cmd.text = supportRichText ? ScaleSizeTags(text, ctx.canvasScale) : text;
  cmd.font = font;
  cmd.size = fontSize * ctx.canvasScale;
  cmd.color = c;
  cmd.rect = ctx.ToScreenRect(ctx.rect);
  // Runs after the tags are scaled and the rectangle is set, since the fit is sought in pixels on
  // the text as it will be drawn.
  if (bestFit) cmd.size = FittedSize(cmd.text, cmd.size, minFontSize * ctx.canvasScale, cmd.rect.w, cmd.rect.h);
  cmd.hAlign = HorizontalOf(alignment);
  cmd.vAlign = VerticalOf(alignment);
  cmd.wrap = wrap;
  cmd.richText = supportRichText;
  cmd.lineSpacing = lineSpacing;
  cmd.outlineWidth = outlineWidth * ctx.canvasScale;
  cmd.outlineColor = outlineColor.WithAlpha(outlineColor.a * ctx.alpha);
  // Copied before cmd is moved away. The early returns above leave the previous record in place.
  lastDrawn_ = cmd;
  ctx.list->Add(std::move(cmd));
}

}  // namespace engine
