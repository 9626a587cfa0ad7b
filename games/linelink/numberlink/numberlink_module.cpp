// The number-link game joins the program: its level loader, its scene and its two level tools.
#include "games/kit/game_module.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"
#include "games/linelink/numberlink/numberlink_scene.h"
#include "games/linelink/numberlink/tools/numberlink_tools.h"

games::GameModule MakeNumberLinkModule() {
  games::GameModule module;
  module.type = GameType::NUMBERLINK;
  module.makeLoader = &MakeNumberLinkLevelLoader;
  module.buildScene = &NumberLinkScene::Build;
  module.tools = {{GeneratorController::kSceneName, &NumberLinkTools::BuildGenerator},
                  {NumberLinkPreviewController::kSceneName, &NumberLinkTools::BuildPreview}};
  return module;
}
