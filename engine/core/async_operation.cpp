/*
 * Runs completion callbacks through Guarded, so one that throws does not stop the rest, and hands
 * new operations to the runtime's list. With no runtime, or one that is tearing down,
 * TrackOperation advances the operation on the spot.
 */
#include "engine/core/async_operation.h"

#include "engine/core/guard.h"
#include "engine/core/runtime_state.h"

namespace engine {

void AsyncOperation::OnCompleted(Callback callback) {
  if (!callback) return;
  if (done_) {
    Guarded(name_ + " completion", [&] { callback(*this); });
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  // Moved out first because a callback may call OnCompleted; done_ is already set, so that one
  // runs at once and the list being walked does not grow.
  std::vector<Callback> callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (Callback& cb : callbacks) Guarded(name_ + " completion", [&] { cb(*this); });
}

void DeferredOperation::Advance() {
  if (work_) Guarded(name(), work_);
  Complete();
}

std::shared_ptr<AsyncOperation> TrackOperation(std::shared_ptr<AsyncOperation> op) {
  if (!op) return op;
  if (RuntimeState* rt = CurrentState(); rt && !rt->tearingDown) {
    rt->operations.push_back({op, rt->frameCount});
  } else {
    Guarded(op->name(), [&] { op->Advance(); });
  }
  return op;
}

}  // namespace engine
