// Swaps process-wide state for the lifetime of a scope, so that a test cannot leave it changed
// for the next one, even when an assertion ends the test early.
//
// ScopedDefault: the engine's documented singletons (the main-thread queue, the random source,
// the resources, the data folder, the preferences) each have `static T& Default()` and
// `static T* SetDefault(T*)`; tests install their own instance with this guard.
// ScopedValue: a global or static variable that tests set (a flag, a counter).
// ScopedSetting: a value behind a static getter and setter (the test-client flag).
#pragma once

#include <utility>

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

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value) : variable_(variable), previous_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(previous_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T previous_;
};

template <class T>
class ScopedSetting {
 public:
  using Getter = T (*)();
  using Setter = void (*)(T);

  ScopedSetting(Getter get, Setter set, T value) : set_(set), previous_(get()) { set_(std::move(value)); }
  ~ScopedSetting() { set_(std::move(previous_)); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  Setter set_;
  T previous_;
};

}  // namespace engine
