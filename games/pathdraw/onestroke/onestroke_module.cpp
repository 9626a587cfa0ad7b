// The one-stroke game's module: its level loader, its scene "OneStrokeLevelLoader" and its level
// designer "OneStrokeLevelGenerator".
#include <memory>

#include "engine/core/templates.h"
#include "games/kit/game_module.h"
#include "games/pathdraw/onestroke/onestroke_level_store.h"
#include "games/pathdraw/onestroke/onestroke_scene.h"
#include "games/pathdraw/onestroke/onestroke_sprites.h"
#include "games/pathdraw/onestroke/onestroke_user_guide_view.h"
#include "games/pathdraw/onestroke/tools/onestroke_level_generator.h"

// Registers the sprites and the guide template at once, but hands over the loader, the scene and
// the designer as functions, so none of these is built until the module's user calls for it. Each
// makeLoader call gives a new store owned by the caller.
games::GameModule MakeOneStrokeModule() {
  OneStrokeSprites::Register();
  OnestrokeUserGuideView::RegisterTemplate();
  games::GameModule module;
  module.type = GameType::ONESTROKE;
  module.makeLoader = [] { return std::make_unique<OneStrokeLevelStore>(); };
  module.buildScene = &OneStrokeScene::Build;
  module.tools = {{OneStrokeLevelGenerator::kSceneName, &OneStrokeLevelGenerator::BuildScene}};
  return module;
}
