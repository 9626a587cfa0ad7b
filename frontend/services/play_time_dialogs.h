// The start-up dialog queue's entries for the play-time logic (the rating prompt's rule) and
// the social follow prompt. Each forwards NeedShow and Show to its logic, which lives in the
// services' rules below the queue. The launcher's registration adds them in their places:
//
//   DialogLogic::Entry(PlayTimeDialogs::GamePlayTime())
#pragma once

#include "frontend/dialogs/priority_dialog.h"

class PlayTimeDialogs {
 public:
  // Live for the whole run. The first call also makes the play-time logic, which starts its
  // one-second counter.
  static PriorityDialog* GamePlayTime();
  static PriorityDialog* FacebookFollow();
};
