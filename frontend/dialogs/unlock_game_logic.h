// The start-up dialog that announces a game unlocked away from the home view: it needs showing
// when the home scene runs, the home view is on top and a catalogue game waits in the pending
// queue, and it opens the new-game view for the oldest such game.
#pragma once

#include "app/base/component_singleton.h"
#include "frontend/dialogs/priority_dialog.h"

class UnlockGameLogic : public BaseComponentSingleton<UnlockGameLogic>, public PriorityDialog {
 public:
  // While set the logic never needs showing. Nothing in the game sets it.
  static inline bool PauseShow = false;

  bool NeedShow() override;
  bool Show() override;
};
