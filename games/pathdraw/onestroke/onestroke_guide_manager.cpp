/*
 * Builds a transparent hand sprite scaled to a requested size, then steers it by the guide's step
 * index: playAnim reads the board and starts a tap or a glide, and does nothing until
 * nodeWorldPosition has been set from outside.
 */
#include "games/pathdraw/onestroke/onestroke_guide_manager.h"

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "frontend/shell/guide_hand.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"

OneStrokeGuideManager* OneStrokeGuideManager::Create(engine::Object* parent, float handSize) {
  engine::Object* root = engine::Object::Create("OneStrokeGuideManager", parent);
  auto* guide = root->AddComponent<OneStrokeGuideManager>();
  engine::Object* hand = engine::Object::Create("GuideHand", root);
  auto* sprite = hand->AddComponent<engine::WorldSprite>();
  sprite->sprite = OneStrokeSprites::kHand;
  sprite->color = engine::Color{1, 1, 1, 0};
  sprite->sortingOrder = 50;
  // A sprite that reports no width counts as 1 unit wide, so the scale below never divides by
  // zero.
  const float natural = sprite->spriteSize().x > 0 ? sprite->spriteSize().x : 1.0f;
  hand->transform().SetLocalScale({handSize / natural, handSize / natural, 1});
  guide->guideHand = hand->AddComponent<GuideHand>();
  guide->guideHand->fingerNormal = OneStrokeSprites::kHand;
  guide->guideHand->fingerClick = OneStrokeSprites::kHandPressed;
  guide->guideHand->HideHand();
  return guide;
}

void OneStrokeGuideManager::playAnim(const OneStroke::OneStrokeBoard& board) {
  const OneStroke::OneStrokeGuide& guide = board.guide();
  const int k = guide.currentStepIndex;
  // An empty solution ends here even at k = 0, and a finished one at k = size, so the first step
  // read below exists.
  if (!guide.isInGuideLevel() || k >= static_cast<int>(board.successSteps().size()) || !guideHand || !nodeWorldPosition) {
    return;
  }
  guideHand->StopGuideAnim();
  if (k == 0) {
    guideHand->StartTapAnimCoroutine(nodeWorldPosition(board.successSteps()[0]), 1, 1);
    return;
  }
  // With k = 2 the hand starts at the solution's second node, index 1.
  const int from = board.successSteps()[static_cast<std::size_t>(k - 1)];
  const int to = board.NodeToTouch(k);
  guideHand->StartMoveOnlyAnimCoroutine({nodeWorldPosition(from), nodeWorldPosition(to)}, 0.5f, 0.2f);
}

void OneStrokeGuideManager::skipGuide() {
  if (guideHand) guideHand->StopGuideAnim();
}
