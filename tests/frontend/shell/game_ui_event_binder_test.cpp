/*
 * Checks that the static calls of GameUIEventBinder arrive as events of the shared UIEventCenter,
 * with a recording listener on the receiving end. Direct calls are expected to deliver before they
 * return, so their results are compared at once; the delayed undo event needs frames, which the
 * tests step by hand. The center outlives a single test, so listeners that refer to a test's
 * locals must be removed before those locals go.
 */
#include "frontend/shell/game_ui_event_binder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/base/timer.h"
#include "engine/core/object.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

// Listens to the controller-to-shell events the way the game view does.
struct ShellSide {
  std::vector<UIEventType> seen;
  // Empty until the first event arrives, which keeps "nothing came" distinct from a received
  // false.
  std::optional<bool> lastBool;
  UIEventParams last;
  void On(UIEvent& e) {
    seen.push_back(e.m_eventID);
    lastBool = e.m_eventParams.bool_param1;
    last = e.m_eventParams;
  }
  void Listen(UIEventType id) { UIEventCenter::Instance().AddListener(id, this, &ShellSide::On); }
  // Removes all three ids whichever were registered. The delay test listens to one of them, so
  // removing an absent listener has to be harmless.
  ~ShellSide() {
    for (auto id : {UIEventType::UI_Set_GameHitButtonInteractable,
                    UIEventType::UI_Disable_GameViewButtons,
                    UIEventType::UI_Enable_GameViewUndoButton})
      UIEventCenter::Instance().RemoveListener(id, this, &ShellSide::On);
  }
};

// At 0.05 s a frame, a 0.1 s delay leaves room to change the scene after one frame, before the
// event is due.
class BinderTest : public ShellFixture {
 protected:
  BinderTest() : ShellFixture(0.05) {}
};

TEST_F(BinderTest, ControllerCallsPostTheirShellEvents) {
  ShellSide shell;
  shell.Listen(UIEventType::UI_Set_GameHitButtonInteractable);
  shell.Listen(UIEventType::UI_Disable_GameViewButtons);
  shell.Listen(UIEventType::UI_Enable_GameViewUndoButton);

  // A stale record must not leak into the interactable event: every other field is reset.
  UIEventParams dirty;
  dirty.int_param1 = 7;
  dirty.str_gameType = "stale";
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_Set_GameHitButtonInteractable,
                                                dirty);
  // Drops the dirty event's id, so the final list holds just the four binder calls, in order.
  shell.seen.clear();

  GameUIEventBinder::SetHintButtonInteractable(false);
  EXPECT_EQ(shell.lastBool, false);
  EXPECT_EQ(shell.last.int_param1, 0);
  EXPECT_EQ(shell.last.str_gameType, "");
  GameUIEventBinder::SetHintButtonInteractable(true);
  EXPECT_EQ(shell.lastBool, true);
  GameUIEventBinder::DisableButtons();
  GameUIEventBinder::EnableUndoButton();
  EXPECT_EQ(shell.seen, (std::vector<UIEventType>{UIEventType::UI_Set_GameHitButtonInteractable,
                                                  UIEventType::UI_Set_GameHitButtonInteractable,
                                                  UIEventType::UI_Disable_GameViewButtons,
                                                  UIEventType::UI_Enable_GameViewUndoButton}));
}

TEST_F(BinderTest, UndoButtonIsEnabledAfterTheDelayEvenIfTheSceneWasLeft) {
  ShellSide shell;
  shell.Listen(UIEventType::UI_Enable_GameViewUndoButton);
  engine::Scenes::Register("Other", {});
  GameUIEventBinder::EnableUndoButtonAfter(0.1f);
  runtime.Step();
  engine::Scenes::Load("Other");
  EXPECT_TRUE(shell.seen.empty());
  // Five frames in all, 0.25 s, so the 0.1 s delay has run out; the ten after these show it fires
  // once.
  runtime.StepFrames(4);
  EXPECT_EQ(shell.seen, std::vector<UIEventType>{UIEventType::UI_Enable_GameViewUndoButton});
  runtime.StepFrames(10);
  EXPECT_EQ(shell.seen.size(), 1u);
}

TEST_F(BinderTest, NobodyListeningDropsTheEventQuietly) {
  GameUIEventBinder::EnableUndoButtonAfter(0.1f);
  runtime.StepFrames(5);
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BinderTest, FunctionListenersAreOnePerOwnerAndEvent) {
  int first = 0, second = 0;
  int owner = 0;
  GameUIEventBinder::AddHintListener(&owner, [&](UIEvent&) { ++first; });
  // Same owner and event: this replaces the first function, so one send counts 0 and 1.
  GameUIEventBinder::AddHintListener(&owner, [&](UIEvent&) { ++second; });
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  GameUIEventBinder::RemoveHintListener(&owner);
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  EXPECT_EQ(second, 1);
}

}  // namespace
