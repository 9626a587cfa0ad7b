// The sliding-block game's module: its level loader, its scene and its level editor.
#include <memory>

#include "games/gridlogic/glidebar/gd_level_store.h"
#include "games/gridlogic/glidebar/glidebar_scene.h"
#include "games/gridlogic/glidebar/tools/glidebar_gen.h"
#include "games/kit/game_module.h"

games::GameModule MakeGlidebarModule() {
  games::GameModule module;
  module.type = GameType::ESCAPE;
  module.makeLoader = [] { return std::make_unique<GdLevelStore>(); };
  module.buildScene = &GlidebarScene::Build;
  module.tools = {{GdGenerator::kSceneName, &GdGenerator::Build}};
  return module;
}
