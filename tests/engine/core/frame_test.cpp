// The clocks, the frame phases and their hooks, the main-thread queue, runtime isolation.
#include <thread>

#include "engine/base/main_thread_queue.h"
#include "engine/base/scoped_default.h"
#include "engine/core/game_time.h"
#include "engine/core/routine.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

using FrameTest = CoreTest;

TEST_F(FrameTest, FixedStepsDriveBothClocks) {
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  // The default step is a thirtieth of a second, so one second makes 30 frames.
  runtime.StepSeconds(1.0);
  EXPECT_EQ(Time::frameCount(), 30);
  EXPECT_NEAR(Time::time(), 1.0, 1e-5);
  EXPECT_NEAR(Time::realTimeSinceStart(), 1.0, 1e-5);
  EXPECT_NEAR(Time::frameDelta(), 1.0 / 30, 1e-6);

  // At scale 0 frames keep coming: ten more add 10/30 s to the real clock, while game time stays
  // at 1.0.
  Time::SetTimeScale(0);
  runtime.StepFrames(10);
  EXPECT_NEAR(Time::time(), 1.0, 1e-5) << "game time stands still at time scale 0";
  EXPECT_EQ(Time::frameDelta(), 0.0f);
  EXPECT_NEAR(Time::unscaledFrameDelta(), 1.0 / 30, 1e-6);
  EXPECT_NEAR(Time::realTimeSinceStart(), 1.0 + 10.0 / 30, 1e-5);

  Time::SetTimeScale(2);
  // A 0.1 s step at scale 2 moves game time by 0.2, from 1.0 to 1.2.
  runtime.SetFixedStep(0.1);
  runtime.Step();
  EXPECT_NEAR(Time::frameDelta(), 0.2, 1e-6);
  EXPECT_NEAR(Time::time(), 1.2, 1e-5);
  // A negative scale is stored as 0, so game time cannot run backwards.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(FrameTest, TheRealClockCanBeSetAndReplaced) {
  ASSERT_NE(runtime.manualClock(), nullptr);
  runtime.manualClock()->Advance(5);
  EXPECT_NEAR(Time::realTimeSinceStart(), 5.0, 1e-6);
  EXPECT_EQ(Time::time(), 0.0f) << "real time passing moves no frame";

  Recorder* r = AddRecorder(Object::Create("o"), "r");
  bool resumed = false;
  // The flag is passed as a parameter, not captured. A coroutine keeps its parameters in its own
  // frame, but captures live in the lambda object, a temporary that is gone once this statement
  // ends.
  r->StartRoutine([](bool& done) -> Routine {
    co_await WaitRealSeconds(2);
    done = true;
  }(resumed));
  // Advancing the clock alone resumes nothing; the waiting routine is looked at again during the
  // next frame.
  runtime.manualClock()->Advance(2);
  runtime.Step();
  EXPECT_TRUE(resumed);

  auto clock = std::make_unique<ManualClock>();
  clock->Set(1000);
  // Taken before the move, because the unique_ptr is empty afterwards and the runtime then owns
  // the clock.
  ManualClock* raw = clock.get();
  runtime.SetRealClock(std::move(clock));
  float before = Time::realTimeSinceStart();
  raw->Advance(1);
  EXPECT_NEAR(Time::realTimeSinceStart(), before + 1, 1e-4) << "keeps counting on";
}

TEST_F(FrameTest, PhasesRunInOrderAndHooksByOrderThenRegistration) {
  std::vector<std::string> seen;
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  r->onUpdate = [&](Recorder&) { seen.push_back("component update"); };
  // Hooks are registered in a scrambled phase order, so the sequence seen below can come only from
  // the phases themselves.
  for (FramePhase p : {FramePhase::Cleanup, FramePhase::BeginFrame, FramePhase::Draw, FramePhase::Layout,
                       FramePhase::Input, FramePhase::EndOfFrame, FramePhase::LateUpdate, FramePhase::Routines,
                       FramePhase::Update}) {
    runtime.AddHook(p, "h", [&seen, p] { seen.push_back(std::string(FramePhaseName(p))); });
  }
  // Order -1 puts this ahead of the Layout hook that was registered earlier with the default
  // order.
  runtime.AddHook(FramePhase::Layout, "early", [&] { seen.push_back("Layout early"); }, -1);
  HookToken gone = runtime.AddHook(FramePhase::Draw, "gone", [&] { seen.push_back("gone"); });
  EXPECT_TRUE(runtime.RemoveHook(gone));
  EXPECT_FALSE(runtime.RemoveHook(gone));
  runtime.Step();
  // Component updates run ahead of the hooks of the Update phase.
  EXPECT_THAT(seen, ElementsAre("BeginFrame", "Input", "component update", "Update", "Routines", "LateUpdate",
                                "Layout early", "Layout", "Draw", "EndOfFrame", "Cleanup"));
}

TEST_F(FrameTest, AHookKeepsItsOwnStateAndAHookRemovedByAnEarlierOneDoesNotRun) {
  std::vector<int> counts;
  // The counter lives inside the mutable lambda, so it reaches 3 only if the same object is called
  // in each frame; a fresh copy per frame would push 1 three times.
  runtime.AddHook(FramePhase::Update, "counter", [&counts, calls = 0]() mutable { counts.push_back(++calls); });
  HookToken later = 0;
  int laterRan = 0;
  // The token is captured by reference because it is assigned only on the line that registers the
  // later hook. Order -1 makes the removal happen in the very frame in which that hook would first
  // have run.
  runtime.AddHook(FramePhase::Update, "remover", [&] { runtime.RemoveHook(later); }, -1);
  later = runtime.AddHook(FramePhase::Update, "later", [&] { ++laterRan; });
  runtime.StepFrames(3);
  EXPECT_THAT(counts, ElementsAre(1, 2, 3)) << "the registered function object runs, not a copy";
  EXPECT_EQ(laterRan, 0);
}

TEST_F(FrameTest, MainThreadQueueIsDrainedOncePerFrame) {
  MainThreadQueue queue;
  // The runtime drains whichever queue is the default, so the local one has to be installed before
  // the frame is stepped.
  ScopedDefault<MainThreadQueue> installed(queue);
  int ran = 0;
  std::thread worker([&] { queue.Post([&] { ++ran; }); });
  // Once joined, the post is certain to be waiting, and ran can be read without a race.
  worker.join();
  EXPECT_EQ(ran, 0);
  runtime.Step();
  EXPECT_EQ(ran, 1);
}

TEST_F(FrameTest, StepInsideAFrameIsRefused) {
  int frames = 0;
  runtime.AddHook(FramePhase::Update, "nested", [&] {
    ++frames;
    // The inner call returns without starting a frame; otherwise this hook would call itself
    // without end.
    runtime.Step();
  });
  runtime.Step();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_TRUE(log.Contains("called from inside a frame", LogLevel::Error));
}

TEST_F(FrameTest, RunStopsWhenQuitIsRequested) {
  runtime.AddHook(FramePhase::Cleanup, "stop", [&] {
    // The count already includes the current frame during Cleanup, so the request is made in the
    // third frame and Run returns 3.
    if (Time::frameCount() == 3) runtime.RequestQuit();
  });
  EXPECT_EQ(runtime.Run(), 3);
  // The quit request stays in force, so a later Run returns without a single frame.
  EXPECT_EQ(runtime.Run(10), 0);
}

TEST_F(FrameTest, EachRuntimeStartsFresh) {
  std::uint64_t outer = runtime.id();
  Object::Create("outer");
  runtime.Step();
  {
    // Constructing a runtime makes it current, and destroying it brings the outer one back. The
    // static calls on Time and Object follow the current runtime, which is why the outer object
    // cannot be found in here.
    Runtime inner;
    EXPECT_EQ(Runtime::Current(), &inner);
    EXPECT_NE(inner.id(), outer);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Object::Find("outer"), nullptr);
  }
  EXPECT_EQ(Runtime::Current(), &runtime);
  EXPECT_NE(Object::Find("outer"), nullptr);
}

}  // namespace
}  // namespace engine::core_test
