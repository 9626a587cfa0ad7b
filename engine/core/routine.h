// Routines: C++20 coroutines resumed across frames, owned by a component.
//
//   engine::Routine Blink(Image* image) {
//     for (;;) {
//       image->enabled = !image->enabled;
//       co_await engine::WaitSeconds(0.5f);
//     }
//   }
//   ...
//   RoutineHandle h = component->StartRoutine(Blink(image));
//
// A routine does nothing until it is started; its first step runs inside StartRoutine, up to
// its first co_await. Waits:
//   co_await NextFrame();            resumed in the next frame's routine phase
//   co_await EndOfFrame();           resumed after drawing, in this frame's end-of-frame phase
//   co_await WaitSeconds(s);         s seconds of game time (stands still at time scale 0)
//   co_await WaitRealSeconds(s);     s seconds of real time
//   co_await WaitUntil(condition);   checked once per frame in the routine phase
//   co_await WaitFor(operation);     an AsyncOperation (scene load, template or resource load)
//   co_await WaitFor(routineHandle); another running routine
//   co_await OtherRoutine();         starts it on the same component and waits for its end
// The frame, delay and condition waits resume at the earliest in the next frame's routine
// phase. A wait for an operation or another routine ends in the frame in which that ended: right
// after the operations advance at the end of the frame, or in the routine pass in which the
// other routine ended. A routine is resumed at most once a frame, but for an EndOfFrame wait.
// A routine stops when it returns, when its handle or its component stops it, when its
// component's object becomes inactive in the hierarchy and when its component is destroyed.
// An exception thrown by a step is logged and ends that routine only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/async_operation.h"

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition, Operation, Routine };
  Kind kind = Kind::None;
  double seconds = 0;  // for the timed waits, turned into a deadline when the wait begins
  std::function<bool()> condition;
  std::shared_ptr<AsyncOperation> operation;
  std::weak_ptr<RoutineState> routine;
};

// The coroutine type of a routine. Move-only; a Routine that is never started is simply
// destroyed with its frame.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    RoutineState* state = nullptr;  // set when started

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using CoHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  CoHandle Release() {
    CoHandle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a Routine starts it on the awaiting routine's component and waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(CoHandle awaiting);
  void await_resume() const noexcept {}

 private:
  explicit Routine(CoHandle h) : handle_(h) {}
  CoHandle handle_ = nullptr;
};

// Refers to a started routine; empty once it has ended. Cheap to copy.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  // True while the routine has not returned and was not stopped.
  bool IsRunning() const;
  // Stops the routine; it is never resumed again. Harmless when it has already ended.
  void Stop();
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineState>& State() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Awaitable carrying one wait.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// One wait of `kind`, every other field empty.
inline RoutineWait MakeWait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  return w;
}

inline WaitAwaiter NextFrame() { return {MakeWait(RoutineWait::Kind::NextFrame)}; }
inline WaitAwaiter EndOfFrame() { return {MakeWait(RoutineWait::Kind::EndOfFrame)}; }
inline WaitAwaiter WaitSeconds(double seconds) {
  RoutineWait w = MakeWait(RoutineWait::Kind::GameSeconds);
  w.seconds = seconds;
  return {std::move(w)};
}
inline WaitAwaiter WaitRealSeconds(double seconds) {
  RoutineWait w = MakeWait(RoutineWait::Kind::RealSeconds);
  w.seconds = seconds;
  return {std::move(w)};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  RoutineWait w = MakeWait(RoutineWait::Kind::Condition);
  w.condition = std::move(condition);
  return {std::move(w)};
}
inline WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
  RoutineWait w = MakeWait(RoutineWait::Kind::Operation);
  w.operation = std::move(operation);
  return {std::move(w)};
}
inline WaitAwaiter WaitFor(const RoutineHandle& routine) {
  RoutineWait w = MakeWait(RoutineWait::Kind::Routine);
  w.routine = routine.State();
  return {std::move(w)};
}

}  // namespace engine
