/*
 * Hands jobs to a WorkerPool and collects their results through a MainThreadQueue drained on the
 * test thread. RunThen pairs a job, run on a worker, with a callback that reaches the test only
 * when the queue is drained; Submit runs a job with no callback. Tests therefore either drain
 * repeatedly until the results are in, or shut the pool down first and drain once.
 */
#include "engine/base/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// Drains until `done` holds; the pool's results only ever arrive through the queue.
template <class Done>
void DrainUntil(MainThreadQueue& queue, Done done) {
  // The deadline turns a lost result into a failed expectation instead of a hang. Running out of
  // time is not reported here, so callers must check their results afterwards.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    queue.Drain();
    std::this_thread::yield();
  }
}

TEST(WorkerPool, ResultsComeBackOnTheDrainingThread) {
  MainThreadQueue queue;
  // Declared after the queue, so the pool is destroyed first, while the queue it was given still
  // exists.
  WorkerPool pool(3, &queue);
  EXPECT_EQ(pool.ThreadCount(), 3);
  const std::thread::id mainThread = std::this_thread::get_id();

  constexpr int kJobs = 50;
  std::vector<int> results;  // main thread only
  std::atomic<int> ranOnMain{0};
  std::atomic<int> jobsOnWorkers{0};
  for (int i = 0; i < kJobs; ++i) {
    pool.RunThen(
        [i, mainThread, &jobsOnWorkers] {
          if (std::this_thread::get_id() != mainThread) jobsOnWorkers.fetch_add(1);
          return i * i;
        },
        [&, mainThread](int square) {
          if (std::this_thread::get_id() == mainThread) ranOnMain.fetch_add(1);
          results.push_back(square);
        });
  }
  bool voidDone = false;
  // A job that returns nothing is paired with a callback that takes no argument.
  pool.RunThen([] {}, [&] { voidDone = true; });

  DrainUntil(queue, [&] { return results.size() == kJobs && voidDone; });
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kJobs));
  EXPECT_TRUE(voidDone);
  EXPECT_EQ(ranOnMain.load(), kJobs);
  EXPECT_EQ(jobsOnWorkers.load(), kJobs);
  // Three workers can finish in any order, so the squares are sorted before being compared by
  // index.
  std::sort(results.begin(), results.end());
  for (int i = 0; i < kJobs; ++i) EXPECT_EQ(results[i], i * i);
}

TEST(WorkerPool, AThrowingJobIsLoggedAndSkipsItsCallbackOnly) {
  LogCapture capture;
  MainThreadQueue queue;
  WorkerPool pool(2, &queue);
  bool failedCallbackRan = false;
  std::string good;
  pool.RunThen([]() -> std::string { throw std::runtime_error("pack unreadable"); },
               [&](std::string) { failedCallbackRan = true; });
  pool.Submit([] { throw 7; });
  pool.RunThen([] { return std::string("decoded"); }, [&](std::string text) { good = text; });
  // Shutdown waits for the submitted jobs, so their callbacks are already queued and a single
  // drain is enough.
  pool.Shutdown();
  queue.Drain();

  EXPECT_FALSE(failedCallbackRan);
  EXPECT_EQ(good, "decoded");
  EXPECT_TRUE(capture.Contains("pack unreadable", LogLevel::Error));
  EXPECT_TRUE(capture.Contains("unknown exception", LogLevel::Error));
}

TEST(WorkerPool, ShutdownFinishesSubmittedJobsAndRefusesNewOnes) {
  LogCapture capture;
  MainThreadQueue queue;
  std::atomic<int> done{0};
  {
    WorkerPool pool(2, &queue);
    for (int i = 0; i < 20; ++i) {
      pool.Submit([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done.fetch_add(1);
      });
    }
    pool.Shutdown();
    EXPECT_EQ(done.load(), 20);
    // Had the refused job run, the counter would read 120 instead of 20 at the end.
    EXPECT_FALSE(pool.Submit([&done] { done.fetch_add(100); }));
    EXPECT_TRUE(capture.Contains("after shutdown", LogLevel::Error));
    pool.Shutdown();  // a second shutdown, then the destructor's, are harmless
  }
  EXPECT_EQ(done.load(), 20);
}

}  // namespace
}  // namespace engine
