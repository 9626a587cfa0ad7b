/*
 * Passes work from other threads through one shared queue, which OnUpdate empties on the main
 * thread; actions are posted directly or wrapped as a routine.
 */
#include "app/base/main_thread_dispatcher.h"

#include <memory>

namespace {

// Taken by value so that the coroutine frame owns the callback after the caller has returned.
engine::Routine WrapAction(std::function<void()> action) {
  action();
  co_await engine::NextFrame();
}

}  // namespace

engine::MainThreadQueue& MainThreadDispatcher::Queue() {
  static engine::MainThreadQueue queue;
  return queue;
}

void MainThreadDispatcher::EnqueueAction(std::function<void()> action) { Queue().Post(std::move(action)); }

std::size_t MainThreadDispatcher::Pending() { return Queue().Pending(); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Enqueue(WrapAction(std::move(action)));
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
  // The queue holds copyable callbacks; the move-only routine travels in a shared pointer.
  auto held = std::make_shared<engine::Routine>(std::move(routine));
  // If the dispatcher is destroyed before the drain, the handle gives null and the routine is
  // dropped unstarted.
  engine::Handle<MainThreadDispatcher> self(this, lifeToken());
  Queue().Post([self, held] {
    if (MainThreadDispatcher* dispatcher = self.Get()) dispatcher->StartRoutine(std::move(*held));
  });
}

void MainThreadDispatcher::OnUpdate() { Queue().Drain(); }
