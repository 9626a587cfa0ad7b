/*
 * Checks how a game's controller receives shell events, which controller counts as the live
 * instance, and how a won level is reported. A recording subclass replaces the handlers with notes
 * in a list owned by the fixture; events sent through the binder or a call to RefreshLevelData end
 * up there, so the list shows who ran and in what order. The second fixture counts the events and
 * the hook call at the end of a level and steps time in 0.05 s frames to follow the wait before
 * completion.
 */
#include "frontend/shell/base_game_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "app/base/client_version.h"
#include "app/base/ui_event_center.h"
#include "data/content/level_manager.h"
#include "engine/base/log.h"
#include "frontend/shell/game_ui_event_binder.h"
#include "tests/frontend/shell/shell_fixture.h"

namespace {

// Records which of its handlers ran, in order, under its own name.
class RecordingController : public BaseGameController {
 public:
  // Borrowed from the fixture and null until Make sets it; a handler that runs before then leaves
  // no note.
  std::vector<std::string>* calls = nullptr;
  std::string name;

  // A game that registers its reset handler once more on top of the base class.
  void RegisterResetAgain() {
    // The override is passed as a member of the base class, as the casts require; being virtual,
    // it still runs the recording version when called.
    GameUIEventBinder::AddResetListener(
        static_cast<BaseGameController*>(this),
        static_cast<void (BaseGameController::*)(UIEvent&)>(&RecordingController::OnResetEvent));
  }

 protected:
  void Note(const char* what) {
    if (calls) calls->push_back(name + ":" + what);
  }
  void OnResetEvent(UIEvent&) override { Note("reset"); }
  void OnHintEvent(UIEvent&) override { Note("hint"); }
  void OnSkipGuideEvent(UIEvent&) override { Note("skip"); }
  void OnUndoEvent(UIEvent&) override { Note("undo"); }
  void InitLevel() override { Note("init"); }
};

class BaseGameControllerTest : public ShellFixture {
 protected:
  // The component is added before its list and name are set, so nothing that happens while it
  // wakes is recorded.
  RecordingController* Make(const std::string& name) {
    auto* c = engine::Object::Create(name)->AddComponent<RecordingController>();
    c->calls = &calls;
    c->name = name;
    return c;
  }
  std::vector<std::string> calls;
};

TEST_F(BaseGameControllerTest, EachShellEventReachesItsHandlerOnce) {
  struct Case {
    UIEventType event;
    const char* handler;
  };
  const Case cases[] = {
      {UIEventType::UI_Game_Reset, "a:reset"},
      {UIEventType::UI_Game_Hint, "a:hint"},
      {UIEventType::UI_Skip_NewbieGuide, "a:skip"},
      {UIEventType::UI_Game_Undo, "a:undo"},
  };
  RecordingController* a = Make("a");
  for (const Case& c : cases) {
    calls.clear();
    GameUIEventBinder::Send(c.event);
    // Comparing the whole list catches a missing call, a doubled one and a wrong handler alike.
    EXPECT_EQ(calls, std::vector<std::string>{c.handler}) << EnumName(c.event);
  }
  engine::Object::DestroyNow(&a->object());
  calls.clear();
  for (const Case& c : cases) GameUIEventBinder::Send(c.event);
  EXPECT_TRUE(calls.empty());
  // A silent list could also mean a dead listener still registered, so the event centre is asked
  // for the number left.
  for (const Case& c : cases) EXPECT_EQ(UIEventCenter::Instance().ListenerCount(c.event), 0);
}

TEST_F(BaseGameControllerTest, WakingTwiceOrRegisteringAgainKeepsOneHandler) {
  RecordingController* a = Make("a");
  a->RegisterResetAgain();
  GameUIEventBinder::Send(UIEventType::UI_Game_Reset);
  // Waking has already registered the handler; a second entry for the same one would note the
  // reset twice.
  EXPECT_EQ(calls, std::vector<std::string>{"a:reset"});
  engine::Object::DestroyNow(&a->object());
}

TEST_F(BaseGameControllerTest, RefreshLevelDataRebuildsTheLiveInstanceOnly) {
  EXPECT_EQ(BaseGameController::instance(), nullptr);
  // Without a controller the refresh does nothing and says so by returning false, both before the
  // first one wakes and after the last one is gone.
  EXPECT_FALSE(BaseGameController::RefreshLevelData());
  RecordingController* a = Make("a");
  EXPECT_EQ(BaseGameController::instance(), a);
  EXPECT_TRUE(BaseGameController::RefreshLevelData());
  EXPECT_EQ(calls, std::vector<std::string>{"a:init"});
  engine::Object::DestroyNow(&a->object());
  EXPECT_EQ(BaseGameController::instance(), nullptr);
  EXPECT_FALSE(BaseGameController::RefreshLevelData());
}

// The next level's controller may wake before the old scene's controller is destroyed; the old
// one going away must leave the new one as the instance.
TEST_F(BaseGameControllerTest, DestroyingAnOlderControllerKeepsTheNewerInstance) {
  RecordingController* old = Make("old");
  RecordingController* next = Make("next");
  // The controller that wakes last takes over as the instance.
  EXPECT_EQ(BaseGameController::instance(), next);
  engine::Object::DestroyNow(&old->object());
  EXPECT_EQ(BaseGameController::instance(), next);
  calls.clear();
  EXPECT_TRUE(BaseGameController::RefreshLevelData());
  GameUIEventBinder::Send(UIEventType::UI_Game_Hint);
  // The single hint shows that the old controller took its listeners with it while those of the
  // new one stayed.
  EXPECT_EQ(calls, (std::vector<std::string>{"next:init", "next:hint"}));
  engine::Object::DestroyNow(&next->object());
}

TEST_F(BaseGameControllerTest, ADeferredDestroyClearsTheInstanceAtTheEndOfTheFrame) {
  RecordingController* a = Make("a");
  engine::Object::Destroy(&a->object());
  // Destroy only marks the object; the frame carries it out, and the instance and listeners go
  // with it.
  runtime.Step();
  EXPECT_EQ(BaseGameController::instance(), nullptr);
  EXPECT_EQ(UIEventCenter::Instance().ListenerCount(UIEventType::UI_Game_Hint), 0);
}

}  // namespace

namespace {

// The end of a level goes through the base controller: buttons off at once, LevelComplete once
// after the wait, a rebuild during the wait cancelling it, and a refused level going back.
class BaseGameControllerWinTest : public BaseGameControllerTest {
 protected:
  void SetUp() override {
    BaseGameControllerTest::SetUp();
    runtime.SetFixedStep(0.05);
    LevelManager::Reset();
    // Listeners are kept under the fixture's address and capture it, so TearDown must remove them
    // under the same key before the fixture goes.
    UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Completed, this, [this](UIEvent&) { ++completed; });
    UIEventCenter::Instance().AddListener(UIEventType::UI_Disable_GameViewButtons, this,
                                          [this](UIEvent&) { ++disabled; });
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Completed, this);
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_Disable_GameViewButtons, this);
    LevelManager::Reset();
    BaseGameControllerTest::TearDown();
  }
  void Seconds(double seconds) {
    // Summing 0.05 can round to just below the limit and add one frame, so the tests keep well
    // away from the exact end of a wait.
    for (double t = 0; t < seconds; t += 0.05) runtime.Step();
  }
  int completed = 0;
  int disabled = 0;
  int backToSections = 0;
};

TEST_F(BaseGameControllerWinTest, AWinIsReportedOnceAfterItsWait) {
  RecordingController* c = Make("a");
  runtime.Step();
  EXPECT_FALSE(c->IsWon());
  EXPECT_TRUE(c->ReportWin(0.5f));
  EXPECT_TRUE(c->IsWon());
  EXPECT_EQ(disabled, 1);
  // The refused report does not shorten the wait either: its 0.1 s would be over in the next 0.3
  // s, yet nothing is completed by then.
  EXPECT_FALSE(c->ReportWin(0.1f)) << "a second report of the level counts for nothing";
  Seconds(0.3);
  EXPECT_EQ(completed, 0);
  Seconds(0.4);
  EXPECT_EQ(completed, 1);
  // A further second past the wait shows that the completion is not sent again.
  Seconds(1.0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(disabled, 1);
}

TEST_F(BaseGameControllerWinTest, ARebuildDuringTheWaitCancelsTheWinAndANewLevelCanBeWon) {
  RecordingController* c = Make("a");
  runtime.Step();
  ASSERT_TRUE(c->ReportWin(0.5f));
  Seconds(0.2);
  // Comes 0.2 s into a wait of 0.5 s; the full second that follows would bring out a completion
  // that had not been cancelled.
  ASSERT_TRUE(BaseGameController::RefreshLevelData());
  EXPECT_FALSE(c->IsWon());
  Seconds(1.0);
  EXPECT_EQ(completed, 0);
  // The rebuilt level accepts a new report; even with no wait the completion is looked for only
  // after a frame.
  EXPECT_TRUE(c->ReportWin(0));
  runtime.Step();
  EXPECT_EQ(completed, 1);
}

TEST_F(BaseGameControllerWinTest, ARefusedLevelIsLoggedAndGoesBackToTheSectionList) {
  ScopedTestClient testClient;
  // Called without any controller alive: the refusal needs only the log and the section-list hook.
  BaseGameController::RefuseLevel("sudoku section 2 level 7 cannot be played: 82 cells");
  EXPECT_EQ(backToSections, 1);
  EXPECT_TRUE(log.Contains("sudoku section 2 level 7 cannot be played: 82 cells; back to the section list",
                           engine::LogLevel::Error));
}

}  // namespace
