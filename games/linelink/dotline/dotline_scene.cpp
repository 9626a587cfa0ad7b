#include "games/linelink/dotline/dotline_scene.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/world/camera.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"

namespace DotLineScene {

namespace {

void BuildGameScene() {
  engine::Object* cameraObject = engine::Object::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::WorldCamera>();
  camera->isMain = true;
  camera->depth = -1;
  camera->halfViewHeight = 9.6f;
  camera->backgroundColor = engine::Color::FromBytes(238, 240, 244);

  engine::Object* board = engine::Object::Create("DotLineBoard");
  board->transform().SetPosition({0, -1.6f, 0});
  auto* view = board->AddComponent<DotLineGameView>();

  engine::Object* controllerObject = engine::Object::Create("DotLineGameController");
  auto* controller = controllerObject->AddComponent<DotLineGameController>();
  controller->dotLineGame = view;
}

}  // namespace

void Register() { engine::Scenes::Register(DotLineLevelLoader::kSceneName, [] { BuildGameScene(); }); }

}  // namespace DotLineScene
