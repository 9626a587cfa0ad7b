// The tangram game's module: its loader, its scene and its in-build tools.
#include "games/kit/game_module.h"
#include "games/shapes/tangram/tangram_level_store.h"
#include "games/shapes/tangram/tangram_scene.h"
#include "games/shapes/tangram/tools/tangram_tools.h"

games::GameModule MakeTangramModule() {
  games::GameModule module;
  module.type = GameType::TANGRAM;
  module.makeLoader = [] { return std::make_unique<TangramLevelStore>(); };
  module.buildScene = &TangramScene::Build;
  module.tools = {{TangramTools::kSelectorScene, &TangramTools::BuildSelectorScene}};
  return module;
}
