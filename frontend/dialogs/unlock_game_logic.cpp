/*
 * Announces one waiting game per successful Show, which repeats the NeedShow check itself.
 */
#include "frontend/dialogs/unlock_game_logic.h"

#include <memory>

#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/dialogs/view_contexts.h"

bool UnlockGameLogic::NeedShow() {
  if (PauseShow || !SceneManager::IsHome()) return false;
  return ContextManager::Instance().IsCurrentContext<HomeViewContext>() && PendingShowQueue::HasUnlockedGame();
}

bool UnlockGameLogic::Show() {
  if (!NeedShow()) return false;
  // Popping stores the shortened queue before the view is pushed, so the same entry is not
  // announced twice.
  const std::string name = PendingShowQueue::PopUnlockedGame();
  if (name.empty()) return false;
  ContextManager::Instance().Push(std::make_shared<UnLockNewGameViewContext>(name));
  return true;
}
