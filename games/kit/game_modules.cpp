/*
 * Checks a game's module, passes its loader and scenes on to the level manager and the scene
 * registry, and records it in one list. RegisterModule finishes its checks before the first
 * registration, so a refused module leaves nothing half registered. Later calls test against the
 * same list, so of two modules that clash the earlier one stays.
 */
#include "games/kit/game_module.h"

#include <algorithm>

#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "engine/base/log.h"
#include "games/kit/model/game_registry.h"

namespace games {
namespace {

// A local static is made on first use, so a caller does not depend on the initialization order of
// source files.
std::vector<RegisteredModule>& Modules() {
  static std::vector<RegisteredModule> modules;
  return modules;
}

// Returns false so that a check can log and leave in one statement.
bool Refuse(std::string_view game, std::string_view why) {
  engine::Log::Errorf("games registry: the module of {} {}; it is skipped", game, why);
  return false;
}

}  // namespace

bool RegisterModule(const GameModule& module) {
  const GameInfo* row = Find(module.type);
  if (row == nullptr) return Refuse(std::to_string(static_cast<int>(module.type)), "has no registry row");
  if (!module.makeLoader) return Refuse(row->storedName, "has no level loader");
  if (!module.buildScene) return Refuse(row->storedName, "has no game scene");
  auto& modules = Modules();
  if (std::any_of(modules.begin(), modules.end(), [&](const RegisteredModule& m) { return m.type == module.type; })) {
    return Refuse(row->storedName, "was registered before");
  }
  // A tool may not take a game scene's name (of any game) or another module's tool name.
  const auto taken = [&](const std::string& name) {
    // Goes through the whole registry table, so a scene name is taken even before its own game is
    // registered.
    for (const GameInfo& game : kGames) {
      if (game.sceneName == name) return true;
    }
    return std::any_of(modules.begin(), modules.end(), [&](const RegisteredModule& m) {
      return std::find(m.toolScenes.begin(), m.toolScenes.end(), name) != m.toolScenes.end();
    });
  };
  for (const ToolScene& tool : module.tools) {
    if (tool.name.empty() || !tool.build) return Refuse(row->storedName, "has a tool without a name or builder");
    if (taken(tool.name)) return Refuse(row->storedName, "names a tool \"" + tool.name + "\" like another scene");
  }
  // The factory is copied into the lambda, because the loader is made later, when the caller's
  // module may be gone.
  LevelManager::RegisterLoader(module.type, [make = module.makeLoader] { return make(); });
  engine::Scenes::Register(std::string(row->sceneName), module.buildScene);
  RegisteredModule registered{module.type, std::string(row->sceneName), {}};
  for (const ToolScene& tool : module.tools) {
    engine::Scenes::Register(tool.name, tool.build);
    registered.toolScenes.push_back(tool.name);
  }
  modules.push_back(std::move(registered));
  return true;
}

const std::vector<RegisteredModule>& RegisteredModules() { return Modules(); }

void ForgetRegisteredModules() { Modules().clear(); }

}  // namespace games
