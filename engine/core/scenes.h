// Scenes: named builders of object trees, loaded one at a time (single mode).
//
// A scene is registered by name with a function that creates its objects (Object::Create
// called while the builder runs puts roots into the scene being built). Loading replaces the
// loaded scene; objects marked persistent survive. The order of one switch is fixed:
//   1. the old scene's objects are destroyed (disable, destroy callbacks);
//   2. sceneUnloaded(old) runs while ActiveSceneName() is still the old name;
//   3. the new scene is built and its objects wake and enable;
//   4. activeSceneChanged(old, new);
//   5. sceneLoaded(new);
//   6. the new objects' OnStart comes in the update phase of the next frame.
// Load() does all of it at once, inside the call; one asked for during a switch (from a builder
// or a notification) runs as soon as that switch is complete. LoadAsync() returns an operation that
// activates the scene in an end-of-frame phase: that of the call's frame, or with activation
// held, that of the frame in which activation is allowed. While held its progress stays at
// 0.85, never reaching 0.9.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  std::vector<Object*> RootObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Object;
  friend class Runtime;
  friend struct RuntimeState;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  bool building_ = false;  // while its builder runs nothing in it is active
  // Roots its builder moved to the persistent set: they wake with the scene when it is built.
  std::vector<Handle<Object>> persistedWhileBuilding_;
};

class SceneLoadOperation : public AsyncOperation {
 public:
  // The progress held back while activation is not allowed.
  static constexpr float kHeldProgress = 0.85f;

  explicit SceneLoadOperation(std::string sceneName);
  const std::string& sceneName() const { return sceneName_; }
  bool allowActivation() const { return allowActivation_; }
  // Allowing activation lets the load complete in this frame's end-of-frame phase.
  void SetAllowActivation(bool allow);
  void Advance() override;

 private:
  std::string sceneName_;
  bool allowActivation_ = true;
  int allowedFrame_ = 0;
};

using SceneBuilder = std::function<void()>;

class Scenes {
 public:
  // Registering a name again replaces its builder. An empty builder makes an empty scene.
  static void Register(std::string name, SceneBuilder builder);
  static bool Exists(std::string_view name);

  // False (with a logged error, nothing changed) for a name that was not registered.
  static bool Load(std::string_view name);
  // nullptr (with a logged error) for a name that was not registered.
  static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name,
                                                       bool allowActivation = true);

  // Empty until the first scene is loaded.
  static std::string ActiveSceneName();
  static Scene* ActiveScene();
  // The loaded scenes (one in single mode), not counting the persistent set.
  static std::vector<Scene*> LoadedScenes();
  // The holder of the persistent objects.
  static Scene* PersistentScene();

  static Signal<const std::string&>& sceneUnloaded();
  static Signal<const std::string&, const std::string&>& activeSceneChanged();
  static Signal<const std::string&>& sceneLoaded();
};

}  // namespace engine
