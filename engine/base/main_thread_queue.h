// The one door from other threads into the main thread.
//
// Any thread may post a callback; the frame driver drains the queue once per frame on the main
// thread. A drain runs exactly the callbacks that were queued when it started, oldest first, so a
// callback that posts more work (or a thread that posts while the drain runs) is served in the
// next frame and a drain can never spin forever. Callbacks from all threads keep the order in
// which they were posted, since one lock orders every post.
//
// A callback that throws is logged as an error and the drain goes on with the next one: one
// failing completion must not hold back the others queued behind it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  using Callback = std::function<void()>;

  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  // Any thread. An empty callback is ignored.
  void Post(Callback callback);

  // Main thread, once per frame. Runs what was queued before the call; returns how many ran.
  int Drain();

  // Any thread: callbacks waiting for the next drain.
  std::size_t Pending() const;

  // Drops every waiting callback without running it (tests, shutdown).
  void Clear();

  // The process-wide queue: the one that SetDefault installed, else a built-in instance.
  static MainThreadQueue& Default();
  // Installs `queue` as the default (nullptr restores the built-in one); returns the previous
  // replacement, or nullptr when the built-in one was in use. See ScopedDefault.
  static MainThreadQueue* SetDefault(MainThreadQueue* queue);

 private:
  mutable std::mutex mutex_;
  std::deque<Callback> items_;
};

}  // namespace engine
