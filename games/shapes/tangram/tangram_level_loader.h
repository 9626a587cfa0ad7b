// TangramLevelLoader: the controller of the tangram scene (named "TangramLevelLoader" after
// it). It lays the game area and the selection area out on the camera's view, builds each level
// from the loader's checked record (the model's TangramGame: pieces in their slots in selection
// order, obstacles at their places, colours), draws one PieceController per piece, turns the
// board pointer's frames into pick-up, drag and drop, answers the shell's hint, reset and
// skip-guide buttons, and reports the win once through the shell's contract.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "frontend/shell/base_game_controller.h"
#include "games/shapes/tangram/model/tangram_game.h"

namespace engine {
class Object;
class WorldCamera;
class WorldLine;
}  // namespace engine

namespace Tangram {

class PieceController;
class TangramGuideManager;

class TangramLevelLoader : public BaseGameController {
 public:
  // From the winning drop to LevelComplete.
  static constexpr float kWinDelaySeconds = 0.6f;
  // The parts of the view's height the shell's bar and buttons cover.
  static constexpr float kTopBar = 0.19f;
  static constexpr float kBottomBar = 0.14f;

  // The running controller, while it lives.
  static TangramLevelLoader* instance;

  // The scene's parts, set by the scene builder.
  engine::Object* piecePanel = nullptr;
  engine::Object* gridPanel = nullptr;
  TangramGuideManager* guide = nullptr;

  TangramLevelLoader();

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  // Lays the two areas out on the camera's view (the scene builder calls it; tests too).
  void LayOut(engine::WorldCamera& camera);

  TangramGame& Game() { return *game_; }
  const TangramGame& Game() const { return *game_; }
  // A level is built and no piece is held.
  bool HasLevel() const { return game_ && game_->HasLevel(); }
  const std::vector<engine::Handle<PieceController>>& Pieces() const { return pieces_; }
  // The game area and the selection area, in world units.
  WorldRect gameArea;
  WorldRect selectArea;

  // The current level's controller building (also run by the loader while the scene runs).
  void init();

 protected:
  void OnResetEvent(UIEvent&) override;
  void OnHintEvent(UIEvent&) override;
  void OnSkipGuideEvent(UIEvent&) override;
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override { init(); }

 private:
  void BuildPieces();
  void DrawGrid();
  void OnWin();

  std::unique_ptr<TangramGame> game_;
  std::vector<engine::Handle<PieceController>> pieces_;
  bool laidOut_ = false;
};

}  // namespace Tangram
