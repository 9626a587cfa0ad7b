/*
 * Assembles the tangram scene: it registers the guide's hand template, makes the camera, lets the
 * controller compute its two areas from that camera, and then draws a backing panel behind each
 * area. The controller receives its grid panel, piece panel and guide by pointer at the end.
 */
#include "games/shapes/tangram/tangram_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_stage.h"
#include "games/shapes/tangram/tangram_guide_manager.h"
#include "games/shapes/tangram/tangram_level_loader.h"

namespace TangramScene {

namespace {

const engine::Color kBackground = engine::Color::FromBytes(238, 240, 244);
const engine::Color kBoard = engine::Color::FromBytes(255, 255, 255);
const engine::Color kSelectArea = engine::Color::FromBytes(226, 230, 238);

// The margin is added on both sides, so a 5-unit-wide area with margin 0.15 gets a 5.3-unit panel.
// Sliced drawing keeps the rounded corners unstretched at that size.
void Panel(const char* name, const Tangram::WorldRect& rect, engine::Color colour, float margin) {
  engine::Object* o = engine::Object::Create(name);
  o->transform().SetPosition({rect.center.x, rect.center.y, 0});
  auto* sprite = o->AddComponent<engine::WorldSprite>();
  sprite->sprite = "RoundedRect";
  sprite->drawMode = engine::SpriteDrawMode::Sliced;
  sprite->SetSize({rect.width + margin * 2, rect.height + margin * 2});
  sprite->color = colour;
  sprite->sortingOrder = -20;
}

}  // namespace

void Build() {
  engine::Templates::Register(Tangram::TangramGuideManager::kHandTemplate, GameStage::BuildFingertipHand);
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);

  engine::Object* controllerObject = engine::Object::Create("TangramLevelLoader");
  auto* controller = controllerObject->AddComponent<Tangram::TangramLevelLoader>();
  // LayOut has to run before the two Panel calls, because they read gameArea and selectArea, which
  // it fills from the camera's view.
  controller->LayOut(*camera);
  Panel("gameAreaPanel", controller->gameArea, kBoard, 0.15f);
  Panel("selectAreaPanel", controller->selectArea, kSelectArea, 0.05f);
  controller->gridPanel = engine::Object::Create("GridPanel");
  controller->piecePanel = engine::Object::Create("piecePanel");
  engine::Object* guideObject = engine::Object::Create("TangramGuideManager");
  controller->guide = guideObject->AddComponent<Tangram::TangramGuideManager>();
}

}  // namespace TangramScene
