// The colour-gradient game's module: its loader, its scene "HuelaneGame" and its level editor.
#include <memory>

#include "games/colour/huelane/huelane_level_store.h"
#include "games/colour/huelane/huelane_scene.h"
#include "games/colour/huelane/tools/huelane_editor_scene.h"
#include "games/kit/game_module.h"

games::GameModule MakeHuelaneModule() {
  games::GameModule module;
  module.type = GameType::HUELANE;
  module.makeLoader = [] { return std::make_unique<Huelane::HuelaneLevelStore>(); };
  module.buildScene = [] { Huelane::BuildGameScene(); };
  module.tools = {{Huelane::HuelaneGeneratorController::kSceneName, &Huelane::BuildEditorScene}};
  return module;
}
