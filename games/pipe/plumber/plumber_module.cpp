// The pipe game joins the program: its level store, its scene and its level editor.
#include "games/kit/game_module.h"
#include "games/pipe/plumber/editor/level_editor.h"
#include "games/pipe/plumber/plumber_level_store.h"
#include "games/pipe/plumber/plumber_scene.h"

games::GameModule MakePlumberModule() {
  games::GameModule module;
  module.type = GameType::PLUMBER;
  module.makeLoader = &MakePlumberLevelStore;
  module.buildScene = &Plumber::BuildPlumberScene;
  module.tools = {{Plumber::kEditorScene, &Plumber::BuildPlumberEditorScene}};
  return module;
}
