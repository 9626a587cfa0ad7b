// The UI image: a named sprite (a picture drawn in code) or a flat colour in the rectangle,
// stretched, 9-sliced, or filled part-way (for progress bars and radial timers).
#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_metrics.h"
#include "engine/ui/graphic.h"

namespace engine {

class UIImage : public Graphic {
 public:
  // The sprite by name; empty draws a flat rectangle in the colour.
  std::string sprite;
  // Shown in place of `sprite` while not empty (button sprite swaps, temporary states).
  std::string overrideSprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  // Filled images.
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;  // clamped to 0..1 when drawn
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Sliced images: the border of the picture is drawn at this many pixels per canvas unit.
  float pixelsPerUnitMultiplier = 1;

  // The sprite drawn: the override when set, else the sprite.
  const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  void SetSprite(std::string name) { sprite = std::move(name); }
  // Resizes the rectangle to the sprite's designed size (no effect without a sprite).
  void SetNativeSize();

  void Emit(const UiDrawContext& context) override;
  Vector2 PreferredSize() const override;

 private:
  mutable SpriteMetricsCache metrics_;
};

}  // namespace engine
