// UnrollBallBaseGame: the rolling-ball board on screen, shared by the playing board
// (UnrollBallGame) and the level generator's board. It lays the board out in world units from
// the camera (the rectangle on the first layout, the cells for every size), keeps one SquareItem
// per tile, turns the board pointer's frames into single slides through the model's touch
// handling, and animates each slide, calling the hooks that the two boards fill in.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "games/gridlogic/unrollball/model/unrollball_board.h"
#include "games/gridlogic/unrollball/model/unrollball_layout.h"
#include "games/gridlogic/unrollball/model/unrollball_play.h"
#include "games/gridlogic/unrollball/model/unrollball_touch.h"
#include "games/kit/model/pointer_frame.h"

namespace engine {
class Object;
class WorldSprite;
}  // namespace engine

namespace UnrollBall {

class SquareItem;

class UnrollBallBaseGame : public engine::Component {
 public:
  engine::WorldSprite* squareBg = nullptr;
  UnrollBallLayout layout;
  UnrollBallTouch touch;
  // The scene's cells a side (0 for the playing board: its first level lays it out).
  int cellSize = 0;
  // Only for the board's own state (the generator's); the playing board's is its rules'.
  UnrollBallGameState gameState = UnrollBallGameState::Started;

  void OnStart() override;

  // The board the tiles show.
  virtual UnrollBallBoard& Board() = 0;
  const UnrollBallBoard& Board() const { return const_cast<UnrollBallBaseGame*>(this)->Board(); }

  bool IsLaidOut() const { return layout.HasRect(); }
  // Lays the board out for `Board().Size()` cells (the rectangle once); new tile slots.
  void LayoutBoard();
  // Destroys every tile object (the values are the model's business).
  void ClearItems();
  // Tile objects for every value of the board, locks and the start and end shown.
  void RebuildItems();
  SquareItem* CreateItemAt(engine::Vector3 position);
  SquareItem* CreateItemAtCell(Point cell);
  SquareItem* ItemAt(Point cell) const;
  engine::Vector3 PointPosition(Point cell) const;
  // Where a cell's centre is on the screen, in pixels (tests, autoplay, the tutorial hand).
  engine::Vector2 CellScreenPoint(Point cell) const;

  // One pointer frame (the board pointer calls this).
  void HandleFrame(const kit::PointerFrame& frame);
  // Slides the tile object of `tile` to `empty` over `duration` (the values change at once).
  void MoveItem(Point empty, Point tile, float duration);
  bool IsMoving() const { return moving_ > 0; }
  // Stops every slide where it is, without its end hook (the board is about to be rebuilt).
  void FinishMoves();

 protected:
  virtual bool AcceptsInput() const { return gameState == UnrollBallGameState::Started; }
  // Applies a slide the touch asked for to the model; false when it does not take it.
  virtual bool BeginMove(Slide slide);
  virtual void ClearHintItems() {}
  virtual void OnItemMoveStart() { ClearHintItems(); }
  virtual void OnItemMoveEnd() { gameState = UnrollBallGameState::Started; }
  virtual void OnLockedItemTouched();

  std::vector<SquareItem*> itemObjectArray;  // [x * N + y]
  std::vector<engine::Tween> moves_;
  int moving_ = 0;
  int laidOutSize_ = -1;
};

}  // namespace UnrollBall
