// SquareItem: one tile of the rolling-ball board on screen, a rounded square in the world with
// its track piece, its lock, its hint and, on the end tile, the hole. ItemSpriteHelper and
// ItemHintSprites name the pictures of every tile type (entry type - 1; PlaceHolder has none);
// RegisterPictures paints them all, once, at start-up.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"
#include "games/gridlogic/unrollball/model/unrollball_tiles.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

namespace UnrollBall {

// The pictures.
inline constexpr const char* kTileSprite = "UnrollBall_Tile";
inline constexpr const char* kLockSprite = "UnrollBall_Lock";
inline constexpr const char* kStartLockSprite = "UnrollBall_StartLock";
inline constexpr const char* kHoleSprite = "UnrollBall_Hole";
inline constexpr const char* kBallSprite = "UnrollBall_Ball";
inline constexpr const char* kBoardSprite = "UnrollBall_Board";

struct ItemSpriteHelper {
  // The track picture of a tile type; empty for PlaceHolder and the empty cell.
  static std::string GetSprite(UnrollBallTileType type);
};
struct ItemHintSprites {
  // "UnrollBall_Hint/" and the track picture's name; empty where the track picture is.
  static std::string GetSprite(UnrollBallTileType type);
};

// Paints every picture of the game into the sprite registry (idempotent).
void RegisterPictures();

class SquareItem : public engine::Component {
 public:
  UnrollBallTileType itemType = UnrollBallTileType::PlaceHolder;
  engine::WorldSprite* sprite = nullptr;  // the tile's own picture
  engine::WorldSprite* lineObj = nullptr;
  engine::WorldSprite* lockObj = nullptr;
  engine::WorldSprite* hintObj = nullptr;
  engine::WorldSprite* holeObj = nullptr;
  engine::Color startColor = engine::Color::FromBytes(255, 196, 92);
  engine::Color endColor = engine::Color::FromBytes(120, 210, 140);
  engine::Color hintColor = engine::Color::FromBytes(255, 255, 255);
  engine::Color normalColor = engine::Color::FromBytes(236, 226, 208);
  engine::Color lockColor = engine::Color::FromBytes(196, 186, 172);
  std::string startLockSprite = kStartLockSprite;
  bool isItemColorLocked = false;
  bool itemColorExist = false;

  // A tile object at a world position under `parent`, scaled uniformly.
  static SquareItem* Create(engine::Object* parent, engine::Vector3 position, float scale, int sortingOrder = 10);

  void OnStart() override;

  void SetItemType(UnrollBallTileType type);
  void SetColor(engine::Color colour);
  void EnableLock(bool enable);
  void EnableLockForStart();
  void EnableHole();
  void ShowHint(UnrollBallTileType type);
  void StartHintAnim();

  // The forms that do nothing for a missing tile.
  static void SetColor(SquareItem* item, engine::Color colour) {
    if (item) item->SetColor(colour);
  }
  static void EnableLock(SquareItem* item, bool enable) {
    if (item) item->EnableLock(enable);
  }
  static void ShowHint(SquareItem* item, UnrollBallTileType type) {
    if (item) item->ShowHint(type);
  }
  static void SetItemType(SquareItem* item, UnrollBallTileType type) {
    if (item) item->SetItemType(type);
  }
  static void SetupStart(SquareItem* item);
  static void SetupEnd(SquareItem* item);

 private:
  engine::Tween hintTween_;
};

}  // namespace UnrollBall
