/*
 * Runs scene changes as routines on the manager component and turns the engine's scene signals
 * into app state. An active-scene change stores the name that the argument-free checks such as
 * IsGame() read, so the later handlers depend on it. A loaded scene is announced as
 * UI_OnLoad_GameScene, which the manager also listens to itself in order to thin out event
 * systems. The asynchronous loads need a live instance, and they open and close the loading view
 * through the context stack.
 */
#include "app/views/scene_manager.h"

#include <fmt/format.h>

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/views/context_manager.h"
#include "engine/core/game_time.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/ui/button.h"

// Defined by exclusion, so a new scene that is not a game has to be added here. The empty name
// counts as no game, which covers the time before the first scene change. "PlumberScene" gives
// true, "Home" gives false.
bool SceneManager::IsGame(std::string_view sceneName) {
  return !sceneName.empty() && sceneName != GameConst::SCENE_HOME &&
         sceneName != GameConst::SCENE_LAUNCHER && sceneName != GameConst::SCENE_LOADING;
}

bool SceneManager::IsHome(std::string_view sceneName) { return sceneName == GameConst::SCENE_HOME; }

bool SceneManager::IsLauncher(std::string_view sceneName) {
  return sceneName == GameConst::SCENE_LAUNCHER;
}

bool SceneManager::IsLoading(std::string_view sceneName) {
  return sceneName == GameConst::SCENE_LOADING;
}

// Calling an empty std::function would throw, so an unset seam reads as UNKNOW, and that value
// makes the enter and unload handlers do nothing.
GameType SceneManager::CurrentGameType() {
  return currentGameType ? currentGameType() : GameType::UNKNOW;
}

void SceneManager::Initialize() {
  // A second subscription would overwrite the tokens, leaving the first set impossible to remove
  // and running each handler twice.
  if (subscribed_) return;
  subscribed_ = true;
  // The lambdas capture `this`, so the tokens are kept for OnDestroy; a handler left behind would
  // be called on a destroyed component.
  loadedToken_ = engine::Scenes::sceneLoaded().Add(
      [this](const std::string& name) { OnSceneLoaded(name); });
  changedToken_ = engine::Scenes::activeSceneChanged().Add(
      [this](const std::string& previous, const std::string& next) {
        OnActiveSceneChanged(previous, next);
      });
  unloadedToken_ = engine::Scenes::sceneUnloaded().Add(
      [this](const std::string& name) { OnSceneUnloaded(name); });
  UIEventCenter::Instance().AddListener(UIEventType::UI_OnLoad_GameScene, this,
                                        &SceneManager::OnGameSceneLoadedEvent);
}

void SceneManager::OnDestroy() {
  if (!subscribed_) return;
  engine::Scenes::sceneLoaded().Remove(loadedToken_);
  engine::Scenes::activeSceneChanged().Remove(changedToken_);
  engine::Scenes::sceneUnloaded().Remove(unloadedToken_);
  UIEventCenter::Instance().RemoveListener(UIEventType::UI_OnLoad_GameScene, this,
                                           &SceneManager::OnGameSceneLoadedEvent);
  subscribed_ = false;
}

void SceneManager::LoadScene(const std::string& sceneName, Callback callback) {
  // A load that fails returns here, so `callback` runs only after a successful one.
  if (!engine::Scenes::Load(sceneName)) return;
  if (callback) callback();
}

void SceneManager::LoadSceneAsync(const std::string& sceneName, bool showLoading, Callback callback) {
  (void)showLoading;
  // Checked before the routine starts, so the loading view does not flash up for a wrong name.
  if (!engine::Scenes::Exists(sceneName)) {
    DebugLog::LogError(fmt::format("SceneManager.LoadSceneAsync: there is no scene '{}'", sceneName));
    return;
  }
  if (SceneManager* self = Instance()) {
    self->StartRoutine(self->LoadSceneAsyncRoutine(sceneName, std::move(callback)));
  }
}

void SceneManager::DelayLoadToHome(float time, bool showHomeView, Callback callback) {
  if (SceneManager* self = Instance()) {
    self->StartRoutine(self->DelayLoadToHomeRoutine(time, showHomeView, std::move(callback)));
  }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine SceneManager::LoadSceneAsyncRoutine(std::string sceneName, Callback callback) {
  ContextManager::Instance().Push(std::make_shared<SceneLoadingViewContext>());
  // `false` holds the activation back until SetAllowActivation below.
  std::shared_ptr<engine::SceneLoadOperation> load = engine::Scenes::LoadAsync(sceneName, false);
  if (!load) {
    // Without an operation there is nothing to wait for, so the loading view is closed again and
    // `callback` is not called.
    ContextManager::Instance().Pop(UIType::SceneLoadingView, true);
    co_return;
  }
  // Waits one frame at most: at progress 0.4 the routine suspends once and then allows activation,
  // at 0.95 it goes straight on.
  if (load->progress() < 0.9f) co_await engine::NextFrame();
  load->SetAllowActivation(true);
  co_await engine::WaitFor(load);
  // Popped before the callback, so a view that the callback pushes lands on the view below and not
  // on top of the loading view.
  ContextManager::Instance().Pop(UIType::SceneLoadingView, true);
  if (callback) callback();
}

engine::Routine SceneManager::DelayLoadToHomeRoutine(float time, bool showHomeView,
                                                     Callback callback) {
  // No delay asks for no frame.
  if (time > 0) co_await engine::WaitSeconds(time);
  std::shared_ptr<engine::SceneLoadOperation> load =
      engine::Scenes::LoadAsync(GameConst::SCENE_HOME, true);
  // When the load cannot start, neither the home view nor the callback follows.
  if (!load) co_return;
  co_await engine::WaitFor(load);
  if (showHomeView) {
    // A missing factory is only logged; the callback still runs, because the scene itself has
    // loaded.
    if (homeViewContextFactory) {
      ContextManager::Instance().Push(homeViewContextFactory());
    } else {
      DebugLog::LogError("SceneManager.DelayLoadToHome: no home view context is registered");
    }
  }
  if (callback) callback();
}

// The flag is taken from activeSceneName, not from the name passed in, so it reflects what
// OnActiveSceneChanged stored last.
void SceneManager::OnSceneLoaded(const std::string& sceneName) {
  (void)sceneName;
  UIEventParams params;
  params.isGameScene = IsGame();
  UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_OnLoad_GameScene, params);
}

void SceneManager::OnActiveSceneChanged(const std::string& previous, const std::string& next) {
  (void)previous;
  // Stored first, because IsGame() on the lines below reads it.
  activeSceneName = next;
  const GameType gameType = CurrentGameType();
  if (IsGame() && gameType != GameType::UNKNOW) OnEnterGameScene(activeSceneName, gameType);
}

void SceneManager::OnSceneUnloaded(const std::string& sceneName) {
  (void)sceneName;
  if (IsGame() && CurrentGameType() != GameType::UNKNOW) OnExitGameScene();
}

void SceneManager::OnEnterGameScene(const std::string& sceneName, GameType gameType) {
  DebugLog::LogError(fmt::format("OnEnterGameScene:{}  {}", sceneName, EnumText(gameType)));
  enterTime = engine::Time::realTimeSinceStart();
}

void SceneManager::OnExitGameScene() {
  // Entering at 12.5 and leaving at 72.5 reports 60 seconds.
  const float seconds = engine::Time::realTimeSinceStart() - enterTime;
  AnalyticsManager::SendEvent(AnalyticsEvent::gamemode_usage,
                              AnalyticsParams{{"from", EnumText(CurrentGameType())}, {"time", seconds}});
}

void SceneManager::OnGameSceneLoadedEvent(UIEvent& uiEvent) {
  if (uiEvent.m_eventParams.isGameScene) DisableExtraEventSystems();
}

// The loop starts at 1, so with three systems the objects at 1 and 2 are switched off, and with
// none or one nothing happens. The whole object goes inactive, including its other components.
void SceneManager::DisableExtraEventSystems() {
  const std::vector<engine::EventSystem*> systems = engine::Object::FindAllComponents<engine::EventSystem>();
  for (size_t i = 1; i < systems.size(); ++i) systems[i]->object().SetActive(false);
}

// ---- the loading views ----

void SceneLoadingView::OnEnter(BaseContext* context) {
  (void)context;
  SetActive(true);
}

void SceneLoadingView::OnExit(BaseContext* context) {
  (void)context;
  // Hiding keeps the object alive, so the next push finds it in the view manager and needs no new
  // instance.
  SetActive(false);
}

// The type given here is the one Pop searches for, so it must stay the same as in
// LoadSceneAsyncRoutine.
SceneLoadingViewContext::SceneLoadingViewContext() : BaseContext(UIType::SceneLoadingView) {}

void LoadingView::OnEnter(BaseContext* context) {
  (void)context;
  SetActive(true);
}

void LoadingView::OnExit(BaseContext* context) {
  (void)context;
  SetActive(false);
}

LoadingViewContext::LoadingViewContext() : BaseContext(UIType::LoadingView) {}

// ---- BtnGoToScene ----

void BtnGoToScene::OnStart() {
  if (auto* button = GetComponent<engine::Button>()) {
    // The name is read at the click, so a sceneName changed after OnStart still takes effect.
    button->onClick.Add([this] { OnButtonClicked(); });
  }
}

void BtnGoToScene::OnButtonClicked() { engine::Scenes::Load(sceneName); }
