// A game's module: everything the program needs of a game, handed over in one place. Each game
// folder has a `<game>_module.cpp` defining `games::GameModule Make<Game>Module()`, built into
// the game's module target by `cogmere_game_module()`; one `cogmere_game()` line in
// games/registry/CMakeLists.txt lists it, and games::RegisterAll() (games/registry) registers
// every listed module once, at start-up:
//
//   games::GameModule MakeSudokuModule() {
//     games::GameModule module;
//     module.type = GameType::SUDOKU;
//     module.makeLoader = [] { return std::make_unique<SudokuLevelStore>(); };
//     module.buildScene = &SudokuScene::Build;   // registered under the registry row's name
//     module.tools = {{"SudokuGen", &SudokuGenScene::Build}};
//     return module;
//   }
//
// Nothing else registers a game's loader or scenes, and no loader constructor registers a
// scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "engine/core/scenes.h"

class ILevelLoader;

namespace games {

struct ToolScene {
  // The name `--scene NAME` opens it by.
  std::string name;
  engine::SceneBuilder build;
};

struct GameModule {
  GameType type = GameType::UNKNOW;
  // Made once, on first use, by the level manager.
  std::function<std::unique_ptr<ILevelLoader>()> makeLoader;
  // Builds the game's scene; registered under the scene name of the game's registry row.
  engine::SceneBuilder buildScene;
  // The game's in-build tools: editors, generators and previews.
  std::vector<ToolScene> tools;
};

// What RegisterModule registered, for the registry's test and the program's scene list.
struct RegisteredModule {
  GameType type = GameType::UNKNOW;
  std::string sceneName;
  std::vector<std::string> toolScenes;
};

// Registers the module's loader with the level manager, its game scene under its registry
// row's name and its tools under their names. A module without a registry row, without a loader
// or scene, of a type registered before, or with a tool named like a game's scene or another
// module's tool is logged as an error and skipped whole. Returns whether it was registered.
bool RegisterModule(const GameModule& module);
const std::vector<RegisteredModule>& RegisteredModules();
// Forgets what was registered (tests; the level manager and scenes are reset apart).
void ForgetRegisteredModules();

}  // namespace games
