/*
 * Assembles the scene from parts that can also be used one by one. BuildStage registers the assets
 * and makes the camera, canvas and bare board; BuildPlayingBoard adds the game component and its
 * pointer; Build adds the controller and gives it the game. Frames then flow from the pointer to
 * the game, and results from the game to the controller.
 */
#include "games/gridlogic/unrollball/unrollball_scene.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/world/camera.h"
#include "engine/world/renderers.h"
#include "frontend/shell/game_stage.h"
#include "games/gridlogic/unrollball/unrollball_game.h"
#include "games/gridlogic/unrollball/unrollball_game_controller.h"
#include "games/gridlogic/unrollball/unrollball_square_item.h"
#include "games/kit/board_pointer.h"

namespace UnrollBallScene {

namespace {

const engine::Color kBackground = engine::Color::FromBytes(246, 238, 226);
const engine::Color kBoard = engine::Color::FromBytes(190, 168, 144);

}  // namespace

// Both out parameters may be null when the caller has no use for the canvas or the camera.
engine::Object* BuildStage(engine::Object** canvasOut, engine::WorldCamera** cameraOut) {
  RegisterAssets();
  GameStage::EnsureEventSystem();
  engine::WorldCamera* camera = GameStage::MakeMainCamera(kBackground);
  if (cameraOut != nullptr) *cameraOut = camera;
  engine::Object* board = engine::Object::Create("UnrollBallBoard");
  board->transform().SetPosition({0, kBoardY, 0});
  // BuildPlayingBoard finds this child again by the name "squareBg" and uses the result untested,
  // so the two names must change together.
  engine::Object* background = engine::Object::Create("squareBg", board);
  auto* bg = background->AddComponent<engine::WorldSprite>();
  bg->sprite = UnrollBall::kBoardSprite;
  bg->color = kBoard;
  // Below the tiles, whose own layers start at 10 by default.
  bg->sortingOrder = 0;
  engine::Object* canvas = GameStage::MakeCanvas("UnrollBallCanvas", camera);
  if (canvasOut != nullptr) *canvasOut = canvas;
  return board;
}

void AttachPointer(UnrollBall::UnrollBallBaseGame* game) {
  auto* pointer = game->object().AddComponent<kit::BoardPointer>();
  // The pointer keeps a handle to the game, not the raw pointer, so a frame that arrives after the
  // game component is gone is dropped.
  pointer->onFrame = [h = game->HandleAs<UnrollBall::UnrollBallBaseGame>()](const kit::PointerFrame& frame) {
    if (auto* g = h.Get()) g->HandleFrame(frame);
  };
}

UnrollBall::UnrollBallGame* BuildPlayingBoard(engine::Object** canvasOut) {
  engine::Object* board = BuildStage(canvasOut);
  auto* game = board->AddComponent<UnrollBall::UnrollBallGame>();
  game->squareBg = board->FindChild("squareBg")->GetComponent<engine::WorldSprite>();
  AttachPointer(game);
  return game;
}

void Build() {
  UnrollBall::UnrollBallGame* game = BuildPlayingBoard(nullptr);
  engine::Object* controllerObject = engine::Object::Create("UnrollBallGameController");
  auto* controller = controllerObject->AddComponent<UnrollBallGameController>();
  // Must be set before the controller starts: its OnStart hooks the callbacks once and skips that
  // when game is null.
  controller->game = game;
}

void RegisterAssets() {
  // Every build of a scene registers them again: the registries may have been reset since.
  UnrollBall::RegisterPictures();
  // The controller makes its hand from this same template name, so the registration has to come
  // before the first tutorial level.
  engine::Templates::Register(UnrollBallGameController::kHandTemplate, GameStage::BuildFingertipHand);
}

}  // namespace UnrollBallScene
