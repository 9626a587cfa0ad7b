// The UI text: a string in a font, size and colour, aligned in the rectangle, wrapped at its
// width, with optional rich-text tags (<color=...>, <size=...>) and an outline.
#pragma once

#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_math.h"

namespace engine {

class UIText : public Graphic {
 public:
  UIText() { color = Color::Black(); }

  std::string text;
  // A name of the font table (engine/render/text.h); empty is the default font.
  std::string font;
  // In canvas units; drawn at fontSize x the canvas scale in pixels.
  float fontSize = 32;
  Alignment alignment = Alignment::UpperLeft;
  bool supportRichText = true;
  // Lines break at the rectangle's width; without it they overflow.
  bool wrap = true;
  float lineSpacing = 1;
  // An outline drawn under the glyphs; none at width 0.
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  // Best fit: a text too large for its rectangle is drawn smaller, by whole pixels, down to
  // `minFontSize` at the least, so that it fits; wrapped lines then break only between words.
  // A text that fits is drawn at `fontSize`.
  bool bestFit = false;
  float minFontSize = 20;
  // Best fit down to `share` of the current size: what the view templates give their labels.
  void ShrinkToFit(float share = 0.6f) {
    bestFit = true;
    minFontSize = fontSize * share;
  }

  void SetText(std::string value) { text = std::move(value); }

  // The size of the whole text on one line per paragraph, and its height when wrapped at the
  // current width, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  void Emit(const UiDrawContext& context) override;
  Vector2 PreferredSize() const override { return {preferredWidth(), preferredHeight()}; }

  // What the text drew the last time it was drawn (screen rectangle, pixel size after best
  // fit), for tools that check screens; nothing before its first draw or after Forget.
  const std::optional<TextCommand>& lastDrawn() const { return lastDrawn_; }
  void ForgetLastDrawn() { lastDrawn_.reset(); }

 private:
  // Measuring opens fonts and lays out glyphs; layouts ask every frame, so the last answer is
  // kept until the text, its look or the width changes.
  struct Measure {
    std::string text;
    std::string font;
    float size = -1;
    float lineSpacing = 0;
    bool rich = false;
    float maxWidth = -1;
    Vector2 result;
  };
  Vector2 MeasureCached(float maxWidth, Measure& cache) const;
  // The text's look at `size` pixels.
  TextStyle StyleAt(float size) const;
  mutable Measure oneLine_;
  mutable Measure wrapped_;

  // The pixel size best fit chose, kept until the text, its look or its box changes.
  struct Fit {
    std::string text;
    std::string font;
    float largest = -1;
    float smallest = -1;
    float lineSpacing = 0;
    bool rich = false;
    bool wrap = false;
    float width = -1;
    float height = -1;
    float size = 0;
  };
  float FittedSize(const std::string& shown, float largest, float smallest, float width, float height);
  Fit fit_;
  std::optional<TextCommand> lastDrawn_;
};

}  // namespace engine
