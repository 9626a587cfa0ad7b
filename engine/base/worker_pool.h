// A fixed set of worker threads for work that must not stall a frame (decoding level packs,
// reading files, network requests).
//
// Jobs run in the order they were submitted, spread over the threads. A job's result is handed
// back to the main thread through a MainThreadQueue, so the callback that touches game state
// always runs inside a frame's drain. A job that throws is logged; its main-thread callback is
// then not called.
//
// Shutdown (also run by the destructor) refuses new jobs, lets the threads finish every job
// already submitted and joins them. Callbacks those jobs post still wait in the queue for the
// next drain.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"

namespace engine {

class WorkerPool {
 public:
  using Job = std::function<void()>;

  // `threads` < 1 picks the machine's hardware concurrency (at least one thread). Results go to
  // `queue`, or to MainThreadQueue::Default() as it is when each result is ready.
  explicit WorkerPool(int threads = 0, MainThreadQueue* queue = nullptr);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Any thread. Returns false (and logs) after Shutdown; the job is then dropped.
  bool Submit(Job job);

  // Runs `job` on a worker, then `onMainThread` with its result (nothing for a void job) on the
  // main thread at the next drain.
  template <class Work, class Then>
  bool RunThen(Work job, Then onMainThread);

  // Finishes the submitted jobs and joins the threads. Safe to call twice; must not be called
  // from one of the pool's own jobs.
  void Shutdown();

  int ThreadCount() const { return static_cast<int>(threads_.size()); }

 private:
  void Loop();
  MainThreadQueue& Queue() const { return queue_ != nullptr ? *queue_ : MainThreadQueue::Default(); }
  static void Report(std::exception_ptr error);

  MainThreadQueue* queue_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

template <class Work, class Then>
bool WorkerPool::RunThen(Work job, Then onMainThread) {
  using Result = std::invoke_result_t<Work&>;
  return Submit([this, job = std::move(job), then = std::move(onMainThread)]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        job();
        Queue().Post(std::move(then));
      } else {
        // std::function needs a copyable callable, so the result travels in a shared_ptr.
        auto result = std::make_shared<Result>(job());
        Queue().Post([then = std::move(then), result]() mutable { then(std::move(*result)); });
      }
    } catch (...) {
      Report(std::current_exception());
    }
  });
}

}  // namespace engine
