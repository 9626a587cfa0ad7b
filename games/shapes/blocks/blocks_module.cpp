// The block-fitting game's module: its level store, its scene and its level tools.
#include "games/kit/game_module.h"
#include "games/shapes/blocks/blocks_level_store.h"
#include "games/shapes/blocks/blocks_scene.h"
#include "games/shapes/blocks/tools/blocks_tools_scene.h"

games::GameModule MakeBlocksModule() {
  games::GameModule module;
  module.type = GameType::BLOCKS;
  module.makeLoader = &MakeBlocksLevelStore;
  module.buildScene = &BlocksScene::Build;
  module.tools = {{BlocksToolsScene::kSceneName, &BlocksToolsScene::Build}};
  return module;
}
