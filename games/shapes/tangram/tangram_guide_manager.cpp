/*
 * Draws the guide from the model's state on each update: it finds the current guide piece, blinks
 * its outline at the solution place and runs or stops the hand. `shownIndex_` remembers which
 * piece the outline mesh was built for, so the mesh is rebuilt when the guide moves on and not
 * every frame. Nothing is drawn until `game` has been set, and `Restart` must follow a rebuild of
 * the level.
 */
#include "games/shapes/tangram/tangram_guide_manager.h"

#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "frontend/shell/guide_hand.h"

namespace Tangram {

void TangramGuideManager::OnWake() {
  engine::Object* panel = engine::Object::Create("GuidePiecePanel", &object());
  auto* mesh = panel->AddComponent<engine::WorldMesh>();
  // Above the drag shadow at 1 and below the pieces, which start at 10, so a piece laid on the
  // outline covers it.
  mesh->sortingOrder = 5;
  mesh->SetEnabled(false);
  outline_ = mesh;
  if (engine::Object* hand = engine::Instantiate(engine::Templates::Load(kHandTemplate), nullptr)) {
    hand_ = hand->GetComponent<GuideHand>();
  }
}

void TangramGuideManager::OnDestroy() {
  // The hand is instantiated without a parent in `OnWake`, unlike the outline panel, so it has to
  // be removed here.
  if (GuideHand* hand = hand_.Get()) engine::Object::Destroy(&hand->object());
}

GuideHand* TangramGuideManager::Hand() const { return hand_.Get(); }

bool TangramGuideManager::IsShowingOutline() const {
  const engine::WorldMesh* mesh = outline_.Get();
  return mesh != nullptr && mesh->enabled();
}

void TangramGuideManager::Restart() {
  // No guide piece has index -1, so the next update builds the outline again even if the new level
  // starts with the same index.
  shownIndex_ = -1;
  if (GuideHand* hand = hand_.Get()) hand->StopGuideAnim();
  HideOutline();
}

void TangramGuideManager::HideOutline() {
  if (engine::WorldMesh* mesh = outline_.Get(); mesh != nullptr && mesh->enabled()) mesh->SetEnabled(false);
}

void TangramGuideManager::showGuidePiece(const TangramPiece& piece) {
  engine::WorldMesh* mesh = outline_.Get();
  if (mesh == nullptr) return;
  std::vector<engine::Vector3> vertices;
  for (const Vector3& v : piece.pieceData.vertexs) vertices.push_back({v.x, v.y, 0});
  mesh->SetMesh(std::move(vertices), piece.pieceData.triangles);
  // The vertices are in cell units; the scale is the size of one cell on the board.
  const float cell = game->area.getGameMainScale();
  mesh->object().transform().SetPosition({piece.correctAreaPos.x, piece.correctAreaPos.y, 0});
  mesh->object().transform().SetLocalScale({cell, cell, 1});
  const PieceColour c = game->ShadowColourOf(piece);
  // Full alpha replaces the shadow colour's own, and `OnUpdate` then drives it for the blink.
  mesh->material(0).color = engine::Color::FromBytes(c.r, c.g, c.b, 255);
  if (!mesh->enabled()) mesh->SetEnabled(true);
  shownAt_ = engine::Time::time();
}

void TangramGuideManager::OnUpdate() {
  if (game == nullptr) return;
  const TangramGuide& guide = game->guide;
  const int n = static_cast<int>(game->Level().pieces.size());
  // The index is tested against both the level's pieces and `controllers`, because it is used
  // unchecked below.
  const bool active = guide.isInGuideLevel() && guide.currentIndex >= 0 && guide.currentIndex < n &&
                      static_cast<std::size_t>(guide.currentIndex) < game->controllers.size();
  GuideHand* hand = hand_.Get();
  if (!active) {
    if (hand != nullptr && hand->IsAnimRunning()) hand->StopGuideAnim();
    HideOutline();
    shownIndex_ = -1;
    return;
  }
  const TangramPiece& piece = game->controllers[static_cast<std::size_t>(guide.currentIndex)];
  if (shownIndex_ != guide.currentIndex) {
    shownIndex_ = guide.currentIndex;
    showGuidePiece(piece);
  }
  // The outline's alpha runs from 1 to 0 and back every two seconds.
  if (engine::WorldMesh* mesh = outline_.Get()) {
    // Counting from `shownAt_` makes a new outline start fully visible: alpha is 1 at 0 s, 0.5 at
    // 0.5 s, 0 at 1 s and 0.5 again at 1.5 s.
    const float t = std::fmod(engine::Time::time() - shownAt_, 2.0f);
    mesh->material(0).color.a = std::fabs(1.0f - t);
  }
  if (hand == nullptr) return;
  if (!guide.handRunning) {
    if (hand->IsAnimRunning()) hand->StopGuideAnim();
  } else if (!hand->IsAnimRunning()) {
    const float z = 0;
    // Started when no animation is running, or each update would begin it anew. Both ends aim at
    // the piece's centre, scaled as it is drawn there: a slot at (2, -3) with scale 0.5 and centre
    // (1, 0.5) gives (2.5, -2.75).
    hand->StartMoveAnimCoroutine({{piece.selectAreaPos.x + PieceCenter(piece.pieceData).x * piece.selectAreaScale,
                                   piece.selectAreaPos.y + PieceCenter(piece.pieceData).y * piece.selectAreaScale, z},
                                  {piece.correctAreaPos.x + PieceCenter(piece.pieceData).x * game->area.getGameMainScale(),
                                   piece.correctAreaPos.y + PieceCenter(piece.pieceData).y * game->area.getGameMainScale(), z}},
                                 1.0f, 1.0f);
  }
}

}  // namespace Tangram
