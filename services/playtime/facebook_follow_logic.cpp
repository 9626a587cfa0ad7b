/*
 * Decides whether the follow prompt is due, opens it through a registered callback, and opens the
 * page link itself through the platform's URL opener.
 */
#include "services/playtime/facebook_follow_logic.h"

#include "app/base/debug_log.h"
#include "app/views/scene_manager.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "engine/platform/platform.h"

bool FacebookFollowLogic::NeedShow() {
  // The bound is inclusive: 90 completed levels give false, 91 pass.
  return GameData::GetTotalCompletedLevels() >= kCompletedLevelsNeeded &&
         !PrefsStore::Get<bool>(KEY_FACEBOOK_FOLLOW_SHOWN) && SceneManager::IsGame();
}

bool FacebookFollowLogic::Show() {
  PrefsStore::Set(KEY_FACEBOOK_FOLLOW_SHOWN, true);
  if (openView) {
    openView();
  } else {
    DebugLog::LogError("FacebookFollowLogic: no follow view is registered");
  }
  return true;
}

bool FacebookFollowLogic::LikeFacebookPage(const std::string& faceID) {
  const std::string link = "fb://page/" + faceID;
  // A refused link never reaches the opener; otherwise the opener's own result is returned.
  if (!engine::IsOpenableUrl(link)) {
    DebugLog::LogError("FacebookFollowLogic: the page link was refused");
    return false;
  }
  return engine::Platform::Urls().Open(link);
}
