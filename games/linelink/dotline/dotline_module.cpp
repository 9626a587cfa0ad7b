// The dot-line game joins the program: its level loader, its scene and its two level tools.
#include "games/kit/game_module.h"
#include "games/linelink/dotline/dotline_level_loader.h"
#include "games/linelink/dotline/dotline_scene.h"
#include "games/linelink/dotline/tools/dotline_tools.h"

games::GameModule MakeDotLineModule() {
  games::GameModule module;
  module.type = GameType::DOTLINE;
  module.makeLoader = &MakeDotLineLevelLoader;
  module.buildScene = &DotLineScene::Build;
  module.tools = {{DotLineGeneratorController::kSceneName, &DotLineTools::BuildGenerator},
                  {DotLineLevelPreviewController::kSceneName, &DotLineTools::BuildPreview}};
  return module;
}
