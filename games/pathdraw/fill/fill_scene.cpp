#include "games/pathdraw/fill/fill_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "frontend/shell/game_stage.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "games/pathdraw/fill/fill_user_guide_view.h"

namespace FillScene {

void RegisterTemplates() {
  engine::Templates::Register(FillGameController::kHandTemplate, GameStage::BuildFingertipHand);
  FillUserGuideView::RegisterTemplate();
}

void Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(engine::Color::FromBytes(238, 240, 244));
  GameStage::MakeCanvas("FillCanvas", camera);
  engine::Object* controllerObject = engine::Object::Create("FillGameController");
  auto* controller = controllerObject->AddComponent<FillGameController>();
  controller->Hand = engine::Templates::Load(FillGameController::kHandTemplate);
}

}  // namespace FillScene
