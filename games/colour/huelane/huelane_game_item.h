// GameItemController: one colour tile of the colour-gradient board on screen. It draws its
// tile of the model (the face in the colour shown now, the lock badge of a fixed cell, the clone
// badge of a linked cell, the dark inset background of a selection tile) and plays the tile's
// animations: the grow-in, the shake, the swap bounce, the success wave with its burst ring.
// FingerLineController is the line and the finger dot drawn from a held tile to the pointer.
//
// Tiles are world objects: the object's position is the tile's centre, its own scale runs the
// grow-in and the bounce, and its children ("bg", "content" with "image", "lockImage",
// "cloneImage", and "animImage") are sized in world units from the tile size.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"
#include "games/colour/huelane/model/huelane_game.h"

namespace engine {
class Object;
class WorldLine;
class WorldSprite;
}  // namespace engine

namespace Huelane {

// The colour of a "RRGGBB" text as the engine draws it.
engine::Color ToEngineColor(const std::string& hex, float alpha = 1);

class GameItemController : public engine::Component {
 public:
  // The tile ring's look: the selection ring is 1.1 times the tile.
  static constexpr float kRingScale = 1.1f;

  int SELECT_BG_SIZE = 33;  // the selection background's inset, in canvas units
  engine::WorldSprite* image = nullptr;
  engine::WorldSprite* lockImage = nullptr;
  engine::WorldSprite* cloneImage = nullptr;
  engine::WorldSprite* bg = nullptr;
  engine::WorldSprite* animImage = nullptr;
  engine::Object* contentObject = nullptr;
  bool isAnimation = false;  // a shake plays

  // A tile object under `parent` at `position` (world), `size` world units a side.
  static GameItemController* Create(engine::Object* parent, const std::string& name, engine::Vector3 position,
                                    float size);

  int getId() const { return id; }
  void setId(int tileId) { id = tileId; }
  HuelaneItemKind getType() const { return type; }
  void setType(HuelaneItemKind kind) { type = kind; }
  float Size() const { return size; }

  // The inset is a third of the canvas tile size; the lock badge a square of size / 2.17.
  void setCellSize(int cellSize);
  // Draws the model's tile: face, badges. `animate` plays the swap bounce for a filled face.
  void Show(const HuelaneTile& tile, bool animate);
  void setSelectAreaBg();

  void doInitAnimation();
  void doShakeAnimation();
  void shakeEnd() { isAnimation = false; }
  void doSwapAnimation();
  void doZoomAnimation();

  // Places the scene's selection ring on this tile, tinted from the colour shown, and shows or
  // hides it (the ring moves and resizes either way).
  void showCycle(engine::WorldSprite& cycleImage, const std::string& filledColor, bool isShow);

  void OnDestroy() override;

 private:
  void KillTweens();

  int id = 0;
  HuelaneItemKind type = HuelaneItemKind::NONE;
  float size = 1;
  engine::Tween scaleTween;
  engine::Sequence shakeSequence;
  engine::Sequence swapSequence;
  engine::Sequence zoomSequence;
  engine::Sequence burstSequence;
};

class FingerLineController : public engine::Component {
 public:
  engine::WorldSprite* fingerPoint = nullptr;
  engine::WorldLine* lineRender = nullptr;
  bool completed = false;

  static FingerLineController* Create(engine::Object* parent);

  void setLineRender(engine::Vector3 pos1, engine::Vector3 pos2, const std::string& filledColor, engine::Vector2 size);
  void clearLineRenderPos();
  void init() {
    completed = false;
    clearLineRenderPos();
  }
  void complete() { completed = true; }
  bool IsShown() const;
};

}  // namespace Huelane
