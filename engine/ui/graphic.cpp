/*
 * Maps a graphic's local geometry into the draw list's y-down pixels and works out its final
 * colour.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_layout.h"

namespace engine {

RectF UiDrawContext::ToScreenRect(const UiRect& local) const {
  const UiRect b = Bounds(local, toScreen);
  // The top edge on screen comes from yMax: on a 1920-pixel screen, y 100 with height 50 starts at
  // 1770.
  return {b.x, screenHeight - b.yMax(), b.width, b.height};
}

Point2 UiDrawContext::ToScreenPoint(Vector2 local) const {
  const Vector2 p = toScreen.Apply(local);
  return {p.x, screenHeight - p.y};
}

float UiDrawContext::RotationDegrees() const {
  float a = toScreen.a;
  float b = toScreen.b;
  // Undoing the mirror first keeps it from being read as a rotation: a = -1, d = 1 gives 0
  // degrees, not 180.
  if (FlipsX()) {
    a = -a;
    b = -b;
  }
  // Counter-clockwise with y up is clockwise-negative on the y-down screen.
  return -static_cast<float>(std::atan2(b, a) * 180.0 / std::numbers::pi);
}

// A negative determinant means the map reverses orientation.
bool UiDrawContext::FlipsX() const { return toScreen.a * toScreen.d - toScreen.b * toScreen.c < 0; }

Color Graphic::EffectiveColor() const {
  Color c = color * tint_;
  if (material) {
    c = c * material->color;
    if (material->grayscale) {
      // Weighted towards green to match perceived brightness; alpha is kept.
      const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      c = {grey, grey, grey, c.a};
    }
  }
  return c;
}

RectTransform* Graphic::rectTransform() const { return object().rectTransform(); }

UiRect Graphic::rect() const {
  RectTransform* rt = rectTransform();
  return rt ? GetRect(*rt) : UiRect{};
}

Canvas* Graphic::canvas() const { return CanvasOf(object()); }

}  // namespace engine
