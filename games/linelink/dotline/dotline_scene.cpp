#include "games/linelink/dotline/dotline_scene.h"

#include "app/locale/localize_util.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/ui_child.h"
#include "games/linelink/dotline/dotline_game_controller.h"
#include "games/linelink/dotline/dotline_game_view.h"
#include "games/linelink/dotline/dotline_hint_arrow.h"
#include "games/linelink/dotline/dotline_level_loader.h"

namespace DotLineScene {

namespace {

const engine::Color kBackground = engine::Color::FromBytes(238, 240, 244);
const engine::Color kArrow = engine::Color::FromBytes(250, 190, 40);
const engine::Color kText = engine::Color::FromBytes(52, 58, 72);

using kit::UiChild;

engine::UIImage* Picture(engine::Object* o, const char* sprite, engine::Color colour) {
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

}  // namespace

// The hint arrow on a canvas of its own over the board, measured in screen pixels as the arrow
// expects, with the guide ring; its double-tap text sits on the game's canvas where the guide
// line is (the view hides the guide line while the text pulses).
DotLine::DotLineHintArrow* BuildHintArrow(engine::WorldCamera* camera, engine::Object* gameCanvas) {
  engine::Object* canvasObject = GameStage::MakeCanvas("DotLineHintCanvas", camera);
  auto* canvas = canvasObject->GetComponent<engine::Canvas>();
  canvas->sortingOrder = 50;
  auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 1;

  engine::Object* panel = UiChild("DotLineHintArrow", canvasObject, {1080, 1920});
  engine::Object* ring = UiChild("guideCircle", panel, {150, 150});
  engine::Object* dot = UiChild("guideDot", panel, {46, 46});
  engine::Object* head = UiChild("head", panel, {72, 60}, {}, {0.5f, 0.5f}, {0.8f, 0.5f});
  engine::Object* body = UiChild("body", head, {0, 22});
  engine::Object* text = UiChild("DoubleTapText", gameCanvas, {1000, 120}, {0, -640});

  auto* arrow = panel->AddComponent<DotLine::DotLineHintArrow>();
  arrow->panelTransform = panel->rectTransform();
  arrow->head = Picture(head, "Arrow", kArrow);
  arrow->head->type = engine::ImageType::Filled;  // wiped in and out by the arrow
  arrow->head->fillMethod = engine::FillMethod::Horizontal;
  arrow->body = Picture(body, "", kArrow);
  arrow->guideCircle = Picture(ring, "Ring", engine::Color::White());
  arrow->guideDot = Picture(dot, "Circle", engine::Color::White());
  auto* label = text->AddComponent<engine::UIText>();
  label->alignment = engine::Alignment::MiddleCenter;
  label->fontSize = 44;
  label->color = kText;
  label->raycastTarget = false;
  label->text = LocalizeUtil::GetString("str_Switchthelin");
  arrow->text = label;
  arrow->Hide();
  return arrow;
}

namespace {

DotLineGameView* BuildStage(engine::Object** canvasOut, engine::WorldCamera** cameraOut) {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  if (cameraOut != nullptr) *cameraOut = camera;

  engine::Object* board = engine::Object::Create("DotLineBoard");
  board->transform().SetPosition({0, -1.6f, 0});
  auto* view = board->AddComponent<DotLineGameView>();

  engine::Object* canvasObject = GameStage::MakeCanvas("DotLineCanvas", camera);
  if (canvasOut != nullptr) *canvasOut = canvasObject;
  return view;
}

}  // namespace

DotLineGameView* BuildBoard(engine::Object** canvasOut, engine::WorldCamera** cameraOut) {
  return BuildStage(canvasOut, cameraOut);
}

namespace {

void BuildGameScene() {
  engine::Object* canvasObject = nullptr;
  engine::WorldCamera* camera = nullptr;
  DotLineGameView* view = BuildStage(&canvasObject, &camera);
  // The guide line under the board: one line between the board's last row and the offer
  // badge over the hint button, a long text shrunk to fit it.
  engine::Object* guide = UiChild("GuideText", canvasObject, {1000, 60}, {0, -594});
  auto* text = guide->AddComponent<engine::UIText>();
  text->alignment = engine::Alignment::MiddleCenter;
  text->fontSize = 44;
  text->color = kText;
  text->raycastTarget = false;
  text->wrap = false;
  text->ShrinkToFit();
  view->guideText = text;
  view->dotLineHintArrow = BuildHintArrow(camera, canvasObject);

  engine::Object* controllerObject = engine::Object::Create("DotLineGameController");
  auto* controller = controllerObject->AddComponent<DotLineGameController>();
  controller->dotLineGame = view;
}

}  // namespace

void Build() { BuildGameScene(); }

}  // namespace DotLineScene
