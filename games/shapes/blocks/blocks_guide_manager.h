// BlocksGuideManager: the guide of the block-fitting game's guide level. For the piece the rules'
// guide points at it marks the piece's solution cells with half-transparent pulsing cells and
// lets the tutorial hand drag from the piece's slot to that place; it follows the rules' guide
// step after every move, and hides everything once the guide has ended.
#pragma once

#include <vector>

#include "engine/core/component.h"

class BlocksCellController;
class BlocksLevelLoader;
class GuideHand;
namespace engine {
class Object;
}

class BlocksGuideManager : public engine::Component {
 public:
  static constexpr const char* kHandTemplate = "Blocks/GuideHand";

  BlocksLevelLoader* levelLoader = nullptr;
  engine::Object* GuidePiecePanel = nullptr;
  GuideHand* guideHand = nullptr;

  // Shows the hand for the current step unless it already runs: 1 s after, it drags from the
  // piece in its slot to its place in 1 s.
  void playAnim();
  void stopAnim();
  // Makes the target cells match the rules' current step (none when the guide is not running).
  // `rebuilt`: the level's pieces were made anew, so cells shown for the same step are stale.
  void Refresh(bool rebuilt = false);
  // The guide's step shown, -1 when none.
  int ShownStep() const { return shownStep; }
  const std::vector<BlocksCellController*>& TargetCells() const { return cells; }

  void OnDestroy() override;

 private:
  void ClearCells();

  std::vector<BlocksCellController*> cells;
  int shownStep = -1;
};
