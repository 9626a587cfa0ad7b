// The colour-flow game joins the program: its level store, its scene and its level generator.
#include "games/kit/game_module.h"
#include "games/linelink/flow/flow_level_store.h"
#include "games/linelink/flow/flow_scene.h"
#include "games/linelink/flow/tools/flow_generator.h"

games::GameModule MakeFlowModule() {
  games::GameModule module;
  module.type = GameType::FLOW;
  module.makeLoader = &MakeFlowLevelStore;
  module.buildScene = &FlowGame::Build;
  module.tools = {{Generator::kSceneName, &Generator::BuildToolScene}};
  return module;
}
