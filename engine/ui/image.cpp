/*
 * Turns an image into at most one draw-list entry per Emit: a flat screen rectangle or a sprite
 * command. Colour is settled first, then an optional aspect fit in canvas units, then the screen
 * placement, which differs for axis-aligned and rotated transforms. Sizing and drawing read sprite
 * dimensions and borders through one shared metrics cache.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/sprites.h"
#include "engine/ui/rect_layout.h"

namespace engine {

namespace {
// The picture that draws a flat colour when a flat rectangle cannot (rotated, filled).
constexpr const char* kFlatSprite = "White";
}  // namespace

void UIImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || activeSprite().empty()) return;
  const SpriteMetrics& info = metrics_.Get(activeSprite());
  SetWidth(*rt, static_cast<float>(info.width));
  SetHeight(*rt, static_cast<float>(info.height));
}

// A zero size counts as no preference in LayoutGroup::ItemFor, so a flat image does not shrink its
// slot to nothing.
Vector2 UIImage::PreferredSize() const {
  if (activeSprite().empty()) return {0, 0};
  const SpriteMetrics& info = metrics_.Get(activeSprite());
  return {static_cast<float>(info.width), static_cast<float>(info.height)};
}

void UIImage::Emit(const UiDrawContext& ctx) {
  Color c = EffectiveColor();
  c.a *= ctx.alpha;
  if (c.a <= 0 || ctx.rect.width <= 0 || ctx.rect.height <= 0) return;
  UiRect r = ctx.rect;
  const std::string& name = activeSprite();
  if (preserveAspect && !name.empty() && type != ImageType::Sliced) {
    const Vector2 native = PreferredSize();
    if (native.x > 0 && native.y > 0) {
      // The smaller ratio keeps the whole picture inside: a 50x50 sprite in a 200x100 rectangle
      // gets scale 2, so it is drawn 100x100 and moved right by 50.
      const float scale = std::min(r.width / native.x, r.height / native.y);
      const float w = native.x * scale;
      const float h = native.y * scale;
      r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
  }
  const bool axisAligned = ctx.toScreen.IsAxisAligned();
  if (name.empty() && axisAligned && type != ImageType::Filled) {
    ctx.list->FillRect(ctx.ToScreenRect(r), c);
    return;
  }

  SpriteCommand cmd;
  cmd.sprite = name.empty() ? kFlatSprite : name;
  cmd.color = c;
  // Without a sprite there is no border to slice, and the metrics lookup below must not run with
  // an empty name.
  cmd.type = name.empty() && type == ImageType::Sliced ? ImageType::Simple : type;
  cmd.fillMethod = fillMethod;
  cmd.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  cmd.fillOrigin = fillOrigin;
  cmd.fillClockwise = fillClockwise;
  if (cmd.type == ImageType::Sliced) {
    const SpriteMetrics& info = metrics_.Get(name);
    // The floor of 0.01 keeps a zero or negative multiplier from dividing by zero or turning the
    // border inside out.
    const float k = ctx.canvasScale / std::max(pixelsPerUnitMultiplier, 0.01f);
    cmd.border = {info.border.left * k, info.border.bottom * k, info.border.right * k,
                  info.border.top * k};
  }
  if (axisAligned) {
    cmd.rect = ctx.ToScreenRect(r);
    cmd.flipX = ctx.toScreen.a < 0;
    cmd.flipY = ctx.toScreen.d < 0;
  } else {
    // Rotated: the unrotated rectangle around the pivot's screen point, turned about it.
    const Affine2& m = ctx.toScreen;
    const float sx = std::hypot(m.a, m.b);
    const float sy = std::hypot(m.c, m.d);
    const Vector2 pivot = m.Apply({0, 0});
    cmd.flipX = ctx.FlipsX();
    // A mirrored image extends to the other side of its pivot: with r.x = -20, width 100, sx = 1
    // and the pivot at 300, left is 280 normally and 220 when flipped.
    const float left = cmd.flipX ? pivot.x - (r.x + r.width) * sx : pivot.x + r.x * sx;
    const float top = pivot.y + (r.y + r.height) * sy;  // y up
    cmd.rect = {left, ctx.screenHeight - top, r.width * sx, r.height * sy};
    cmd.rotation = ctx.RotationDegrees();
    // The pivot is a fraction of the rectangle measured from its left and top edges; in the
    // example above it is 0.2, or 0.8 when flipped.
    cmd.pivot = {cmd.rect.w > 0 ? (pivot.x - left) / cmd.rect.w : 0.5f,
                 cmd.rect.h > 0 ? (top - pivot.y) / cmd.rect.h : 0.5f};
  }
  ctx.list->Add(std::move(cmd));
}

}  // namespace engine
