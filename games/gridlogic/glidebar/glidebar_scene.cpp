/*
 * Builds the scene by hand: templates first, then camera and canvas, then the frame, exit and
 * board, and last the controller that drives them. The controller gets the board and exit objects
 * by pointer, and each pointer frame reaches it through a handle.
 */
#include "games/gridlogic/glidebar/glidebar_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/gridlogic/glidebar/gd_game_controller.h"
#include "games/gridlogic/glidebar/gd_views.h"
#include "games/kit/board_pointer.h"
#include "games/kit/ui_child.h"

namespace GlidebarScene {

namespace {

const engine::Color kBackground = engine::Color::FromBytes(236, 238, 243);
const engine::Color kFrame = engine::Color::FromBytes(50, 55, 66);
const engine::Color kExit = engine::Color::FromBytes(226, 74, 64);

using kit::UiChild;

// Adds a picture that takes no pointer hits.
engine::UIImage* Picture(engine::Object* o, const char* sprite, engine::Color colour) {
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  image->color = colour;
  image->raycastTarget = false;
  // The string_view makes this compare the text; comparing two const char pointers would compare
  // addresses. Slicing keeps the rounded corners unstretched on large objects such as the frame.
  if (std::string_view(sprite) == "RoundedRect") image->type = engine::ImageType::Sliced;
  return image;
}

}  // namespace

void RegisterTemplates() {
  engine::Templates::Register("Glidebar/Arrow", [](engine::TemplateBuilder& b) {
    b.Layer("UI").Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Size({110, 90});
    b.With<engine::UIImage>([](engine::UIImage& i) {
      i.sprite = "Arrow";
      i.color = engine::Color::FromBytes(255, 214, 60);
      i.raycastTarget = false;
    });
    b.With<GdArrowTip>([](GdArrowTip&) {});
    // The arrow fades its image through img, so the link is made here, once both components have
    // been added to the object.
    b.Do([](engine::Object& o) { o.GetComponent<GdArrowTip>()->img = o.GetComponent<engine::UIImage>(); });
  });
  engine::Templates::Register(GdGameController::kHandTemplate, GameStage::BuildFingertipHand);
  SolvingView::RegisterTemplate();
}

void Build() {
  RegisterTemplates();
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  engine::Object* canvas = GameStage::MakeCanvas("GlidebarCanvas", camera);

  constexpr float size = GdGameController::kBoardSize;
  const engine::Vector2 centre{0, -80};
  // The 24 extra units leave a border of 12 on each side of the board.
  engine::Object* frame = UiChild("BoardFrame", canvas, {size + 24, size + 24}, centre);
  Picture(frame, "RoundedRect", kFrame);
  // The exit: an opening in the frame's right side, on the target's row (placed by the load).
  engine::Object* hole = UiChild("hole", canvas, {40, 140}, {centre.x + size / 2 + 12, centre.y});
  Picture(hole, "RoundedRect", kExit);
  engine::Object* left = UiChild("left", hole, {0, 0}, {0, 0});
  (void)left;
  hole->SetActive(false);
  engine::Object* board = UiChild("Board", canvas, {size, size}, centre);

  engine::Object* controllerObject = engine::Object::Create("GdGameController");
  auto* controller = controllerObject->AddComponent<GdGameController>();
  controller->group = board;
  controller->hole = hole;
  auto* pointer = controllerObject->AddComponent<kit::BoardPointer>();
  pointer->SetCamera(camera);
  // The callback keeps a handle instead of the raw pointer and asks it on every frame, so a frame
  // that arrives after the controller is gone does nothing.
  pointer->onFrame = [h = controller->HandleAs<GdGameController>()](const kit::PointerFrame& f) {
    if (GdGameController* c = h.Get()) c->OnPointer(f);
  };
}

}  // namespace GlidebarScene
