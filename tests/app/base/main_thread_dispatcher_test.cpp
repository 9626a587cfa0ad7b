/*
 * Checks that work queued from other threads runs on the main thread, inside a frame.
 * EnqueueAction accepts work even before a dispatcher exists; once there is one, runtime.Step()
 * drains what was queued before that frame. Enqueue on the dispatcher also takes a routine, which
 * then advances frame by frame and ends when the dispatcher's object is destroyed.
 */
#include "app/base/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  // Members are built before this body runs, so the runtime exists when the scene is registered
  // and loaded. testClient_ is declared first and is therefore destroyed last, after the runtime
  // and the log capture.
  MainThreadDispatcherTest() {
    testClient_.emplace();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Load("Home");
  }

  engine::LogCapture log;
  engine::Runtime runtime;
};

TEST_F(MainThreadDispatcherTest, WorkQueuedEarlyRunsInTheFirstFrameAfterTheDispatcherExists) {
  std::vector<std::string> ran;
  MainThreadDispatcher::EnqueueAction([&] { ran.push_back("early"); });
  // With no dispatcher the frames pass and the work stays queued.
  runtime.StepFrames(2);
  EXPECT_TRUE(ran.empty());
  MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
  // Setting up the dispatcher doesn't drain the queue; that waits for the next frame.
  dispatcher->Initialize();
  EXPECT_TRUE(ran.empty());
  runtime.Step();
  EXPECT_EQ(ran, std::vector<std::string>{"early"});
}

TEST_F(MainThreadDispatcherTest, TwoThreadsBeforeAFrameAllRunInThatFrameEachInItsOrder) {
  MainThreadDispatcher::Instance();
  std::vector<int> ran;
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<bool> onMain;
  auto producer = [&](int base) {
    for (int i = 0; i < 200; ++i) {
      // value is copied because i changes as the loop goes on. The vectors need no lock: the
      // actions run in Step(), after both producers have been joined.
      MainThreadDispatcher::EnqueueAction([&, value = base + i] {
        ran.push_back(value);
        onMain.push_back(std::this_thread::get_id() == mainThread);
      });
    }
  };
  std::thread a(producer, 0), b(producer, 1000);
  a.join();
  b.join();
  runtime.Step();
  ASSERT_EQ(ran.size(), 400u);
  std::vector<int> fromA, fromB;
  // How the two threads interleave is open, so the values are split by origin (below 1000 is from
  // a) and only the order within one thread is checked.
  for (int v : ran) (v < 1000 ? fromA : fromB).push_back(v);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(fromA[static_cast<size_t>(i)], i);
    EXPECT_EQ(fromB[static_cast<size_t>(i)], 1000 + i);
  }
  EXPECT_EQ(std::count(onMain.begin(), onMain.end(), true), 400);
}

TEST_F(MainThreadDispatcherTest, AThrowingCallbackLosesNothingBehindIt) {
  MainThreadDispatcher::Instance();
  std::vector<std::string> ran;
  MainThreadDispatcher::EnqueueAction([&] { ran.push_back("first"); });
  // The exception is caught for this action alone and logged; the action isn't put back in the
  // queue, as Pending() ends at 0.
  MainThreadDispatcher::EnqueueAction([] { throw std::runtime_error("settings broke"); });
  MainThreadDispatcher::EnqueueAction([&] { ran.push_back("behind"); });
  runtime.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "behind"}));
  EXPECT_TRUE(log.Contains("settings broke", engine::LogLevel::Error));
  EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedByRunningWorkRunsNextFrame) {
  MainThreadDispatcher::Instance();
  std::vector<int> frames;
  MainThreadDispatcher::EnqueueAction([&] {
    frames.push_back(engine::Time::frameCount());
    // Queued while the queue is being drained, so it waits one frame. Were it run at once, work
    // that requeues itself could keep a frame from ending.
    MainThreadDispatcher::EnqueueAction([&] { frames.push_back(engine::Time::frameCount()); });
  });
  runtime.StepFrames(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

// The vector is passed by pointer and must outlive the routine, which adds one frame number per
// frame.
engine::Routine CountFrames(std::vector<int>* frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames->push_back(engine::Time::frameCount());
    co_await engine::NextFrame();
  }
}

TEST_F(MainThreadDispatcherTest, RoutinesRunOnTheDispatcherAndStopWithIt) {
  MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
  std::vector<int> frames;
  // Five steps are asked for, but the object is destroyed after three frames, so two remain that
  // must not run.
  dispatcher->Enqueue(CountFrames(&frames, 5));
  int calls = 0;
  dispatcher->Enqueue([&] { ++calls; });
  runtime.Step();
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(frames.size(), 1u);
  runtime.StepFrames(2);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2], frames[0] + 2);
  engine::Object::DestroyNow(&dispatcher->object());
  runtime.StepFrames(3);
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(calls, 1);
}

}  // namespace
