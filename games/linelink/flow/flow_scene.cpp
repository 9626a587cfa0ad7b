/*
 * Registers the templates of the flow game's pieces and builds the scene's fixed objects: camera,
 * canvas, board frame, cell grid, line layer, touch tip and controller. Cells, lines and hint
 * markers are only described here as templates, and the controller receives the loaded templates
 * to make them from. Registration has to come before the board is built, because the board loads
 * its templates by path. The controller is attached through a function pointer, so the same board
 * can serve another controller class.
 */
#include "games/linelink/flow/flow_scene.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_line.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_stage.h"
#include "frontend/shell/guide_hand.h"
#include "games/linelink/flow/flow_game_controller.h"
#include "games/linelink/flow/flow_line.h"
#include "games/linelink/flow/flow_unfill_tip_view.h"
#include "games/linelink/flow/vertex_ui.h"

namespace FlowGame {

namespace {

using engine::Color;
using engine::TemplateBuilder;

const Color kBackground = Color::FromBytes(246, 246, 246);
const Color kBoard = Color::FromBytes(52, 56, 64);
const Color kCell = Color::FromBytes(30, 32, 38);

// Pictures ignore the pointer unless the caller asks otherwise, so a decoration laid over a cell
// cannot take the press meant for it.
void Picture(TemplateBuilder& b, const char* sprite, Color colour, bool raycast = false) {
  b.With<engine::UIImage>([&](engine::UIImage& i) {
    i.sprite = sprite;
    i.color = colour;
    i.raycastTarget = raycast;
    // Slicing keeps the rounded corners at their own size when the rectangle is stretched; the
    // circles and stars are scaled whole.
    if (std::string_view(sprite) == "RoundedRect") i.type = engine::ImageType::Sliced;
  });
}

void BuildCell(TemplateBuilder& b) {
  // The cell itself takes the pointer; its pictures do not.
  b.Size({100, 100});
  Picture(b, "RoundedRect", kCell, true);
  b.With<VertexUI>();
  // Cover, unfill and colorPair all start inactive, so a new cell shows only its dark background
  // until its state is set.
  b.Child("Cover", [](TemplateBuilder& c) {
    c.Stretch();
    Picture(c, "RoundedRect", Color{1, 1, 1, 0.2f});
    c.Active(false);
  });
  b.Child("unfill", [](TemplateBuilder& c) {
    // With a zero size delta the picture follows its anchors: 0.3 to 0.7 covers 40 percent of the
    // cell, or 40 units of a 100-unit cell, and it scales when the grid resizes the cell.
    c.Anchors({0.3f, 0.3f}, {0.7f, 0.7f}).Size({0, 0});
    Picture(c, "Circle", Color::White());
    c.Active(false);
  });
  b.Child("colorPair", [](TemplateBuilder& c) {
    // The end point's disc spans 0.14 to 0.86, or 72 percent of the cell, so it is larger than the
    // unfill dot.
    c.Anchors({0.14f, 0.14f}, {0.86f, 0.86f}).Size({0, 0});
    Picture(c, "Circle", Color::White());
    c.Active(false);
  });
  // A point of no size at the cell's centre, which gives lines a place to pass through whatever
  // the cell's size.
  b.Child("anchor", [](TemplateBuilder& c) { c.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({0, 0}); });
  // The view's references are found by child name, and the result is used without a null test, so
  // a child renamed above must be renamed here too.
  b.Do([](engine::Object& o) {
    auto* view = o.GetComponent<VertexUI>();
    view->Cover = o.FindChild("Cover")->GetComponent<engine::UIImage>();
    view->unfill = o.FindChild("unfill")->GetComponent<engine::UIImage>();
    view->colorPair = o.FindChild("colorPair")->GetComponent<engine::UIImage>();
    view->anchor = o.FindChild("anchor");
  });
}

// The line fills its parent, and it lets the pointer through because it lies over the cells that
// must receive the drag.
void BuildLine(TemplateBuilder& b) {
  b.Stretch()
      .With<FlowLine>([](FlowLine& line) { line.raycastTarget = false; })
      .With<engine::UILineConnector>();
}

void BuildHintMarker(TemplateBuilder& b) {
  b.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({64, 64});
  Picture(b, "Star", Color::White());
}


}  // namespace

// Built once on first use and shared by reference; the controller gets its own copy. There are 16
// colours, and their order matters to any code that picks one by index.
const std::vector<Color>& PairColors() {
  static const std::vector<Color> colours = {
      Color::FromBytes(234, 51, 35),   Color::FromBytes(0, 141, 0),     Color::FromBytes(20, 41, 245),
      Color::FromBytes(234, 224, 0),   Color::FromBytes(250, 136, 0),   Color::FromBytes(0, 222, 222),
      Color::FromBytes(234, 51, 234),  Color::FromBytes(160, 52, 42),   Color::FromBytes(128, 0, 128),
      Color::FromBytes(255, 255, 255), Color::FromBytes(160, 160, 170), Color::FromBytes(0, 255, 0),
      Color::FromBytes(190, 180, 110), Color::FromBytes(0, 0, 140),     Color::FromBytes(0, 128, 128),
      Color::FromBytes(255, 160, 200),
  };
  return colours;
}

// The attach function adds the controller to the object it is given and returns it. The
// controller's scene fields are filled only after it returns, so attach must not read them.
engine::Object* BuildBoardObjects(const std::string& objectName, FlowGameController* (*attach)(engine::Object&)) {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvasObject = GameStage::MakeCanvas("FlowCanvas", camera);

  engine::Object* boardRoot = engine::Object::CreateUI("BoardRoot", canvasObject);
  boardRoot->SetLayer("UI");
  engine::RectData data;
  data.anchorMin = data.anchorMax = {0.5f, 0.5f};
  data.pivot = {0.5f, 0.5f};
  data.sizeDelta = {1020, 1020};
  data.anchoredPosition = {0, -30};
  boardRoot->rectTransform()->SetData(data);
  auto* frame = boardRoot->AddComponent<engine::UIImage>();
  frame->sprite = "RoundedRect";
  frame->type = engine::ImageType::Sliced;
  frame->color = kBoard;
  frame->raycastTarget = false;

  // Fills the parent exactly, so Board and Lines cover the same rectangle and a position in one
  // matches the same position in the other.
  auto stretched = [](engine::Object* o) {
    engine::RectData d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.pivot = {0.5f, 0.5f};
    d.sizeDelta = {0, 0};
    o->rectTransform()->SetData(d);
    o->SetLayer("UI");
  };
  engine::Object* board = engine::Object::CreateUI("Board", boardRoot);
  stretched(board);
  auto* grid = board->AddComponent<engine::GridLayoutGroup>();
  // The padding leaves 992 of the frame's 1020 units. Five columns have four gaps of 6, which
  // leaves 968, or 193.6 units for each cell.
  grid->padding = {14, 14, 14, 14};
  grid->spacing = {6, 6};
  grid->childAlignment = engine::Alignment::MiddleCenter;

  // Created after Board, so that lines come later among the siblings and draw over the opaque
  // cells.
  engine::Object* linesRoot = engine::Object::CreateUI("Lines", boardRoot);
  stretched(linesRoot);

  engine::Object* tip = engine::Object::CreateUI("TouchTip", linesRoot);
  tip->SetLayer("UI");
  engine::RectData tipData;
  tipData.anchorMin = tipData.anchorMax = {0.5f, 0.5f};
  tipData.pivot = {0.5f, 0.5f};
  tipData.sizeDelta = {190, 190};
  tip->rectTransform()->SetData(tipData);
  auto* tipImage = tip->AddComponent<engine::UIImage>();
  tipImage->sprite = "Circle";
  tipImage->color = Color{1, 1, 1, 0.35f};
  tipImage->raycastTarget = false;
  // Hidden until a finger is down; it lives under Lines, so code that clears the lines must leave
  // this object alone.
  tip->SetActive(false);

  engine::Object* controllerObject = engine::Object::Create(objectName);
  FlowGameController* controller = attach(*controllerObject);
  controller->UIGroup = grid;
  controller->LinesRoot = linesRoot;
  controller->TouchTip = tip;
  controller->VertexUIPrefab = engine::Templates::Load(FlowGameController::kCellTemplate);
  controller->LinePrefab = engine::Templates::Load(FlowGameController::kLineTemplate);
  controller->hintPrefab = engine::Templates::Load(FlowGameController::kHintTemplate);
  controller->Hand = engine::Templates::Load(FlowGameController::kHandTemplate);
  controller->TargetColors = PairColors();
  return controllerObject;
}

void RegisterTemplates() {
  engine::Templates::Register(FlowGameController::kCellTemplate, BuildCell);
  engine::Templates::Register(FlowGameController::kLineTemplate, BuildLine);
  engine::Templates::Register(FlowGameController::kHintTemplate, BuildHintMarker);
  engine::Templates::Register(FlowGameController::kHandTemplate, GameStage::BuildFingertipHand);
  FlowUnfillTipView::RegisterTemplate();
}

void Build() {
  // Must stay first: the board loads the cell, line, hint and hand templates by the paths
  // registered here.
  RegisterTemplates();
  BuildBoard<FlowGameController>("FlowGameController");
}

}  // namespace FlowGame
