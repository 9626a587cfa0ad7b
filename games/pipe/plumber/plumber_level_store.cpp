#include "games/pipe/plumber/plumber_level_store.h"

#include "app/views/scene_manager.h"
#include "engine/core/scenes.h"
#include "games/pipe/plumber/level_generator.h"
#include "games/pipe/plumber/plumber_scene.h"

namespace Plumber {

void PlumberLevelStore::LoadLevel(int section, int level) {
  LevelGenerator* board = LevelGenerator::Instance();
  if (engine::Scenes::ActiveSceneName() == kPlayScene && board) {
    board->LoadLevel(section, level);
  } else {
    SceneManager::LoadSceneAsync(std::string(kPlayScene), true);
  }
}

}  // namespace Plumber

std::unique_ptr<ILevelLoader> MakePlumberLevelStore() { return std::make_unique<Plumber::PlumberLevelStore>(); }
