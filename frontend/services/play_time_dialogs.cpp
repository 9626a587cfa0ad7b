/*
 * Adapts the two logics to the dialog queue through one forwarding template, which looks its logic
 * up on each call and keeps no pointer.
 */
#include "frontend/services/play_time_dialogs.h"

#include "services/playtime/facebook_follow_logic.h"
#include "services/playtime/game_play_time_logic.h"

namespace {

template <class Logic>
class Forward final : public PriorityDialog {
 public:
  bool NeedShow() override {
    // With no instance the answer is false, so the queue simply moves past this entry.
    Logic* logic = Logic::Instance();
    return logic != nullptr && logic->NeedShow();
  }
  bool Show() override {
    Logic* logic = Logic::Instance();
    return logic != nullptr && logic->Show();
  }
};

}  // namespace

PriorityDialog* PlayTimeDialogs::GamePlayTime() {
  // The logic starts counting play time once the queue asks for it.
  GamePlayTimeLogic::Instance();
  static Forward<GamePlayTimeLogic> dialog;
  return &dialog;
}

PriorityDialog* PlayTimeDialogs::FacebookFollow() {
  static Forward<FacebookFollowLogic> dialog;
  return &dialog;
}
