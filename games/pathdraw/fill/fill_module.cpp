// The fill game's module: its level loader, its scene "FillGame" and its design tool "FillGen".
#include <memory>

#include "games/kit/game_module.h"
#include "games/pathdraw/fill/fill_level_store.h"
#include "games/pathdraw/fill/fill_scene.h"
#include "games/pathdraw/fill/tools/fill_gen_scene.h"

games::GameModule MakeFillModule() {
  FillScene::RegisterTemplates();
  games::GameModule module;
  module.type = GameType::FILL;
  module.makeLoader = [] { return std::make_unique<FillLevelStore>(); };
  module.buildScene = [] { FillScene::Build(); };
  module.tools = {{"FillGen", [] { FillGenScene::Build(); }}};
  return module;
}
