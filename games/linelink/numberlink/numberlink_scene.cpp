/*
 * Builds the number-link scene in code. Build registers the templates and then creates the scene:
 * BuildBoard sets up camera, canvas, square background and view, and BuildGameScene adds the rules
 * board, the message line and the controller. BuildBoard and RegisterTemplates lie outside the
 * unnamed namespace, so other scenes can put the same board to use.
 */
#include "games/linelink/numberlink/numberlink_scene.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_stage.h"
#include "frontend/shell/guide_hand.h"
#include "games/linelink/numberlink/number_item.h"
#include "games/linelink/numberlink/numberlink_board_view.h"
#include "games/linelink/numberlink/numberlink_game_board.h"
#include "games/linelink/numberlink/numberlink_game_controller.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"

namespace NumberLinkScene {

namespace {

using engine::Color;
using engine::TemplateBuilder;

const Color kBackground = Color::FromBytes(238, 240, 244);
const Color kBoard = Color::FromBytes(52, 58, 72);
const Color kText = Color::FromBytes(52, 58, 72);

void BuildNumberItem(TemplateBuilder& b) {
  // The size here and the font size below are starting values; the view's Sync replaces both to
  // suit the cell.
  b.Layer("UI").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({100, 100});
  b.With<engine::UIImage>([](engine::UIImage& i) {
    i.sprite = "Circle";
    i.raycastTarget = false;
  });
  b.With<NumberItem>();
  b.Child("Text", [](TemplateBuilder& t) {
    t.Layer("UI").Stretch().With<engine::UIText>([](engine::UIText& text) {
      text.alignment = engine::Alignment::MiddleCenter;
      text.color = kText;
      text.fontSize = 50;
      text.wrap = false;
      text.raycastTarget = false;
    });
  });
  // Runs after the image and the child are declared, because it looks both up to fill NumberItem's
  // pointers. The child's name must stay "Text" for the search to succeed. The item's own
  // textColor then replaces the colour set above.
  b.Do([](engine::Object& o) {
    auto* item = o.GetComponent<NumberItem>();
    item->image = o.GetComponent<engine::UIImage>();
    item->text = o.FindChild("Text")->GetComponent<engine::UIText>();
    item->text->color = item->textColor;
  });
}

void BuildLineItem(TemplateBuilder& b) {
  b.Layer("UI").Stretch().With<engine::UILineRenderer>().With<LineItem>();
}


// Anchored to all four corners, the panel follows its parent when Layout resizes the board. The
// central pivot puts its local origin at the board's centre, where the model's origin lies, so
// item and line positions need no further shift.
engine::Object* Stretched(const std::string& name, engine::Object* parent) {
  engine::Object* o = engine::Object::CreateUI(name, parent);
  o->SetLayer("UI");
  engine::RectData d;
  d.anchorMin = {0, 0};
  d.anchorMax = {1, 1};
  d.pivot = {0.5f, 0.5f};
  o->rectTransform()->SetData(d);
  return o;
}

void BuildGameScene() {
  engine::Object* canvas = nullptr;
  engine::Object* board = BuildBoard("Board", &canvas);
  // BuildBoard has already added the view to this object, so the game board's OnWake can find it
  // with GetComponent.
  board->AddComponent<NumberLinkGameBoard>();

  engine::Object* message = engine::Object::CreateUI("Message", canvas);
  message->SetLayer("UI");
  engine::RectData data;
  data.anchorMin = data.anchorMax = {0.5f, 0.5f};
  data.pivot = {0.5f, 0.5f};
  data.sizeDelta = {1000, 130};
  // The board's centre is at -20 and its half height is 500, so its lower edge is at -520. This
  // box is 130 high around -590 and its top is at -525, five units below the board.
  data.anchoredPosition = {0, -590};
  message->rectTransform()->SetData(data);
  auto* text = message->AddComponent<engine::UIText>();
  text->alignment = engine::Alignment::MiddleCenter;
  text->fontSize = 44;
  text->color = kText;
  text->raycastTarget = false;

  engine::Object* controllerObject = engine::Object::Create("NumberLinkGameController");
  auto* controller = controllerObject->AddComponent<NumberLinkGameController>();
  // Bind and InitLevel return at once while this pointer is null.
  controller->numberLinkGame = board->GetComponent<NumberLinkGameBoard>();
  controller->textMessage = text;
}

}  // namespace

engine::Object* BuildBoard(const std::string& boardName, engine::Object** canvasOut) {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvasObject = GameStage::MakeCanvas("NumberLinkCanvas", camera);
  if (canvasOut != nullptr) *canvasOut = canvasObject;

  engine::Object* board = engine::Object::CreateUI(boardName, canvasObject);
  board->SetLayer("UI");
  engine::RectData data;
  data.anchorMin = data.anchorMax = {0.5f, 0.5f};
  data.pivot = {0.5f, 0.5f};
  // A starting size; the view's Layout fits the square to the screen.
  data.sizeDelta = {1000, 1000};
  data.anchoredPosition = {0, -20};
  board->rectTransform()->SetData(data);
  auto* frame = board->AddComponent<engine::UIImage>();
  frame->sprite = "RoundedRect";
  frame->type = engine::ImageType::Sliced;
  frame->color = kBoard;
  frame->raycastTarget = false;

  // Later siblings are drawn on top, so the creation order puts the lines lowest, the rubber line
  // above them and the numbers over both.
  engine::Object* lines = Stretched("Lines", board);
  engine::Object* touch = Stretched("TouchLine", board);
  auto* rubber = touch->AddComponent<engine::UILineRenderer>();
  // Hidden until Sync finds the model's rubber line visible.
  touch->SetActive(false);
  engine::Object* numbers = Stretched("Numbers", board);

  auto* view = board->AddComponent<NumberLinkBoardView>();
  // Must be set before the view's Layout, which copies it to the model once. At 100 canvas units
  // per board unit, 0.2 is a margin of 20.
  view->padding = 0.2f;
  view->bg = board;
  view->linePanel = lines;
  view->numberPanel = numbers;
  view->touchLine = rubber;
  return board;
}

// Sync and StartGuide create their objects by these names, so registration has to come before a
// board is drawn or a guide begins.
void RegisterTemplates() {
  engine::Templates::Register(NumberLinkBoardView::kItemTemplate, BuildNumberItem);
  engine::Templates::Register(NumberLinkBoardView::kLineTemplate, BuildLineItem);
  engine::Templates::Register(NumberLinkGameController::kHandTemplate, GameStage::BuildFingertipHand);
}

void Build() {
  RegisterTemplates();
  BuildGameScene();
}

}  // namespace NumberLinkScene
