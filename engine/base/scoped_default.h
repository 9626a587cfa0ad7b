// Swaps a process-wide default instance for the lifetime of a scope.
//
// The engine's documented singletons (the main-thread queue, the random source, the resources,
// the data folder, the preferences) each have `static T& Default()` and
// `static T* SetDefault(T*)`. Tests install their own instance with this guard so that the
// previous one comes back even when an assertion ends the test early.
#pragma once

namespace engine {

template <class T>
class ScopedDefault {
 public:
  explicit ScopedDefault(T& replacement) : previous_(T::SetDefault(&replacement)) {}
  ~ScopedDefault() { T::SetDefault(previous_); }
  ScopedDefault(const ScopedDefault&) = delete;
  ScopedDefault& operator=(const ScopedDefault&) = delete;

 private:
  T* previous_;
};

}  // namespace engine
