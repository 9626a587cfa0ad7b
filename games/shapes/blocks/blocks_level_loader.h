// BlocksLevelLoader: the controller of the scene "BlocksLevelLoader". It builds the current
// level (the board's tiles and outlines, the pieces in their slots), turns the board pointer's
// frames into picks, drags and drops of pieces, keeps the rules (Blocks::BlocksGame) that
// record which piece covers which cell, answers the shell's hint, reset and skip-guide events,
// and reports the win once through the shell's contract.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "frontend/shell/base_game_controller.h"
#include "games/kit/model/pointer_frame.h"
#include "games/shapes/blocks/model/blocks_game.h"
#include "games/shapes/blocks/model/blocks_layout.h"

class BlocksBackgroundManager;
class BlocksGuideManager;
class BlocksPieceController;
namespace engine {
class Object;
class WorldLine;
}  // namespace engine

class BlocksLevelLoader : public BaseGameController {
 public:
  // From the last drop to LevelComplete: the full board stays on screen a moment.
  static constexpr float kWinDelay = 0.6f;

  static BlocksLevelLoader* instance;

  Blocks::BlocksGame game{engine::Random::Default()};
  Blocks::BlocksAreaUtils area;
  BlocksBackgroundManager* backgroundManager = nullptr;
  BlocksGuideManager* guideManager = nullptr;
  engine::Object* piecePanel = nullptr;
  std::vector<BlocksPieceController*> controllers;
  std::vector<engine::WorldLine*> edgeGameObjects;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAppFocus(bool hasFocus) override;

  // Builds the current level from the loader's checked record.
  void init();
  // A pointer frame from the board pointer (world units).
  void OnPointer(const kit::PointerFrame& frame);
  // Ends a drag where the piece is (a regained focus); nothing when no piece is held.
  void dropHeldPiece();

  bool HasLevel() const { return hasLevel; }
  BlocksPieceController* getPieceController(int pieceIndex) const;
  BlocksPieceController* HeldPiece() const { return held; }
  // Canvas units to screen pixels and back, through the main camera.
  engine::Vector2 CanvasToScreen(kit::Vec2 canvas) const;
  kit::Vec2 WorldToCanvas(engine::Vector3 world) const;
  // The screen point where a finger that picked the piece up at `press` must let go for the
  // piece to snap onto its solution place (autoplay, tests).
  engine::Vector2 ReleasePointFor(const BlocksPieceController& piece, engine::Vector2 press) const;
  // The same for a drop with the box's bottom-left corner on `cell`.
  engine::Vector2 ReleasePointFor(const BlocksPieceController& piece, engine::Vector2 press, Blocks::CellIndex cell) const;
  // The half width of the visible screen in canvas units.
  float ScreenHalfWidth() const;

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override { init(); }

 private:
  void LayOutPanels();
  void BuildViews();
  void BuildOutlines();
  void ClearViews();
  // Puts every piece where the rules record it.
  void SyncPieces();
  void AfterMove(bool won);
  kit::Vec2 PickUpPosition(const BlocksPieceController& piece, kit::Vec2 touch) const;
  void onPieceTouchStart(kit::Vec2 touch);
  void onPieceTouchMove(kit::Vec2 touch);
  void dropPiece(kit::Vec2 delta, bool playAudio);

  bool hasLevel = false;
  bool started = false;
  int topOrder = 0;
  BlocksPieceController* held = nullptr;
  kit::Vec2 startPosition;
  std::optional<Blocks::CellIndex> lastShadowCellIndex;
  std::vector<std::vector<bool>> lastShown;
};
