// PieceController: one tangram piece on screen. It draws the piece the model describes (its
// mesh with a colour fill under a textured overlay, or the single grey of an obstacle), its drag
// shadow (the bounding rectangle in the half-transparent twin of its colour, at the cell the
// piece would snap to) and puts both where the model says, every frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/world/renderers.h"
#include "games/shapes/tangram/model/tangram_game.h"

namespace Tangram {

class PieceController : public engine::Component {
 public:
  static constexpr const char* kPieceTexture = "TangramGrain";
  static constexpr const char* kHintTexture = "TangramHint";

  // Builds the meshes of piece `index` of the game's list.
  void setPieceData(const TangramGame& game, int index);
  int getIndex() const { return index_; }

  void OnLateUpdate() override;

  // Places the objects from the model now (the controller calls it after a rebuild).
  void Sync();
  // The piece is going with the level it belonged to: it stops following the model, whose
  // list now holds the next build's pieces.
  void Release() { game_ = nullptr; }

 private:
  const TangramGame* game_ = nullptr;
  int index_ = 0;
  engine::Handle<engine::WorldMesh> mesh_;
  engine::Handle<engine::WorldMesh> shadow_;
  engine::Handle<engine::WorldLine> outline_;
  bool hinted_ = false;
};

// The overlay pictures of the pieces and of hinted pieces.
void RegisterPieceTextures();

}  // namespace Tangram
