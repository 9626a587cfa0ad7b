/*
 * Hangs the pointer, background, guide and controller components on one root object and then wires
 * them together. The controller receives the background, guide and piece panel; the guide gets its
 * panel, its hand and a pointer back to the controller, which is set last because the controller
 * is added after it.
 */
#include "games/shapes/blocks/blocks_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/world/camera.h"
#include "engine/render/color.h"
#include "frontend/shell/game_stage.h"
#include "frontend/shell/guide_hand.h"
#include "games/kit/board_pointer.h"
#include "games/shapes/blocks/blocks_background_manager.h"
#include "games/shapes/blocks/blocks_guide_manager.h"
#include "games/shapes/blocks/blocks_level_loader.h"

namespace BlocksScene {

void Build() {
  GameStage::EnsureEventSystem();
  GameStage::MakeMainCamera(engine::Color::FromBytes(43, 48, 62));

  engine::Object* root = engine::Object::Create("BlocksLevelLoader");
  root->AddComponent<kit::BoardPointer>();
  auto* background = root->AddComponent<BlocksBackgroundManager>();
  background->bgCellParent = engine::Object::Create("bgCells", root);
  engine::Object* guidePanel = engine::Object::Create("GuidePiecePanel", root);
  engine::Object* piecePanel = engine::Object::Create("piecePanel", root);

  auto* guide = root->AddComponent<BlocksGuideManager>();
  guide->GuidePiecePanel = guidePanel;
  // Registers the hand only when the name is not there yet, so a repeated Build does not register
  // it twice.
  if (!engine::Templates::Exists(BlocksGuideManager::kHandTemplate)) {
    engine::Templates::Register(BlocksGuideManager::kHandTemplate, GameStage::BuildFingertipHand);
  }
  // Without an instance the guide's hand is simply not set, and the rest of the scene is still
  // built.
  if (engine::Object* hand = engine::Instantiate(BlocksGuideManager::kHandTemplate, root)) {
    guide->guideHand = hand->GetComponent<GuideHand>();
  }

  auto* controller = root->AddComponent<BlocksLevelLoader>();
  controller->backgroundManager = background;
  controller->guideManager = guide;
  controller->piecePanel = piecePanel;
  guide->levelLoader = controller;
}

}  // namespace BlocksScene
