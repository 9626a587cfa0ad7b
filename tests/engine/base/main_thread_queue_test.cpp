/*
 * Posts callbacks to a MainThreadQueue from worker threads and from the test thread, then runs
 * them by calling Drain on the test thread. Each callback leaves a trace in a local vector or
 * counter, which is compared with the count returned by Drain and with what Pending still reports.
 * Ordering, callbacks posted during a drain, callbacks that throw, clearing, and replacing the
 * process-wide default are covered in turn. The queue holds callbacks that refer to locals, so
 * those locals have to outlive the drain that runs them.
 */
#include "engine/base/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/scoped_default.h"

namespace engine {
namespace {

TEST(MainThreadQueue, KeepsEachThreadsOrderWhileTheMainThreadDrains) {
  MainThreadQueue queue;
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
  std::atomic<int> started{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      started.fetch_add(1);
      // The inner lambda copies t and i because it runs later, when the loop has moved on. It runs
      // inside Drain on the test thread, so the vectors need no lock.
      for (int i = 0; i < kPerThread; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
    });
  }
  // Drain while the producers are still posting, as the frame driver would.
  int ran = 0;
  while (ran < kThreads * kPerThread) ran += queue.Drain();
  // The drain loop ends after 8000 callbacks, so every Post has been made by now, but a
  // std::thread must still be joined before it is destroyed or the program terminates.
  for (std::thread& p : producers) p.join();

  EXPECT_EQ(ran, kThreads * kPerThread);
  EXPECT_EQ(queue.Pending(), 0u);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(MainThreadQueue, PostsOrderedAcrossThreadsRunInThatOrder) {
  MainThreadQueue queue;
  std::vector<std::string> order;
  queue.Post([&] { order.push_back("main 1"); });
  // Joining at once places the worker's Post strictly between the two main-thread posts; without
  // it the expected order would be a race.
  std::thread([&] { queue.Post([&] { order.push_back("worker"); }); }).join();
  queue.Post([&] { order.push_back("main 2"); });
  queue.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"main 1", "worker", "main 2"}));
}

TEST(MainThreadQueue, RunsInPostingOrderAndDefersWhatIsPostedDuringADrain) {
  MainThreadQueue queue;
  std::vector<std::string> order;
  queue.Post([&] {
    order.push_back("a");
    queue.Post([&] {
      order.push_back("a-child");
      queue.Post([&] { order.push_back("a-grandchild"); });
    });
  });
  queue.Post([&] { order.push_back("b"); });

  // A drain runs what was waiting when it began: a and b make 2, and a-child, posted by a, is left
  // as the 1 pending. Each later drain reaches one generation further, until the last finds
  // nothing.
  EXPECT_EQ(queue.Drain(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(queue.Pending(), 1u);
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(order.back(), "a-child");
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(order.back(), "a-grandchild");
  EXPECT_EQ(queue.Drain(), 0);
}

TEST(MainThreadQueue, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  struct Case {
    const char* name;
    std::function<void()> thrower;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"std exception", [] { throw std::runtime_error("boom"); }, "boom"},
      {"logic error", [] { throw std::out_of_range("index 9"); }, "index 9"},
      {"not an exception", [] { throw 42; }, "unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture and queue are new in each round, so the two errors counted below belong to this
    // case alone.
    LogCapture capture;
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post(c.thrower);
    queue.Post([&] { ran.push_back(3); });
    queue.Post(c.thrower);
    queue.Post([&] { ran.push_back(5); });

    // Callbacks that throw count as run: three that record plus two throwers give 5, with one
    // error logged per thrower.
    EXPECT_EQ(queue.Drain(), 5);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(c.logged, LogLevel::Error));
    EXPECT_EQ(queue.Pending(), 0u);
  }
}

TEST(MainThreadQueue, ClearDropsWaitingCallbacksAndEmptyOnesAreIgnored) {
  MainThreadQueue queue;
  int ran = 0;
  queue.Post(nullptr);
  queue.Post([&] { ++ran; });
  // Two posts leave one entry, because the null callback was never queued.
  EXPECT_EQ(queue.Pending(), 1u);
  queue.Clear();
  EXPECT_EQ(queue.Drain(), 0);
  EXPECT_EQ(ran, 0);
}

TEST(MainThreadQueue, TheDefaultCanBeReplacedForAScope) {
  MainThreadQueue& builtIn = MainThreadQueue::Default();
  MainThreadQueue mine;
  {
    ScopedDefault<MainThreadQueue> guard(mine);
    EXPECT_EQ(&MainThreadQueue::Default(), &mine);
    MainThreadQueue::Default().Post([] {});
    EXPECT_EQ(mine.Pending(), 1u);
  }
  EXPECT_EQ(&MainThreadQueue::Default(), &builtIn);
  // The callback posted through the default stayed in this queue after the guard ended, so it is
  // drained here directly.
  EXPECT_EQ(mine.Drain(), 1);
}

}  // namespace
}  // namespace engine
