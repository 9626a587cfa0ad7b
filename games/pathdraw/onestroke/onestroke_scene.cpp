/*
 * Assembles the playable board and connects its parts. The board and its two panels are created
 * first because the controller is handed pointers to them, and the guide is created under the same
 * board. From then on the guide asks the controller for node positions through a callback, so it
 * needs no layout knowledge of its own.
 */
#include "games/pathdraw/onestroke/onestroke_scene.h"

#include "engine/core/object.h"
#include "frontend/shell/game_stage.h"
#include "games/kit/board_pointer.h"
#include "games/pathdraw/onestroke/onestroke_guide_manager.h"
#include "games/pathdraw/onestroke/onestroke_level_loader.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"
#include "games/pathdraw/onestroke/onestroke_user_guide_view.h"

namespace OneStrokeScene {

void Build() {
  GameStage::EnsureEventSystem();
  GameStage::MakeMainCamera(OneStrokeSprites::Background());
  engine::Object* board = engine::Object::Create("OneStrokeBoard");
  engine::Object* lines = engine::Object::Create("nodeLinesPanel", board);
  engine::Object* nodes = engine::Object::Create("nodesPanel", board);

  engine::Object* holder = engine::Object::Create("OneStrokeLevelLoader");
  auto* controller = holder->AddComponent<OneStrokeLevelLoader>();
  controller->board = board;
  controller->nodeLinesPanel = lines;
  controller->nodesPanel = nodes;
  controller->pointer = holder->AddComponent<kit::BoardPointer>();
  controller->guide = OneStrokeGuideManager::Create(board, 1.4f);
  // The callback keeps a handle, not a pointer, so a guide that outlives the controller gets a
  // zero vector instead of reaching into a destroyed object.
  controller->guide->nodeWorldPosition = [h = controller->HandleAs<OneStrokeLevelLoader>()](int node) {
    OneStrokeLevelLoader* c = h.Get();
    return c ? c->NodeWorldPosition(node) : engine::Vector3{};
  };
}

}  // namespace OneStrokeScene
