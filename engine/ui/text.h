// The UI text: a string in a font, size and colour, aligned in the rectangle, wrapped at its
// width, with optional rich-text tags (<color=...>, <size=...>) and an outline.
#pragma once

#include <string>

#include "engine/render/color.h"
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

  void SetText(std::string value) { text = std::move(value); }

  // The size of the whole text on one line per paragraph, and its height when wrapped at the
  // current width, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  void Emit(const UiDrawContext& context) override;
  Vector2 PreferredSize() const override { return {preferredWidth(), preferredHeight()}; }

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
  mutable Measure oneLine_;
  mutable Measure wrapped_;
};

}  // namespace engine
