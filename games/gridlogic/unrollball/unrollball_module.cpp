// The rolling-ball game joins the program: its loader, the scene "UnrollBallGame" and the two
// in-build tools.
#include <memory>

#include "games/gridlogic/unrollball/tools/unrollball_tools.h"
#include "games/gridlogic/unrollball/unrollball_level_loader.h"
#include "games/gridlogic/unrollball/unrollball_scene.h"
#include "games/kit/game_module.h"

games::GameModule MakeUnrollBallModule() {
  games::GameModule module;
  module.type = GameType::UNROLLBALL;
  module.makeLoader = [] {
    UnrollBallLevelLoader::RegisterGuideResource();
    return std::make_unique<UnrollBallLevelLoader>();
  };
  module.buildScene = &UnrollBallScene::Build;
  module.tools = {{UnrollBallTools::kGeneratorScene, &UnrollBallTools::BuildGeneratorScene},
                  {UnrollBallTools::kPreviewScene, &UnrollBallTools::BuildPreviewScene}};
  return module;
}
