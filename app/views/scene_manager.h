// The scene flow: the only way the app changes scenes. A game scene is loaded behind the
// scene-loading view with its activation held back; the home scene comes back on its own; the
// UI hears when a scene has loaded; and the time spent in a game scene goes to analytics.
//
//   SceneManager::LoadSceneAsync("PlumberScene", true, [] { ... });   // behind the loading view
//   SceneManager::DelayLoadToHome(0, true, {});                          // home, then its view
//
// Scene names: "GameLauncher", "Loading" and "Home"; every other name is a game scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/base/component_singleton.h"
#include "app/core/game_type.h"
#include "app/base/ui_event_center.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/signal.h"

class SceneManager : public BaseComponentSingleton<SceneManager> {
 public:
  using Callback = std::function<void()>;

  // The active scene's name after the first change; empty before.
  static inline std::string activeSceneName;
  // Real seconds since start-up when the current game scene became active.
  static inline float enterTime = 0;

  static bool IsGame(std::string_view sceneName);
  static bool IsGame() { return IsGame(activeSceneName); }
  static bool IsHome(std::string_view sceneName);
  static bool IsHome() { return IsHome(activeSceneName); }
  static bool IsLauncher(std::string_view sceneName);
  static bool IsLoading(std::string_view sceneName);

  // Subscribes to the engine's scene notifications and to UI_OnLoad_GameScene. Runs when the
  // manager wakes; calling it again does nothing.
  void Initialize() override;
  void OnDestroy() override;

  // Loads the scene at once, then calls `callback`. No loading view.
  static void LoadScene(const std::string& sceneName, Callback callback = {});
  // Loads behind the scene-loading view and calls `callback` after it has closed.
  // `showLoading` is accepted and has no effect: the loading view is always shown. A scene
  // that does not exist is logged and nothing happens.
  static void LoadSceneAsync(const std::string& sceneName, bool showLoading, Callback callback = {});
  // After `time` seconds of game time (at least until the next frame), loads "Home" without
  // the loading view, pushes the home view's context when `showHomeView`, then calls `callback`.
  static void DelayLoadToHome(float time, bool showHomeView, Callback callback = {});

  // Seams filled by the layers above the app foundation at start-up: the level manager's
  // current game type (UNKNOW until set) and the context that opens the home view.
  static inline std::function<GameType()> currentGameType;
  static inline std::function<std::shared_ptr<BaseContext>()> homeViewContextFactory;

  // The engine notifications.
  void OnSceneLoaded(const std::string& sceneName);
  void OnActiveSceneChanged(const std::string& previous, const std::string& next);
  void OnSceneUnloaded(const std::string& sceneName);
  void OnEnterGameScene(const std::string& sceneName, GameType gameType);
  void OnExitGameScene();
  void OnGameSceneLoadedEvent(UIEvent& uiEvent);
  // Keeps only the first event system active.
  static void DisableExtraEventSystems();

 private:
  static GameType CurrentGameType();
  engine::Routine LoadSceneAsyncRoutine(std::string sceneName, Callback callback);
  engine::Routine DelayLoadToHomeRoutine(float time, bool showHomeView, Callback callback);

  bool subscribed_ = false;
  engine::SignalToken loadedToken_ = 0;
  engine::SignalToken changedToken_ = 0;
  engine::SignalToken unloadedToken_ = 0;
};

// The loading view shown over everything while a scene loads.
class SceneLoadingView : public BaseView {
 public:
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
};

class SceneLoadingViewContext : public BaseContext {
 public:
  SceneLoadingViewContext();
};

// A full-screen waiting view.
class LoadingView : public BaseView {
 public:
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
};

class LoadingViewContext : public BaseContext {
 public:
  LoadingViewContext();
};

// A button that switches to a named scene at once, through the engine (no loading view).
class BtnGoToScene : public engine::Component {
 public:
  std::string sceneName;
  void OnStart() override;
  void OnButtonClicked();
};
