// TangramGuideManager: the guide of the tangram game's guide level on screen. While the guide
// runs, the tutorial hand drags from the current piece's slot to its solution place (after a
// second, for a second, again and again) and the solution place blinks in the piece's colour.
// The hand stops while a piece is held. The rules (which piece may move, when the guide moves
// on or ends) are the model's (TangramGuide); this draws them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/world/renderers.h"
#include "games/shapes/tangram/model/tangram_game.h"

class GuideHand;

namespace Tangram {

class TangramGuideManager : public engine::Component {
 public:
  static constexpr const char* kHandTemplate = "Prefabs/TangramGuideHand";

  const TangramGame* game = nullptr;

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // A level was built: the outline and the hand start again.
  void Restart();
  bool IsShowingOutline() const;
  GuideHand* Hand() const;

 private:
  void showGuidePiece(const TangramPiece& piece);
  void HideOutline();

  engine::Handle<engine::WorldMesh> outline_;
  engine::Handle<GuideHand> hand_;
  int shownIndex_ = -1;
  float shownAt_ = 0;
};

}  // namespace Tangram
