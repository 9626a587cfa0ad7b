/*
 * Assembles the fill game's scene from engine objects and hands the controller and the completion
 * animation the references they work with. Build loads templates by key, among them the guide hand
 * that RegisterTemplates registers, so the registration has to come first; the module does it
 * while it is being made. The camera is created before the two canvases because both are given it.
 */
#include "games/pathdraw/fill/fill_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "frontend/shell/game_stage.h"
#include "games/pathdraw/fill/fill_game_controller.h"
#include "games/pathdraw/fill/fill_line_anima.h"
#include "games/pathdraw/fill/fill_line_art.h"
#include "games/pathdraw/fill/fill_user_guide_view.h"

namespace FillScene {

void RegisterTemplates() {
  engine::Templates::Register(FillGameController::kHandTemplate, GameStage::BuildFingertipHand);
  FillUserGuideView::RegisterTemplate();
  FillLineAnimaTemplates::Register();
  FillLineArt::Register();
}

void Build() {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(engine::Color::FromBytes(238, 240, 244));
  GameStage::MakeCanvas("FillCanvas", camera);
  engine::Object* controllerObject = engine::Object::Create("FillGameController");
  auto* controller = controllerObject->AddComponent<FillGameController>();
  controller->Hand = engine::Templates::Load(FillGameController::kHandTemplate);

  // The completion's canvas: drawn by the main camera over the board, and through the forward
  // camera over the shell's views once the path flies off.
  engine::Object* animaParent = GameStage::MakeCanvas("lineAnimaParent", camera);
  animaParent->SetLayer("ForwardUI");
  animaParent->GetComponent<engine::Canvas>()->sortingOrder = 10;
  engine::Object* cont = engine::Object::CreateUI("lineAnimaCont", animaParent);
  cont->SetLayer("ForwardUI");
  FillLineAnimaTemplates::AddNextLevelAnimator(*cont);
  auto* animation = animaParent->AddComponent<LineAnimationController>();
  // Pushed in ascending style order, so `body[i]` holds the animation set of style i; a style
  // skipped here would shift the ones after it.
  for (int style = 0; style < FillLineArt::kStyleCount; ++style) animation->body.push_back(LineAnimaBodyImage::OfStyle(style));
  animation->lineAnimaPrefab = engine::Templates::Load(FillLineAnimaTemplates::kPiece);
  animation->ForwardUICamera = engine::Templates::Load(FillLineAnimaTemplates::kForwardUICamera);
  // The animation and the controller get handles to the same container, so both act on one object.
  animation->lineAnimaCont = cont->handle();
  controller->lineAnimaParent = animaParent->handle();
  controller->lineAnimaCont = cont->handle();
}

}  // namespace FillScene
