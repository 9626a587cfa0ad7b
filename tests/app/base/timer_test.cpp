/*
 * Checks Timer and TimerManager on a runtime that moves a quarter second per frame. Register
 * returns a shared timer that waits in the manager's pending list until the next pass; from then
 * on a pass updates its elapsed time, reports it and fires the callback once the duration is
 * reached. Pausing, cancelling, looping, owners and the choice between game and real clock all
 * change how that pass treats a timer. The manager is made on demand and made again if its object
 * is destroyed.
 */
#include "app/base/timer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

// Frames of a quarter second, exact in binary, so clock sums compare exactly.
class TimerTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  TimerTest() {
    testClient_.emplace();
    runtime.SetFixedStep(0.25);
    engine::Scenes::Register("Home", {});
    engine::Scenes::Register("Game", {});
    engine::Scenes::Load("Home");
    // Completes a first frame, so the tests register their timers in a running scene.
    runtime.Step();
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};

TEST_F(TimerTest, ZeroDurationFiresInTheFirstPassWithElapsedZero) {
  std::vector<float> updates;
  int fired = 0;
  auto timer = Timer::Register(0, [&] { ++fired; }, [&](float t) { updates.push_back(t); });
  EXPECT_EQ(fired, 0);
  runtime.Step();
  EXPECT_EQ(fired, 1);
  // The frame lasted 0.25 s, but the reported time is capped at the duration, here 0.
  EXPECT_EQ(updates, std::vector<float>{0});
  EXPECT_TRUE(timer->isCompleted());
  EXPECT_EQ(TimerManager::Get()->ActiveCount(), 0);
}

TEST_F(TimerTest, TimeCountsFromRegisterAndTheLastUpdateGetsTheDuration) {
  std::vector<float> updates;
  std::vector<std::string> order;
  std::shared_ptr<Timer> timer;
  // timer is declared beforehand and captured by reference. It is assigned only when Register
  // returns, which is early enough because the callback waits for a later frame.
  timer = Timer::Register(
      0.5f, [&] { order.push_back(timer->isCompleted() ? "complete-after" : "complete-before"); },
      [&](float t) { updates.push_back(t); });
  runtime.StepFrames(3);
  // Registered at t0: the frames begin at t0 + 0.25, + 0.5 and + 0.75.
  EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.5f}));
  // The completion callback runs before the timer is marked completed, so code inside it still
  // sees isCompleted() as false.
  EXPECT_EQ(order, std::vector<std::string>{"complete-before"});
  EXPECT_EQ(timer->GetTimeElapsed(), 0.5f);
}

TEST_F(TimerTest, ARegistrationDuringAFrameJoinsAtTheNextPass) {
  std::vector<float> updates;
  struct Late : engine::Component {
    std::function<void()> once;
    void OnLateUpdate() override {
      // exchange empties once before the call, so the function runs a single time even though
      // OnLateUpdate comes back in the next frame.
      if (once) std::exchange(once, nullptr)();
    }
  };
  // The manager is in place before the frame starts, so what delays the timer is that this frame's
  // pass is already over, not that a manager had to be made.
  TimerManager::Get();
  Late* late = engine::Object::Create("Late")->AddComponent<Late>();
  std::shared_ptr<Timer> timer;
  late->once = [&] {
    timer = Timer::Register(10, {}, [&](float t) { updates.push_back(t); });
  };
  runtime.Step();
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(TimerManager::Get()->PendingCount(), 1);
  runtime.Step();
  // The time since registration counts, so the first update already reports 0.25.
  EXPECT_EQ(updates, std::vector<float>{0.25f});
}

TEST_F(TimerTest, PauseResumeAndCancel) {
  int fired = 0;
  auto timer = Timer::Register(1.0f, [&] { ++fired; });
  runtime.StepFrames(2);  // elapsed 0.5
  timer->Pause();
  EXPECT_TRUE(timer->IsPaused());
  runtime.StepFrames(8);  // two seconds paused
  EXPECT_EQ(timer->GetTimeElapsed(), 0.5f);
  EXPECT_EQ(fired, 0);
  timer->Resume();
  // Reaches 0.75; the two seconds spent paused are not counted.
  runtime.StepFrames(1);
  EXPECT_EQ(fired, 0);
  // The first of these frames reaches 1.0 and fires, and the second shows that it doesn't fire
  // again.
  runtime.StepFrames(2);
  EXPECT_EQ(fired, 1);  // half a second of running time after the pause, two seconds late

  auto cancelled = Timer::Register(1.0f, [&] { ++fired; });
  runtime.StepFrames(1);
  cancelled->Pause();
  cancelled->Cancel();
  EXPECT_TRUE(cancelled->IsCancelled());
  EXPECT_FALSE(cancelled->IsPaused());
  EXPECT_EQ(cancelled->GetTimeElapsed(), 0.25f);  // the paused value became the cancel value
  // Resuming has no effect on a cancelled timer, and the static form also accepts a null pointer.
  cancelled->Resume();
  Timer::Resume(cancelled);
  Timer::Resume(nullptr);
  runtime.StepFrames(8);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ALoopFiresOncePerPeriodCountedFromTheFrameItFired) {
  std::vector<float> firedAt;
  auto loop = Timer::Register(0.6f, [&] { firedAt.push_back(engine::Time::time()); }, {},
                              /*isLooped=*/true);
  const float start = engine::Time::time();
  // A new period starts at the frame that fired: 0.75 + 0.6 = 1.35 is reached at 1.5, and 1.5 +
  // 0.6 = 2.1 at 2.25. Counting from the exact due time would give 1.2 and fire at 1.25 instead.
  runtime.StepFrames(9);
  // 0.6 s is reached at 0.75 (overshoot 0.15, not caught up), then at 1.5 and 2.25.
  std::vector<float> relative;
  for (float t : firedAt) relative.push_back(t - start);
  EXPECT_EQ(relative, (std::vector<float>{0.75f, 1.5f, 2.25f}));
  EXPECT_FALSE(loop->IsDone());
}

TEST_F(TimerTest, AnOwnerDestroyedStopsTheTimerWithoutFiring) {
  int fired = 0;
  engine::Object* owner = engine::Object::Create("Owner");
  // Tied to the transform, so destroying its object ends this timer. The free timer has no owner
  // and doesn't count as having lost one; it supplies the single firing below.
  auto owned = TimerExtensions::AttachTimer(&owner->transform(), 0.5f, [&] { ++fired; });
  auto free = Timer::Register(0.5f, [&] { ++fired; });
  EXPECT_FALSE(free->IsOwnerDestroyed());
  engine::Object::DestroyNow(owner);
  EXPECT_TRUE(owned->IsOwnerDestroyed());
  EXPECT_TRUE(owned->IsDone());
  runtime.StepFrames(4);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(free->IsOwnerDestroyed());
}

TEST_F(TimerTest, GameClockTimersStandStillAtTimeScaleZero) {
  int game = 0, real = 0;
  Timer::Register(0.5f, [&] { ++game; });
  Timer::Register(0.5f, [&] { ++real; }, {}, false, /*useRealTime=*/true);
  // Stops the game clock only. Six frames are still 1.5 s on the real clock, so the 0.5 s timer
  // fires there.
  engine::Time::SetTimeScale(0);
  runtime.StepFrames(6);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine::Time::SetTimeScale(1);
  // The game timer had gained nothing so far and fires at the second of these frames.
  runtime.StepFrames(3);
  EXPECT_EQ(game, 1);
}

// Pause, resume and cancel behave alike on both clocks; at time scale 0 only the real clock
// moves, so a paused real-clock timer must still hold back while a game-clock one stands still
// anyway.
TEST_F(TimerTest, PauseResumeAndCancelOnBothClocksAtTimeScaleZero) {
  for (bool realTime : {false, true}) {
    SCOPED_TRACE(realTime ? "real clock" : "game clock");
    engine::Time::SetTimeScale(realTime ? 0.0f : 1.0f);
    int fired = 0;
    auto timer = Timer::Register(1.0f, [&] { ++fired; }, {}, false, realTime);
    // Adds 100, so a firing after the cancel can't be mistaken for the 1 of the other timer.
    auto cancelled = Timer::Register(2.0f, [&] { fired += 100; }, {}, false, realTime);
    runtime.StepFrames(2);  // 0.5 s on the timer's clock
    timer->Pause();
    cancelled->Cancel();
    EXPECT_EQ(cancelled->GetTimeElapsed(), 0.5f);
    // Three seconds, longer than either duration, so a timer that kept counting would have fired.
    runtime.StepFrames(12);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer->GetTimeElapsed(), 0.5f);
    timer->Resume();
    // Goes from 0.5 to 0.75; the next frame reaches 1.0 and fires.
    runtime.StepFrames(1);
    EXPECT_EQ(fired, 0);
    runtime.StepFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->isCompleted());
    timer->Resume();  // a completed timer stays completed
    EXPECT_TRUE(timer->IsDone());
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, CancelAllDropsTimersRegisteredInTheSameFrame) {
  int fired = 0;
  auto active = Timer::Register(0.25f, [&] { ++fired; });
  runtime.Step();  // joins the active list and fires
  auto running = Timer::Register(1.0f, [&] { ++fired; });
  runtime.Step();
  auto pending = Timer::Register(0.0f, [&] { ++fired; });
  // Timers that have joined are marked cancelled, while pending ones are only removed from the
  // list. A holder of a pending timer therefore can't tell from IsCancelled() that it will not
  // run.
  Timer::CancelAllRegisteredTimers();
  EXPECT_TRUE(running->IsCancelled());
  EXPECT_FALSE(pending->IsCancelled());  // dropped without being marked
  runtime.StepFrames(8);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ACallbackMayCancelEverythingMidPass) {
  int later = 0;
  // Both timers are due in the same pass and this one runs first. The pass has to notice the
  // cancel before it comes to the second timer, and must cope with the list changing under it.
  Timer::Register(0, [] { Timer::CancelAllRegisteredTimers(); });
  auto second = Timer::Register(0, [&] { ++later; });
  runtime.Step();
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(second->IsCancelled());
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
  int fired = 0;
  auto bad = Timer::Register(0, [] { throw std::runtime_error("kaboom"); });
  Timer::Register(0, [&] { ++fired; });
  runtime.Step();
  EXPECT_EQ(fired, 1);
  // The exception doesn't stop the timer from being completed, so it won't throw again in the next
  // frame.
  EXPECT_TRUE(bad->isCompleted());
  EXPECT_TRUE(log.Contains("kaboom", engine::LogLevel::Error));
}

TEST_F(TimerTest, TheManagerSurvivesSceneChangesAndIsRemadeWhenDestroyed) {
  int fired = 0;
  Timer::Register(0.5f, [&] { ++fired; });
  TimerManager* manager = TimerManager::Get();
  EXPECT_EQ(manager->object().name(), "TimerManager");
  runtime.Step();
  // The timer is halfway through its 0.5 s here and must finish in the new scene.
  engine::Scenes::Load("Game");
  runtime.StepFrames(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(TimerManager::Get(), manager);

  auto orphan = Timer::Register(5.0f, [&] { ++fired; });
  runtime.Step();
  // Takes the running timers with it: orphan is cancelled, and the next Register gets a new
  // manager.
  engine::Object::DestroyNow(&manager->object());
  EXPECT_TRUE(orphan->IsCancelled());
  auto next = Timer::Register(0, [&] { ++fired; });
  EXPECT_NE(TimerManager::Get(), nullptr);
  runtime.Step();
  // One firing from the first timer and one from next; orphan adds none.
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, RunAfterDelayRunsInARoutineOfTheComponent) {
  int ran = 0;
  engine::Object* holder = engine::Object::Create("Holder");
  Timer::RunAfterDelay(&holder->transform(), 0.5f, [&] { ++ran; });
  // behaviour() gives back the component that was passed to RunAfterDelay.
  EXPECT_EQ(Timer::behaviour().Get(), &holder->transform());
  runtime.StepFrames(3);
  EXPECT_EQ(ran, 1);

  engine::Object* gone = engine::Object::Create("Gone");
  Timer::RunAfterDelay(&gone->transform(), 0.5f, [&] { ++ran; });
  // The routine belongs to the component, so it ends here, before its half second is over, and the
  // count stays at 1.
  engine::Object::DestroyNow(gone);
  runtime.StepFrames(3);
  EXPECT_EQ(ran, 1);
}

}  // namespace
