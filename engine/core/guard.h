// The one boundary at which exceptions thrown by callbacks are contained.
//
// Every place that calls code it does not own (component callbacks, routine steps, delayed
// calls, frame hooks, notifications, and in other modules tweens, events and timers) runs it
// through `Guarded`: an exception is logged through engine::Log with the place it came from,
// and the caller carries on with the rest of the frame.
#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs the exception held by `error` as thrown from `where`.
void LogCallbackException(std::string_view where, std::exception_ptr error);

// Runs `fn()`; returns false (after logging) when it threw.
template <class Fn>
bool Guarded(std::string_view where, Fn&& fn) {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (...) {
    LogCallbackException(where, std::current_exception());
    return false;
  }
}

}  // namespace engine
