// The colour-flood game's module: its level loader, the scene "InkfoldGame" and its two
// in-build tools, the level editor and the preview.
#include "games/colour/inkfold/inkfold_level_loader.h"
#include "games/colour/inkfold/inkfold_scene.h"
#include "games/colour/inkfold/tools/inkfold_tools.h"
#include "games/kit/game_module.h"

games::GameModule MakeInkfoldModule() {
  games::GameModule module;
  module.type = GameType::INKFOLD;
  module.makeLoader = &MakeInkfoldLevelLoader;
  module.buildScene = &Inkfold::InkfoldScene::Build;
  module.tools = {{Inkfold::kEditorSceneName, &Inkfold::BuildEditorScene},
                  {Inkfold::kPreviewSceneName, &Inkfold::BuildPreviewScene}};
  return module;
}
