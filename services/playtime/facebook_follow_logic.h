// FacebookFollowLogic: the one-time prompt that invites an experienced player to follow the
// game's page. It is due once more than 90 levels have been completed over all games, while a
// game scene is active, and only until it has been shown once; the flag is stored before the
// prompt opens, so it is offered at most once per installation.
//
// The launcher's dialog queue does not hold it in this game; adding its adapter
// (frontend/services/play_time_dialogs.h) to the queue makes the prompt appear once. The view
// lives above this layer and fills `openView` when its module starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/base/component_singleton.h"

class FacebookFollowLogic : public BaseComponentSingleton<FacebookFollowLogic> {
 public:
  static constexpr std::string_view KEY_FACEBOOK_FOLLOW_SHOWN = "KEY_FACEBOOK_FOLLOW_SHOWN";
  static constexpr int kCompletedLevelsNeeded = 91;
  // The page id; empty in this game.
  static inline std::string pageId;
  // Opens the follow prompt (filled by the view's module).
  static inline std::function<void()> openView;

  bool NeedShow();
  // Stores the flag and opens the prompt.
  bool Show();

  // Opens the page in the social app: its URL scheme, "page/" and the page id. False, logged,
  // when the link is refused.
  static bool LikeFacebookPage(const std::string& faceID);
};
