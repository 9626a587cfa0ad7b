/*
 * Assembles the sudoku scene from code: templates first, then the event system, camera and canvas,
 * then the board and the controls. The controller is created before the number buttons, because
 * each button's click handler holds a handle to it and each button is stored back in it. The cells
 * are not made here; only their template and the rectangle that will hold them are.
 */
#include "games/gridlogic/sudoku/sudoku_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/gridlogic/sudoku/sudoku_controller.h"
#include "games/gridlogic/sudoku/sudoku_tip_view.h"
#include "games/kit/ui_child.h"

namespace SudokuScene {

namespace {

const engine::Color kBackground = engine::Color::FromBytes(236, 238, 243);
const engine::Color kFrame = engine::Color::FromBytes(60, 66, 80);
const engine::Color kNumber = engine::Color::FromBytes(90, 150, 230);

using kit::UiChild;

}  // namespace

void RegisterTemplates() {
  engine::Templates::Register(SudokuController::kCellTemplate, [](engine::TemplateBuilder& b) {
    // The cell is 4 units smaller than its pitch, 112 - 4 = 108, which leaves a thin gap between
    // neighbours.
    b.Layer("UI").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({SudokuController::kCellSize - 4, SudokuController::kCellSize - 4});
    b.With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "White";
      i.color = engine::Color::White();
    });
    b.With<engine::Button>();
    b.Child("Text", [](engine::TemplateBuilder& t) {
      t.Stretch();
      t.With<engine::UIText>([](engine::UIText& text) {
        text.fontSize = 64;
        text.alignment = engine::Alignment::MiddleCenter;
        // The digit lies over the cell's button, so it must not take the clicks meant for that
        // button.
        text.raycastTarget = false;
      });
    });
  });
  engine::Templates::Register(SudokuController::kHandTemplate, GameStage::BuildFingertipHand);
  SudokuTipView::RegisterTemplate();
}

void Build() {
  RegisterTemplates();
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvas = GameStage::MakeCanvas("SudokuCanvas", camera);

  // 9 * 112 + 12 = 1020. The frame adds 16, so it shows 8 units beyond the board on each side.
  const float side = 9 * SudokuController::kCellSize + 12;
  const engine::Vector2 centre{0, 60};
  engine::Object* frame = UiChild("BoardFrame", canvas, {side + 16, side + 16}, centre);
  auto* frameImage = frame->AddComponent<engine::UIImage>();
  frameImage->sprite = "RoundedRect";
  frameImage->type = engine::ImageType::Sliced;
  frameImage->color = kFrame;
  frameImage->raycastTarget = false;
  engine::Object* board = UiChild("Board", canvas, {side, side}, centre);

  engine::Object* controllerObject = engine::Object::Create("SudokuController");
  auto* controller = controllerObject->AddComponent<SudokuController>();
  controller->group = board;

  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 5 sits in the middle: digit 1 is at x = (1 - 5) * 114 = -456 and digit 9 at 456, with
    // 10 units between buttons. The row's y is 60 - 510 - 110 = -560, below the frame.
    engine::Object* o = UiChild("number" + std::to_string(digit), canvas, {104, 130},
                                {(static_cast<float>(digit) - 5) * 114, centre.y - side / 2 - 110});
    auto* image = o->AddComponent<engine::UIImage>();
    image->sprite = "RoundedRect";
    image->type = engine::ImageType::Sliced;
    image->color = kNumber;
    auto* button = o->AddComponent<engine::Button>();
    engine::Object* label = UiChild("Text", o, {104, 130}, {0, 0});
    auto* text = label->AddComponent<engine::UIText>();
    text->text = std::to_string(digit);
    text->fontSize = 64;
    text->color = engine::Color::White();
    text->alignment = engine::Alignment::MiddleCenter;
    text->raycastTarget = false;
    // The handler keeps a handle and not a raw pointer, so a click after the controller is gone
    // does nothing.
    button->onClick.Add([h = controller->HandleAs<SudokuController>(), digit] {
      if (SudokuController* c = h.Get()) c->onNumberClick(std::to_string(digit));
    });
    controller->numberInputs[static_cast<std::size_t>(digit - 1)] = button;
  }
}

}  // namespace SudokuScene
