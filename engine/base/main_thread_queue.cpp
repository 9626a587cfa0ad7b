#include "engine/base/main_thread_queue.h"

#include <atomic>
#include <exception>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

std::atomic<MainThreadQueue*> replacement{nullptr};

}  // namespace

void MainThreadQueue::Post(Callback callback) {
  if (!callback) return;
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(callback));
}

int MainThreadQueue::Drain() {
  // Taking the whole batch out first keeps the lock free while the callbacks run, so workers
  // are never blocked behind a slow callback and a callback may post without deadlocking.
  std::deque<Callback> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  int ran = 0;
  for (Callback& callback : batch) {
    ++ran;
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Errorf("main thread queue: a callback threw: {}", e.what());
    } catch (...) {
      Log::Error("main thread queue: a callback threw an unknown exception");
    }
  }
  return ran;
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void MainThreadQueue::Clear() {
  std::deque<Callback> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(items_);
  }
  // The callbacks are destroyed outside the lock: their captures may post again.
}

MainThreadQueue& MainThreadQueue::Default() {
  static MainThreadQueue builtIn;
  MainThreadQueue* queue = replacement.load(std::memory_order_acquire);
  return queue != nullptr ? *queue : builtIn;
}

MainThreadQueue* MainThreadQueue::SetDefault(MainThreadQueue* queue) {
  return replacement.exchange(queue, std::memory_order_acq_rel);
}

}  // namespace engine
