// MainThreadDispatcher: hands completions that arrive on other threads (settings loads, the
// SDK's advertisement callbacks) to the main thread, where they run in the next frame before
// they touch game state.
//
//   MainThreadDispatcher::EnqueueAction([result] { ApplySettings(result); });   // any thread
//
// The queue exists from the first use of the class, before any dispatcher object, so work can
// be queued early; it runs once the launcher has created the dispatcher, which drains the
// queue once per frame in its update. Callbacks run strictly in the order queued, across all
// threads. A callback queued by a running callback runs in the next frame's drain, so a drain
// always ends. A callback that throws is logged and the ones behind it still run.
#pragma once

#include <functional>

#include "app/base/component_singleton.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/routine.h"

class MainThreadDispatcher : public BaseComponentSingleton<MainThreadDispatcher> {
 public:
  // Any thread.
  static void EnqueueAction(std::function<void()> action);

  // Any thread. Runs `action` in a routine on the dispatcher's object: the call happens in the
  // drain, and the routine ends one frame later.
  void Enqueue(std::function<void()> action);
  // Any thread. Starts `routine` on the dispatcher's object during the drain; its later steps
  // follow frame by frame and stop if the dispatcher object is destroyed.
  void Enqueue(engine::Routine routine);

  void OnUpdate() override;

  // Callbacks waiting for the next drain (tests).
  static std::size_t Pending();

 private:
  static engine::MainThreadQueue& Queue();
};
