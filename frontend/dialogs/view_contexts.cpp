/*
 * Fills the contexts that need the content managers when they are made.
 */
#include "frontend/dialogs/view_contexts.h"

#include <utility>

#include "app/base/parse_util.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"

HomeViewContext::HomeViewContext() : BaseContext(UIType::HomeView), gameInfos(GameContentManager::Instance().GetGames()) {}

UnLockNewGameViewContext::UnLockNewGameViewContext(std::string gameName)
    : BaseContext(UIType::UnLockNewGameView), GameName(std::move(gameName)) {
  // Reads the member, because the parameter `gameName` has already been moved from.
  LevelManager::gameType = ParseUtil::ParseEnum<GameType>(GameName);
}
