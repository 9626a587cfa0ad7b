/*
 * Runs submitted jobs on a fixed set of threads that take them from one shared queue, oldest
 * first. Shutdown refuses new jobs, lets the workers finish those already queued and then joins
 * them.
 */
#include "engine/base/worker_pool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads, MainThreadQueue* queue) : queue_(queue) {
  // hardware_concurrency may return 0, so the max keeps at least one thread.
  if (threads < 1) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  threads_.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() { Shutdown(); }

bool WorkerPool::Submit(Job job) {
  if (!job) return false;
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      jobs_.push_back(std::move(job));
      wake_.notify_one();
      return true;
    }
  }
  Log::Error("worker pool: a job was submitted after shutdown and is dropped");
  return false;
}

void WorkerPool::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker about to wait cannot miss the wake-up and leave the join
    // below waiting forever.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void WorkerPool::Loop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // An exception that leaves a thread's function would end the whole process.
    try {
      job();
    } catch (...) {
      Report(std::current_exception());
    }
  }
}

void WorkerPool::Report(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Errorf("worker pool: a job threw: {}", e.what());
  } catch (...) {
    Log::Error("worker pool: a job threw an unknown exception");
  }
}

}  // namespace engine
