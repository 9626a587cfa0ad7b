// BlocksCellController: one cell picture of the block-fitting scene (a piece's cell, its shadow,
// a background tile or one of the guide's target cells): a coloured face, a highlight over it and
// the mark of a piece placed by a hint. Sizes are world units; the scene's canvas units are
// a hundredth of them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"
#include "games/shapes/blocks/model/blocks_layout.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

// World units per canvas unit: the reference screen is 1080 canvas units across, 10.8 world
// units at the stage's camera.
inline constexpr float kBlocksWorldPerCanvas = 0.01f;

// A point in canvas units as a world point.
inline engine::Vector3 BlocksWorld(kit::Vec2 canvas) {
  return {canvas.x * kBlocksWorldPerCanvas, canvas.y * kBlocksWorldPerCanvas, 0};
}

engine::Color BlocksColor(Blocks::Rgba rgba);
// BlocksColorUtil.Parse: "#RRGGBBAA" to a colour; opaque magenta for a text that is not one.
engine::Color BlocksParseColor(std::string_view hexColor);

class BlocksCellController : public engine::Component {
 public:
  engine::WorldSprite* image = nullptr;
  engine::WorldSprite* lightImage = nullptr;
  engine::Tween mySequence;
  engine::WorldSprite* hintedImage = nullptr;

  // A cell picture `side` world units wide, centred on `localPosition` (or with its bottom-left
  // corner there when `fromCorner`), drawn at `order` (its highlight and mark above it).
  static BlocksCellController* Create(engine::Object* parent, engine::Vector3 localPosition, float side, int order,
                                      bool fromCorner = false);

  void setColor(engine::Color color);
  void enableLight();
  void showHintedImage();
  // The face and the highlight fade out and back in, 1 s each way, without end.
  void animFade();
  // Stops the fade where it stands.
  void stopAnim();
  void SetOrder(int order);
  void SetSide(float side);

  void OnDestroy() override { stopAnim(); }
};
