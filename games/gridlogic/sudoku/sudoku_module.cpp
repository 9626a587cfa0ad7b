// The sudoku game's module: its level loader, its scene and its puzzle generator tool.
#include <memory>

#include "games/gridlogic/sudoku/sudoku_level_store.h"
#include "games/gridlogic/sudoku/sudoku_scene.h"
#include "games/gridlogic/sudoku/tools/sudoku_gen.h"
#include "games/kit/game_module.h"

games::GameModule MakeSudokuModule() {
  games::GameModule module;
  module.type = GameType::SUDOKU;
  module.makeLoader = [] { return std::make_unique<SudokuLevelStore>(); };
  module.buildScene = &SudokuScene::Build;
  module.tools = {{SudokuGen::kSceneName, &SudokuGen::Build}};
  return module;
}
