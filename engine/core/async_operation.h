// An operation that finishes on a later frame: scene loads, template and resource loads.
//
// Callers poll `isDone()` and `progress()`, wait for it in a routine (`co_await WaitFor(op)`)
// or add a completion callback. Operations are shared: the runtime keeps the ones it advances
// until they are done, and callers hold the same shared pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  using Callback = std::function<void(AsyncOperation&)>;

  explicit AsyncOperation(std::string name = "operation") : name_(std::move(name)) {}
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return done_; }
  // 0 to 1; 1 once done.
  float progress() const { return done_ ? 1.0f : progress_; }
  const std::string& name() const { return name_; }

  // Runs `callback` when the operation completes, or at once when it already has. Callbacks
  // run in the order added; one that throws is logged and the rest still run.
  void OnCompleted(Callback callback);

  // Called by the runtime once per frame, in the end-of-frame phase, until the operation is
  // done, starting with the frame in which it was tracked (one tracked by another's Advance
  // waits for the next frame's pass). Subclasses move
  // their progress here; the base does nothing.
  virtual void Advance() {}

 protected:
  void SetProgress(float progress) { progress_ = progress; }
  // Marks the operation done and runs the completion callbacks. A second call does nothing.
  void Complete();

 private:
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  std::vector<Callback> callbacks_;
};

// An operation that runs `work` the first time the runtime advances it (at the end of the
// frame it was tracked in) and is done after that.
class DeferredOperation : public AsyncOperation {
 public:
  DeferredOperation(std::string name, std::function<void()> work)
      : AsyncOperation(std::move(name)), work_(std::move(work)) {}
  void Advance() override;

 private:
  std::function<void()> work_;
};

// Starts advancing `op` in the current runtime (from this frame's end on) and returns it. Without a runtime the operation is advanced and completed at once.
std::shared_ptr<AsyncOperation> TrackOperation(std::shared_ptr<AsyncOperation> op);

template <class Op>
std::shared_ptr<Op> Track(std::shared_ptr<Op> op) {
  TrackOperation(op);
  return op;
}

}  // namespace engine
