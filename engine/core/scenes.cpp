#include "engine/core/scenes.h"

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime_state.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> out;
  for (const auto& r : roots_) {
    if (!r->IsDestroyPending()) out.push_back(r.get());
  }
  return out;
}

// --- asynchronous load ---

SceneLoadOperation::SceneLoadOperation(std::string sceneName)
    : AsyncOperation("scene load " + sceneName), sceneName_(std::move(sceneName)),
      allowedFrame_(Time::frameCount()) {}

void SceneLoadOperation::SetAllowActivation(bool allow) {
  if (allow && !allowActivation_) allowedFrame_ = Time::frameCount();
  allowActivation_ = allow;
}

void SceneLoadOperation::Advance() {
  if (isDone()) return;
  if (allowActivation_ && Time::frameCount() >= allowedFrame_) {
    if (RuntimeState* rt = RequireRuntime("scene load")) rt->LoadSceneNow(sceneName_);
    Complete();
    return;
  }
  // Loading is instant here; what is left is the activation, which a held load waits for.
  SetProgress(kHeldProgress);
}

// --- registry and loading ---

void Scenes::Register(std::string name, SceneBuilder builder) {
  RuntimeState* rt = RequireRuntime("Scenes::Register");
  if (!rt) return;
  if (!builder) builder = [] {};
  rt->sceneBuilders[std::move(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name) {
  RuntimeState* rt = CurrentState();
  return rt && rt->sceneBuilders.find(name) != rt->sceneBuilders.end();
}

bool Scenes::Load(std::string_view name) {
  RuntimeState* rt = RequireRuntime("Scenes::Load");
  if (!rt) return false;
  if (!Exists(name)) {
    Log::Errorf("scenes: cannot load '{}': no scene of that name is registered", name);
    return false;
  }
  rt->LoadSceneNow(std::string(name));
  return true;
}

std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(std::string_view name, bool allowActivation) {
  RuntimeState* rt = RequireRuntime("Scenes::LoadAsync");
  if (!rt) return nullptr;
  if (!Exists(name)) {
    Log::Errorf("scenes: cannot load '{}': no scene of that name is registered", name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>(std::string(name));
  op->SetAllowActivation(allowActivation);
  TrackOperation(op);
  return op;
}

void RuntimeState::LoadSceneNow(const std::string& name) {
  auto it = sceneBuilders.find(name);
  if (it == sceneBuilders.end()) {
    Log::Errorf("scenes: cannot load '{}': no scene of that name is registered", name);
    return;
  }
  if (loadingScene) {
    pendingLoads.push_back(name);
    return;
  }
  loadingScene = true;
  SceneBuilder builder = it->second;  // a builder may register scenes
  std::string old = activeScene ? activeScene->name() : std::string();
  bool hadScene = !old.empty();

  // 1. The old scene's objects go, persistent ones stay. Destroy callbacks may make new roots
  // in the old scene; those go too, but a callback that keeps doing it is cut off.
  for (int pass = 0; activeScene && !activeScene->roots_.empty(); ++pass) {
    if (pass == 100) {
      Log::Errorf("scenes: '{}' keeps making objects while it is unloaded; dropping them", old);
      break;
    }
    std::vector<Object*> roots;
    for (auto& r : activeScene->roots_) roots.push_back(r.get());
    for (Object* r : roots) DestroyObjectNow(*r);
  }
  // 2. Told while the active name is still the old one.
  if (hadScene) sceneUnloaded.Emit(old);
  // 3. Build with nothing active, then wake everything in hierarchy order.
  activeScene = std::make_unique<Scene>(name);
  Scene* scene = activeScene.get();
  scene->building_ = true;
  Guarded("scene builder " + name, builder);
  scene->building_ = false;
  std::vector<Object*> roots;
  for (auto& r : scene->roots_) roots.push_back(r.get());
  for (Object* r : roots) {
    if (!r->IsDestroyed()) Refresh(*r);
  }
  // What the builder made persistent wakes now too, after the scene's own roots.
  std::vector<Handle<Object>> persisted = std::move(scene->persistedWhileBuilding_);
  scene->persistedWhileBuilding_.clear();
  for (Handle<Object>& h : persisted) {
    Object* o = h.Get();
    if (!o || o->IsDestroyed()) continue;
    o->heldForScene_ = false;
    Refresh(*o);
  }
  // 4, 5.
  activeSceneChanged.Emit(old, name);
  sceneLoaded.Emit(name);
  loadingScene = false;
  if (!pendingLoads.empty()) {
    std::string next = pendingLoads.front();
    pendingLoads.erase(pendingLoads.begin());
    LoadSceneNow(next);
  }
}

std::string Scenes::ActiveSceneName() {
  RuntimeState* rt = CurrentState();
  return rt && rt->activeScene ? rt->activeScene->name() : std::string();
}

Scene* Scenes::ActiveScene() {
  RuntimeState* rt = CurrentState();
  return rt ? rt->activeScene.get() : nullptr;
}

std::vector<Scene*> Scenes::LoadedScenes() {
  RuntimeState* rt = CurrentState();
  if (!rt || !rt->activeScene || rt->activeScene->name().empty()) return {};
  return {rt->activeScene.get()};
}

Scene* Scenes::PersistentScene() {
  RuntimeState* rt = CurrentState();
  return rt ? rt->persistent.get() : nullptr;
}

namespace {
template <class S>
S& SignalOf(S RuntimeState::*member) {
  static S detached;  // used only when there is no runtime, so that callers need no check
  RuntimeState* rt = RequireRuntime("Scenes notifications");
  return rt ? rt->*member : detached;
}
}  // namespace

Signal<const std::string&>& Scenes::sceneUnloaded() { return SignalOf(&RuntimeState::sceneUnloaded); }
Signal<const std::string&, const std::string&>& Scenes::activeSceneChanged() {
  return SignalOf(&RuntimeState::activeSceneChanged);
}
Signal<const std::string&>& Scenes::sceneLoaded() { return SignalOf(&RuntimeState::sceneLoaded); }

}  // namespace engine
