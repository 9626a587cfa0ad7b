/*
 * Small helpers that connect the loader to the content manager, the scenes, the log and the game
 * controller. ShowLevel and Refuse are the two outcomes of a level request: show it or turn it
 * down with a reason.
 */
#include "games/kit/checked_loader.h"

#include "app/base/debug_log.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "frontend/shell/base_game_controller.h"

namespace kit::loader_detail {

std::string SectionText(GameType type, int section) { return GameContentManager::Instance().GetSectionStr(type, section); }

bool IsActiveScene(const std::string& sceneName) {
  return engine::Runtime::Current() != nullptr && engine::Scenes::ActiveSceneName() == sceneName;
}

void ShowLevel(const std::string& sceneName) {
  // Refreshing the running scene avoids a reload; when the scene is not active, or the refresh
  // returns false, the scene is loaded.
  if (IsActiveScene(sceneName) && BaseGameController::RefreshLevelData()) return;
  SceneManager::LoadSceneAsync(sceneName, true);
}

void LogError(const std::string& text) { DebugLog::LogError(text); }

void Refuse(const std::string& why) { BaseGameController::RefuseLevel(why); }

}  // namespace kit::loader_detail
