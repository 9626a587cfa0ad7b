// Singleton bases of the managers that are engine components, and two small components that
// support them.
//
// ComponentSingleton<T> holds the one instance of a component T (T derives from it): the
// instance getter returns the registered instance while its object lives; otherwise it finds
// an active T in the loaded scenes, or creates an object named after the class ("AudioManager")
// carrying a T. The first instance to wake registers itself and gets a PersistAcrossScenes
// component, so its object survives scene changes from its first frame on; a later copy
// destroys its whole object when it wakes (at the end of that frame). Once the app quits the
// getter returns nullptr and creates nothing; callers on shutdown paths must accept that.
//
// BaseComponentSingleton<T> adds two hooks around the registration: Initialize() before and
// PostInitialize() after. Both run on every copy that wakes, also on a duplicate about to be
// destroyed and also while the app quits.
//
// A subclass that overrides OnWake or OnAppQuit must call the base's.
//
// The registration and the quit flag belong to the runtime they were made in: a new runtime
// (a new test) starts without an instance and not quitting. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"

// Marks its object to persist across scene changes on its first frame.
class PersistAcrossScenes : public engine::Component {
 public:
  void OnStart() override { object().MarkPersistent(); }
};

// Records that the app is quitting, so that a subclass can skip work during shutdown (for
// example unregistering from a manager that is being torn down). A subclass that overrides
// OnAppQuit calls this one.
class ApplicationListener : public engine::Component {
 public:
  void OnAppQuit() override { mIsQuit = true; }

 protected:
  bool mIsQuit = false;
};

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* registered = Registered().Get()) return registered;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) {
      DebugLog::LogError(fmt::format("{}.Instance: there is no runtime", engine::ClassName<T>()));
      return nullptr;
    }
    if (IsQuit()) return nullptr;
    if (T* found = engine::Object::FindFirstComponent<T>()) {
      Registered() = engine::Handle<T>(found, found->lifeToken());
      return found;
    }
    engine::Object* object = engine::Object::Create(engine::ClassName<T>());
    if (object == nullptr) return nullptr;  // the runtime is shutting down (logged there)
    T* created = object->AddComponent<T>();  // wakes at once and registers itself
    if (!Registered().Get()) Registered() = engine::Handle<T>(created, created->lifeToken());
    return Registered().Get();
  }

  static T* GetInstance() { return Instance(); }

  void OnWake() override {
    if (IsQuit()) return;
    if (!Registered().Get()) {
      if (object().template GetComponent<PersistAcrossScenes>() == nullptr) {
        object().template AddComponent<PersistAcrossScenes>();
      }
      T* self = static_cast<T*>(this);
      Registered() = engine::Handle<T>(self, lifeToken());
    } else if (Registered().Get() != static_cast<T*>(this)) {
      engine::Object::Destroy(&object());
    }
  }

  void OnAppQuit() override { QuitRuntime() = CurrentRuntimeId(); }

 protected:
  ComponentSingleton() = default;

  static bool IsQuit() {
    std::optional<std::uint64_t> runtime = CurrentRuntimeId();
    return runtime && QuitRuntime() == runtime;
  }

 private:
  static engine::Handle<T>& Registered() {
    static engine::Handle<T> instance;
    return instance;
  }
  static std::optional<std::uint64_t>& QuitRuntime() {
    static std::optional<std::uint64_t> runtime;
    return runtime;
  }
  static std::optional<std::uint64_t> CurrentRuntimeId() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? std::optional<std::uint64_t>(runtime->id()) : std::nullopt;
  }
};

template <class T>
class BaseComponentSingleton : public ComponentSingleton<T> {
 public:
  void OnWake() override {
    Initialize();
    ComponentSingleton<T>::OnWake();
    PostInitialize();
  }

  virtual void PostInitialize() {}
  virtual void Initialize() {}

  // Logs "[object name]log" as an error, naming `context` (or this component's object).
  void LogError(std::string_view log, const engine::Object* context = nullptr) const {
    const engine::Object& about = context ? *context : this->object();
    DebugLog::LogErrorWithContext(fmt::format("[{}]{}", this->object().name(), log), &about);
  }

 protected:
  BaseComponentSingleton() = default;
};
