/*
 * Builds the game's stage in three steps, each usable on its own: BuildBoard makes the camera,
 * board and canvas, BuildGame adds the colour column and the arrow, and Build adds the controller.
 * References between the parts are set here by hand, before the code that reads them runs. The
 * child names "bg" and "cover" are part of the contract with InkfoldColorMenuView, which finds
 * them by name on every refresh.
 */
#include "games/colour/inkfold/inkfold_scene.h"

#include "app/locale/localize_util.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "frontend/shell/game_stage.h"
#include "games/colour/inkfold/inkfold_board_view.h"
#include "games/colour/inkfold/inkfold_color_menu_view.h"
#include "games/colour/inkfold/inkfold_game_controller.h"
#include "games/colour/inkfold/inkfold_game_view.h"
#include "games/colour/inkfold/inkfold_hint_arrow.h"
#include "games/kit/ui_child.h"

namespace Inkfold::InkfoldScene {

namespace {

// Used for the camera's background and for the gap inside a toggle's ring, so the gap looks like a
// hole through to the background.
const engine::Color kBackground = engine::Color::FromBytes(22, 25, 34);
const engine::Color kText = engine::Color::FromBytes(236, 238, 244);
const engine::Color kCover = engine::Color::FromBytes(255, 255, 255);

using kit::UiChild;

// Stretches the object over its parent, leaving the inset free on each side: an inset of 8 in a
// parent 100 wide leaves 84. It starts from a fresh RectData, so earlier rectangle settings are
// replaced.
void Fill(engine::Object* o, engine::Vector2 inset = {0, 0}) {
  engine::RectData data;
  data.anchorMin = {0, 0};
  data.anchorMax = {1, 1};
  data.sizeDelta = {-inset.x * 2, -inset.y * 2};
  o->rectTransform()->SetData(data);
}

// Pictures do not take raycasts, so a tap on a toggle's coloured parts reaches the toggle's own
// hit image. Sliced keeps the rounded corners in shape when the sprite is stretched.
engine::UIImage* Picture(engine::Object* o, const char* sprite, engine::Color colour, bool sliced = false) {
  auto* image = o->AddComponent<engine::UIImage>();
  image->sprite = sprite;
  image->color = colour;
  image->raycastTarget = false;
  if (sliced) image->type = engine::ImageType::Sliced;
  return image;
}

engine::UIText* Text(engine::Object* o, const std::string& text, float size) {
  auto* label = o->AddComponent<engine::UIText>();
  label->alignment = engine::Alignment::MiddleCenter;
  label->fontSize = size;
  label->color = kText;
  label->raycastTarget = false;
  label->text = text;
  return label;
}

// The colour column: the moves left under their title, five toggles, the guide pictures.
InkfoldColorMenuView* BuildColorMenu(engine::Object* canvas, InkfoldGameView* gameView) {
  engine::Object* column = UiChild("InkfoldColorMenu", canvas, {0, 0});
  auto* view = column->AddComponent<InkfoldColorMenuView>();
  view->toggleColumn = column;
  engine::Object* title = UiChild("title", column, {0, 60}, {0, -40}, {0.5f, 1});
  // Anchored to both sides of the column's top edge, the title takes whatever width SetGameRect
  // later gives the column.
  engine::RectData t = title->rectTransform()->data();
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 60};
  title->rectTransform()->SetData(t);
  Text(title, LocalizeUtil::GetString("str_inkfold_moves"), 40);
  engine::Object* count = UiChild("textSolveCount", column, {0, 90}, {0, -115}, {0.5f, 1});
  engine::RectData c = count->rectTransform()->data();
  c.anchorMin = {0, 1};
  c.anchorMax = {1, 1};
  c.sizeDelta = {0, 90};
  count->rectTransform()->SetData(c);
  // The zero is a placeholder until the column's first Refresh writes the model's count.
  view->textSolveCount = Text(count, "0", 84);
  // The index ties three things together: the toggle's place in the column, the colour Refresh
  // paints on it, and the value its button passes to Check. Toggles must therefore be pushed in
  // this order.
  for (int i = 0; i < InkfoldColorMenuView::kToggleCount; ++i) {
    engine::Object* toggle = UiChild("toggle" + std::to_string(i), column, {100, 100});
    // An invisible image that exists to catch taps over the toggle's whole area.
    auto* hit = toggle->AddComponent<engine::UIImage>();
    hit->color = engine::Color::Clear();
    hit->raycastTarget = true;
    auto* button = toggle->AddComponent<engine::Button>();
    // The layers are nested by inset: the ring shows in the outer 8 units, the gap in the next 8,
    // and the colour fills the rest. The gap is a child of the ring, so both are switched together
    // when Refresh toggles "cover".
    engine::Object* cover = engine::Object::CreateUI("cover", toggle);
    cover->SetLayer("UI");
    Fill(cover);
    Picture(cover, "RoundedRect", kCover, true);
    // A dark gap between the ring and the colour, so a light colour's ring still shows.
    engine::Object* gap = engine::Object::CreateUI("gap", cover);
    gap->SetLayer("UI");
    Fill(gap, {8, 8});
    Picture(gap, "RoundedRect", kBackground, true);
    engine::Object* bg = engine::Object::CreateUI("bg", toggle);
    bg->SetLayer("UI");
    Fill(bg, {16, 16});
    Picture(bg, "RoundedRect", engine::Color::White(), true);
    // The click handler holds a handle instead of the raw pointer, so a tap does nothing once the
    // game view is gone.
    auto handle = gameView->HandleAs<InkfoldGameView>();
    button->onClick.Add([handle, i] {
      if (InkfoldGameView* g = handle.Get()) g->game.ColorMenu().Check(i);
    });
    view->toggles.push_back(toggle);
  }
  // The guide's pictures lie over the board: on a canvas of their own drawn after the board.
  engine::Object* guideCanvas = GameStage::MakeCanvas("InkfoldGuideCanvas", engine::WorldCamera::Main());
  guideCanvas->GetComponent<engine::Canvas>()->sortingOrder = 50;
  // The three pictures get only a size here. PlaceLevelGuide moves them when a guide appears, and
  // Refresh decides which are visible.
  view->imageCenter = Picture(UiChild("imageCenter", guideCanvas, {120, 120}), "Ring", engine::Color::White());
  view->imageBottom = Picture(UiChild("imageBottom", guideCanvas, {120, 120}), "Ring", engine::Color::White());
  view->imageTop = Picture(UiChild("imageTop", guideCanvas, {150, 150}), "Ring", engine::Color::White());
  return view;
}

}  // namespace

// Both output pointers are optional. The camera is made before the canvas because the canvas is
// attached to it.
InkfoldBoardView* BuildBoard(engine::Object** canvasOut, engine::WorldCamera** cameraOut) {
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  if (cameraOut != nullptr) *cameraOut = camera;
  engine::Object* board = engine::Object::Create("InkfoldBoard");
  // Below the middle, so the shell's top bar stays clear of the board.
  board->transform().SetPosition({0, -0.5f, 0});
  auto* view = board->AddComponent<InkfoldBoardView>();
  view->fullBackgroundColor = engine::Color::FromBytes(28, 32, 43);
  engine::Object* canvas = GameStage::MakeCanvas("InkfoldCanvas", camera);
  if (canvasOut != nullptr) *canvasOut = canvas;
  return view;
}

InkfoldGameView* BuildGame(engine::Object** canvasOut) {
  // Kept in a local because the colour column needs the canvas even when the caller does not ask
  // for it.
  engine::Object* canvas = nullptr;
  InkfoldBoardView* board = BuildBoard(&canvas);
  if (canvasOut != nullptr) *canvasOut = canvas;
  engine::Object* gameObject = engine::Object::Create("InkfoldGame");
  // The views are set before the game view wakes, so it joins them to the rules at once.
  gameObject->SetActive(false);
  auto* game = gameObject->AddComponent<InkfoldGameView>();
  game->boardView = board;
  game->inkfoldColorMenu = BuildColorMenu(canvas, game);
  // The arrow is an object of its own rather than a child of the board, whose position is shifted,
  // and it is given its end points in world coordinates.
  game->hintArrow = engine::Object::Create("InkfoldHintArrow")->AddComponent<InkfoldHintArrow>();
  gameObject->SetActive(true);
  return game;
}

void Build() {
  InkfoldGameView* game = BuildGame();
  engine::Object* controllerObject = engine::Object::Create("InkfoldGameController");
  auto* controller = controllerObject->AddComponent<InkfoldGameController>();
  // Has to be set before the controller's OnStart, which returns without scheduling a level when
  // the pointer is null.
  controller->inkfoldGame = game;
}

}  // namespace Inkfold::InkfoldScene
