#include "engine/ui/text.h"

#include "engine/render/text.h"

namespace engine {

namespace {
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
}  // namespace

Vector2 UIText::MeasureCached(float maxWidth, Measure& cache) const {
  if (cache.size == fontSize && cache.maxWidth == maxWidth && cache.rich == supportRichText &&
      cache.lineSpacing == lineSpacing && cache.font == font && cache.text == text) {
    return cache.result;
  }
  TextStyle style;
  style.font = font;
  style.size = fontSize;
  style.richText = supportRichText;
  style.lineSpacing = lineSpacing;
  const TextSize size = MeasureText(text, style, maxWidth);
  cache = {text, font, fontSize, lineSpacing, supportRichText, maxWidth, {size.width, size.height}};
  return cache.result;
}

float UIText::preferredWidth() const { return MeasureCached(0, oneLine_).x; }

float UIText::preferredHeight() const {
  const float width = wrap ? rect().width : 0;
  return MeasureCached(width > 0 ? width : 0, wrapped_).y;
}

float UIText::FittedSize(float largest, float smallest, float width, float height) {
  if (fit_.largest == largest && fit_.smallest == smallest && fit_.width == width && fit_.height == height &&
      fit_.wrap == wrap && fit_.rich == supportRichText && fit_.lineSpacing == lineSpacing && fit_.font == font &&
      fit_.text == text) {
    return fit_.size;
  }
  TextStyle style;
  style.font = font;
  style.size = largest;
  style.richText = supportRichText;
  style.lineSpacing = lineSpacing;
  const float size = FitTextSize(text, style, width, height, smallest, wrap);
  fit_ = {text, font, largest, smallest, lineSpacing, supportRichText, wrap, width, height, size};
  return size;
}

void UIText::Emit(const UiDrawContext& ctx) {
  if (text.empty()) return;
  Color c = EffectiveColor();
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  TextCommand cmd;
  cmd.text = text;
  cmd.font = font;
  cmd.size = fontSize * ctx.canvasScale;
  cmd.color = c;
  cmd.rect = ctx.ToScreenRect(ctx.rect);
  if (bestFit) cmd.size = FittedSize(cmd.size, minFontSize * ctx.canvasScale, cmd.rect.w, cmd.rect.h);
  cmd.hAlign = HorizontalOf(alignment);
  cmd.vAlign = VerticalOf(alignment);
  cmd.wrap = wrap;
  cmd.richText = supportRichText;
  cmd.lineSpacing = lineSpacing;
  cmd.outlineWidth = outlineWidth * ctx.canvasScale;
  cmd.outlineColor = outlineColor.WithAlpha(outlineColor.a * ctx.alpha);
  lastDrawn_ = cmd;
  ctx.list->Add(std::move(cmd));
}

}  // namespace engine
