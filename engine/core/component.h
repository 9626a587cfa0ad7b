// The base of every behaviour attached to an object.
//
// Callbacks, in the order they come (see engine/README.md for the frame they come in):
//   OnWake       once: when added to an object active in the hierarchy, else at the object's
//                first activation (a template's components wake when it is first activated,
//                after the builder has set their fields)
//   OnEnable     every time the component becomes active and enabled in the hierarchy
//   OnStart      once, in the update phase of a later frame, before its first OnUpdate
//   OnUpdate     every frame while active and enabled
//   OnLateUpdate every frame while active and enabled, after all updates and routines
//   OnDisable    every time it stops being active and enabled in the hierarchy
//   OnDestroy    once, when it or its object is destroyed (only if it woke)
//   OnAppQuit, OnAppFocus(bool), OnAppPause(bool): app notifications, to every woken component
// Exceptions thrown by a callback are logged and contained; the frame goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Runtime;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppQuit() {}
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppPause(bool /*paused*/) {}

  // The object this component is attached to.
  Object& object() const { return *object_; }
  Transform& transform() const;

  // A disabled component gets no updates and no enable callbacks; its object is unaffected.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // The class name without namespace, e.g. "SceneManager".
  std::string ClassName() const;
  // Derived-class test (T or a subclass of T) and exact-class test.
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }

  // Look-ups on this component's object (see Object).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetOrAddComponent() const;

  // Routines (see routine.h). Starting on an inactive object logs an error and returns an
  // empty handle without running anything.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Calls `fn` after `delay` seconds of game time (in the routine phase; at the earliest in
  // the next frame), unless cancelled or this component is destroyed first. `name` is the key
  // for cancelling, like the method name in call-by-name code.
  void CallLater(std::string name, double delay, std::function<void()> fn);
  // Cancels the pending calls with this name; returns how many there were.
  int CancelCall(const std::string& name);
  void CancelAllCalls();
  bool IsCallPending(const std::string& name) const;

  // True once destroyed (the handle then reads empty) or, for `IsDestroyPending`, once a
  // deferred destroy was asked.
  bool IsDestroyed() const { return !token_->alive; }
  bool IsDestroyPending() const { return destroyPending_; }

  std::shared_ptr<const LifeToken> lifeToken() const { return token_; }
  Handle<Component> handle() { return Handle<Component>(this, token_); }
  template <class T>
  Handle<T> HandleAs() {
    return Handle<T>(dynamic_cast<T*>(this), token_);
  }

 private:
  friend class Object;
  friend class Runtime;
  friend struct RuntimeState;
  friend class TemplateBuilder;

  Object* object_ = nullptr;
  std::shared_ptr<LifeToken> token_;
  std::uint64_t order_ = 0;       // creation sequence: the update order
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;             // OnEnable delivered and OnDisable not yet
  bool inUpdateList_ = false;
  bool destroyPending_ = false;
  int routineCount_ = 0;
  int callCount_ = 0;
};

}  // namespace engine
