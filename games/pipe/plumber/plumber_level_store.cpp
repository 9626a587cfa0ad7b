#include "games/pipe/plumber/plumber_level_store.h"

#include "app/views/scene_manager.h"
#include "engine/core/scenes.h"
#include "frontend/shell/base_game_controller.h"
#include "games/pipe/plumber/plumber_scene.h"

namespace Plumber {

void PlumberLevelStore::LoadLevel(int, int) {
  // The running board builds the level manager's level in place; otherwise the scene loads.
  if (engine::Scenes::ActiveSceneName() == kPlayScene && BaseGameController::RefreshLevelData()) return;
  SceneManager::LoadSceneAsync(std::string(kPlayScene), true);
}

}  // namespace Plumber

std::unique_ptr<ILevelLoader> MakePlumberLevelStore() { return std::make_unique<Plumber::PlumberLevelStore>(); }
