#include "games/linelink/dotline/dotline_scene.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_level_loader.h"

namespace DotLineScene {

DotLineGameView* BuildBoard(engine::Object** canvasOut) {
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

  engine::Object* canvasObject = engine::Object::CreateUI("DotLineCanvas");
  canvasObject->SetLayer("UI");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->SetWorldCamera(engine::WorldCanvasCamera::For(*camera));
  canvas->planeDistance = 10;
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
  scaler->matchWidthOrHeight = 0;
  if (canvasOut != nullptr) *canvasOut = canvasObject;
  return view;
}

namespace {

void BuildGameScene() {
  engine::Object* canvasObject = nullptr;
  DotLineGameView* view = BuildBoard(&canvasObject);
  // The guide line under the board.
  engine::Object* guide = engine::Object::CreateUI("GuideText", canvasObject);
  guide->SetLayer("UI");
  engine::RectData data;
  data.anchorMin = data.anchorMax = {0.5f, 0.5f};
  data.pivot = {0.5f, 0.5f};
  data.sizeDelta = {1000, 120};
  data.anchoredPosition = {0, -640};
  guide->rectTransform()->SetData(data);
  auto* text = guide->AddComponent<engine::UIText>();
  text->alignment = engine::Alignment::MiddleCenter;
  text->fontSize = 44;
  text->color = engine::Color::FromBytes(52, 58, 72);
  text->raycastTarget = false;
  view->guideText = text;

  engine::Object* controllerObject = engine::Object::Create("DotLineGameController");
  auto* controller = controllerObject->AddComponent<DotLineGameController>();
  controller->dotLineGame = view;
}

}  // namespace

void Register() { engine::Scenes::Register(DotLineLevelLoader::kSceneName, [] { BuildGameScene(); }); }

}  // namespace DotLineScene
