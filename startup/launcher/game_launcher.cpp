/*
 * Brings the game from its first scene to the home view as a chain of one routine and several
 * callbacks. FirstScene loads the launcher scene, where GameLauncher starts LaunchRoutine once;
 * the routine sets up the services in a fixed order and ends by handing control to the patch step.
 * From there OnPatchFinished, OnServerConfigLoaded, EnterHome and OnHomeLoaded each start the next
 * stage. The stages share clientConfig, the pending version and the static failure_, which the
 * patch and settings callbacks test before doing anything. Callbacks hold a Handle to the
 * launcher, so one that arrives after its destruction does nothing.
 */
#include "startup/launcher/game_launcher.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "app/base/main_thread_dispatcher.h"
#include "app/base/ui_event_center.h"
#include "startup/launcher/app_info.h"
#include "startup/launcher/launcher_view.h"
#include "startup/launcher/startup_wiring.h"
#include "app/locale/languages_manager.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/ui_type.h"
#include "data/content/config_files.h"
#include "data/content/download_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/game_type_config.h"
#include "data/content/net_manager.h"
#include "data/content/patch_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "data/player/game_lock_data.h"
#include "data/player/prefs_store.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "economy/missions/task_manager.h"
#include "economy/rewards/new_player_rewards.h"
#include "frontend/dialogs/dialog_logic.h"
#include "frontend/dialogs/view_contexts.h"
#include "services/analytics/attribution_tracker.h"
#include "services/sdk/osk.h"

// ---- The configuration holder and the first scene ----------------------------------------

void GameLauncherConfigCtl::OnWake() {
  // Registered on waking, because LaunchRoutine finds the configuration through Instance() and
  // treats a null holder as a failed start.
  _instance = engine::Handle<GameLauncherConfigCtl>(this);
  object().MarkPersistent();
}

void FirstScene::OnWake() { engine::Time::SetTargetFrameRate(30); }

void FirstScene::OnStart() { StartRoutine(LoadLauncherScene()); }

engine::Routine FirstScene::LoadLauncherScene() {
  if (SceneManager* scenes = SceneManager::Instance()) scenes->Initialize();
  std::shared_ptr<engine::SceneLoadOperation> load = engine::Scenes::LoadAsync(kLauncherScene, false);
  if (!load) co_return;  // logged by the engine
  if (load->progress() < 0.9f) co_await engine::NextFrame();
  load->SetAllowActivation(true);
}

// ---- The launcher ------------------------------------------------------------------------

void GameLauncher::OnWake() {
  // The base call must come first: the pending-destroy test below relies on it to have marked a
  // duplicate launcher.
  BaseComponentSingleton<GameLauncher>::OnWake();
  if (object().IsDestroyPending()) return;  // a second launcher, on its way out
  // The subscription removes itself on its first notification, so later scene loads, the home
  // scene among them, do not reach Launch through it.
  sceneLoadedToken_ = engine::Scenes::sceneLoaded().Add(*this, [this](const std::string&) {
    engine::Scenes::sceneLoaded().Remove(sceneLoadedToken_);
    Launch();
  });
}

void GameLauncher::OnStart() { Launch(); }

// Reached from both the scene-loaded notification and OnStart, in either order. launched_ is set
// before the routine starts, so whichever comes second returns here.
void GameLauncher::Launch() {
  if (launched_ || object().IsDestroyPending()) return;
  launched_ = true;
  StartRoutine(LaunchRoutine());
}

void GameLauncher::SetProgress(const std::string& stage, int percent, std::function<void()> action) {
  // Recorded before the view is asked, so the trace is complete even when no launcher view exists.
  progressTrace.push_back(percent);
  LauncherView::SetProgress(stage, percent, kProgressTime, std::move(action));
}

// Records, logs and shows the reason but does not unwind anything: the caller must return or
// co_return itself after calling it.
void GameLauncher::Fail(const std::string& reason) {
  failure_ = reason;
  DebugLog::LogError("GameLauncher: start-up stopped: " + reason);
  LauncherView::ShowFailure("Cogmere cannot start.\n" + reason);
}

engine::Routine GameLauncher::LaunchRoutine() {
  // Step 0.
  DebugLog::ReadDebugMode();
  Osk::Client::Osk::Init();
  // Opens the first play period at launch, so going to the background reports time even if no
  // foreground code came before.
  startTime = static_cast<std::int64_t>(NetManager::GetTimeSeconds());
  if (Osk::Client::EventTracker* tracker = Osk::Client::Osk::EventTracker()) {
    engine::Handle<GameLauncher> self(this);
    tracker->SetAppStatusCallback([self](const std::string& code) {
      if (GameLauncher* launcher = self.Get()) launcher->OnAppStatus(code);
    });
  }
  GameLauncherConfigCtl* ctl = GameLauncherConfigCtl::Instance();
  if (ctl == nullptr || !ctl->gameLauncherConfig) {
    Fail("The launcher configuration is missing or cannot be read.");
    co_return;
  }
  // A copy: the later steps read clientConfig and no longer depend on the holder object.
  clientConfig = *ctl->gameLauncherConfig;
  iv = clientConfig.iv;
  key = clientConfig.key;
  LauncherView::SetActive(true);
  engine::Input::Instance().SetMultiTouchEnabled(false);
  SetProgress("初始化Fb", 5);
  co_await engine::NextFrame();

  // Step 1.
  DebugLog::SetShowLog(DebugLog::IsDebugVersion());
  UIManager::CreateInstance();
  ContextManager::CreateInstance();
  UIEventCenter::CreateInstance();
  // The one event system, which turns touches into the UI's clicks and drags; made here, in a
  // running scene, so that it is enabled at once.
  if (engine::Object::FindFirstComponent<engine::EventSystem>() == nullptr) {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>()->object().MarkPersistent();
  }
  SetProgress("基础库", 10);
  MainThreadDispatcher::Instance();
  AppInfo::Instance().Init(clientConfig.isTest);
  WireStartupSeams();
  if (DownLoadManager* downloads = DownLoadManager::Instance()) {
    downloads->Initialize(clientConfig.maxDownloads, clientConfig.maxErrorDownloads, clientConfig.useLog);
  }
  if (NetManager* net = NetManager::Instance()) net->Initialize(clientConfig.httpTimeOut);
  PatchManager::ServerBaseUrl = clientConfig.serverBaseUrl;
  ConfigVersion::CheckCache();
  // Needs clientConfig for the test flag, and must run before the patch and settings steps because
  // it may delete cached configurations.
  CheckVersion(engine::Platform::Device().Facts().appVersion);
  SetProgress("初始化语言库", 20);
  // InitLanguages has already reported the failure, so the routine only has to end.
  if (!InitLanguages()) co_return;
  co_await engine::NextFrame();

  // Step 2.
  SetProgress("预加载资源", 25);
  co_await UIManager::Instance().PreloadView(UIType::HomeView);

  // Step 3.
  SetProgress("开始更新", 30);
  engine::Handle<GameLauncher> self(this);
  // Installed before Initialize so that the patch step's first report already reaches the bar. The
  // hook's own duration is dropped; the bar moves over kProgressTime as for the other steps.
  PatchManager::Hooks().setProgress = [self](const std::string& stage, int percent, float) {
    if (GameLauncher* launcher = self.Get()) launcher->SetProgress(stage, percent);
  };
  // The routine's last act. Start-up continues only when the patch step calls back into
  // OnPatchFinished.
  if (PatchManager* patch = PatchManager::Instance()) {
    patch->Initialize(
        [self](std::shared_ptr<ResponseGames> res, std::shared_ptr<ResponseGames> cache) {
          if (GameLauncher* launcher = self.Get()) launcher->OnPatchFinished(std::move(res), std::move(cache));
        },
        clientConfig.isTest, clientConfig.useLog, clientConfig.devMode);
  }
}

// Tries the player's language, then English, and calls Fail only when neither gives a table. An
// exception counts the same as a missing table: it is logged, and the next choice is tried.
bool GameLauncher::InitLanguages() {
  LanguagesManager* languages = LanguagesManager::Instance();
  if (languages == nullptr) {
    Fail("The language tables cannot be set up.");
    return false;
  }
  const EnLanguage shown = LanguagesManager::GetLanguageType();
  bool loaded = false;
  try {
    languages->Initialize();
    loaded = languages->languagesData() != nullptr && languages->languagesData()->GetTable(shown) != nullptr;
  } catch (const std::exception& error) {
    DebugLog::LogError(fmt::format("GameLauncher: the {} language table cannot be read: {}", EnumText(shown),
                                   error.what()));
  }
  if (loaded) return true;
  // The built-in English table stands in, so that the game shows words rather than nothing.
  try {
    languages->ReloadLanguageConfig(EnLanguage::en);
    if (languages->languagesData() != nullptr && languages->languagesData()->GetTable(EnLanguage::en) != nullptr) {
      DebugLog::LogError(fmt::format("GameLauncher: showing English in place of {}", EnumText(shown)));
      // Switched only once the English table is known to be there, so the selected language
      // matches a table that can be looked up. This replaces the earlier choice.
      LanguagesManager::SetLanguageType(EnLanguage::en);
      return true;
    }
  } catch (const std::exception& error) {
    DebugLog::LogError(fmt::format("GameLauncher: the English language table cannot be read: {}", error.what()));
  }
  Fail("No language table can be read.");
  return false;
}

// Compares the stored version and test flag with this build. With "1.3.0" stored and "1.4.0"
// running, isUpgradeVersion becomes true, fromVersion is "1.3.0" and "1.4.0" waits in
// pendingVersionCode_. With the same version and only the flag changed, the cached configurations
// go but no upgrade is marked.
void GameLauncher::CheckVersion(const std::string& appVersion) {
  const std::string versionCode = PrefsStore::Get<std::string>(KEY_VERSION_CODE);
  // A missing flag reads as false, so a test build's first run counts as a changed flag.
  const bool appIsTest = PrefsStore::GetOrDefault<bool>(KEY_APP_IS_TEST, false);
  if (!PrefsStore::HasKey(KEY_FIRST_RUN)) {
    PrefsStore::Set(KEY_FIRST_RUN, kFirstRunValue);
    if (clientConfig.useLog) DebugLog::Log("new player!!");
  }
  // An empty stored version counts as changed, so a first run is also marked as an upgrade, with
  // an empty fromVersion that MigrateOnUpgrade ignores.
  const bool versionChanged = versionCode.empty() || versionCode != appVersion;
  const bool testChanged = appIsTest != clientConfig.isTest;
  // Leaving here keeps pendingVersionCode_ unset, which makes StoreVersionCode do nothing later.
  if (!versionChanged && !testChanged) return;

  FileUtil::WriteAllText(GamePaths::VERSION_FILEPATH, appVersion);
  FileUtil::WriteAllText(GamePaths::APP_IS_TEST_FILEPATH, clientConfig.isTest ? "1" : "0");
  PrefsStore::Set(KEY_APP_IS_TEST, clientConfig.isTest);
  // "VersionCode" waits for the save data (and the migration it triggers) to be stored.
  pendingVersionCode_ = appVersion;
  if (testChanged) FileUtil::DeleteCachedConfigs();
  if (versionChanged) {
    isUpgradeVersion = true;
    fromVersion = versionCode;
    toVersion = appVersion;
    ClientVersion::SetUpgrade(true, fromVersion, toVersion);
  }
}

void GameLauncher::StoreVersionCode() {
  if (!pendingVersionCode_) return;
  // The pending value is dropped only when the store accepts it; after a refused write it stays
  // pending.
  if (PrefsStore::Set(KEY_VERSION_CODE, *pendingVersionCode_)) pendingVersionCode_.reset();
}

void GameLauncher::OnPatchFinished(std::shared_ptr<ResponseGames> resGames, std::shared_ptr<ResponseGames> cacheGames) {
  // failure_ is static, so a reason left by an earlier launcher also stops this step until
  // ResetForTest clears it.
  if (!failure_.empty()) return;
  SetProgress("初始化游戏配置", 50);
  GameTypeConfigManager::Instance().Init(clientConfig.globalGameConfig);
  GameContentManager::Instance().Init(std::move(resGames), std::move(cacheGames), iv, key, clientConfig.useLog);
  // Read straight after Init, so this check depends on Init having filled the catalogue by the
  // time it returns.
  if (!GameContentManager::Instance().IsReady() || GameContentManager::Instance().GetGames().empty()) {
    Fail("The game catalogue is missing or holds no game.");
    return;
  }
  SetProgress("初始化云端配置", 60);
  engine::Handle<GameLauncher> self(this);
  ServerConfig::Instance().Initialize(
      clientConfig.isTest,
      [self](std::shared_ptr<ServerData> data) {
        if (GameLauncher* launcher = self.Get()) launcher->OnServerConfigLoaded(std::move(data));
      },
      clientConfig.useLog);
}

void GameLauncher::OnServerConfigLoaded(std::shared_ptr<ServerData> serverData) {
  if (!failure_.empty()) return;
  if (!serverData) {
    DebugLog::LogError("进入游戏失败，没有合适的游戏配置数据!!");
    Fail("The game settings are missing or cannot be read.");
    return;
  }
  SetProgress("初始化历史数据", 70);
  // The order of the next three calls matters: the migration changes the GameData set up here, and
  // the version is stored only after both.
  GameData::Initialize(serverData);
  if (isUpgradeVersion) MigrateOnUpgrade(fromVersion, toVersion);
  StoreVersionCode();
  RegisterStartupDialogs();
  // Settings without a new-player section still initialize the rewards, with an empty map.
  if (NewPlayerRewardLogic* rewards = NewPlayerRewardLogic::Instance()) {
    rewards->Initialize(serverData->newPlayerReward ? serverData->newPlayerReward->GetPlayerRewards()
                                                    : std::map<int, std::string>{});
  }
  engine::Handle<GameLauncher> self(this);
  // EnterHome runs when the bar reaches its end, normally 0.2 s later, so the lock state and the
  // tasks below are handled first. With no view the action runs inside this call, and EnterHome
  // comes before them.
  SetProgress("进入游戏", 100, [self] {
    if (GameLauncher* launcher = self.Get()) launcher->EnterHome();
  });
  if (GameLockData* locks = GameLockData::Instance()) locks->updateLockState();
  TaskManager::StartAtLaunch();
}

void GameLauncher::EnterHome() {
  engine::Handle<GameLauncher> self(this);
  SceneManager::DelayLoadToHome(0, false, [self] {
    if (GameLauncher* launcher = self.Get()) launcher->OnHomeLoaded();
  });
}

void GameLauncher::OnHomeLoaded() {
  LauncherView::SetActive(false);
  // Set before the push, so IsHomeEntered() is already true while the home view is being opened.
  homeEntered_ = true;
  ContextManager::Instance().Push(std::make_shared<HomeViewContext>());
}

void GameLauncher::MigrateOnUpgrade(const std::string& from, const std::string& to) {
  (void)to;
  // An exact match on the two strings: "1.3.2", or the empty version of a first run, leaves the
  // progress alone.
  if (from != "1.3.0" && from != "1.3.1") return;
  // The two error-level entries are dumps of the data before and after the swap, not signs of a
  // failure.
  DebugLog::LogError("SectionDataProgress0:" + JsonHelper::ToJson(GameData::Instance()));
  GameData::SwapGameProgress(GameType::NUMBERLINK, GameType::SUDOKU);
  DebugLog::LogError("SectionDataProgress1:" + JsonHelper::ToJson(GameData::Instance()));
}

// Measures one foreground period at a time. "0" at second 1000 sets startTime to 1000; another
// code at 1090 reports "90" and closes the period, and a further background code then finds 0 and
// returns. Another "0" while a period is open restarts it without reporting.
void GameLauncher::OnAppStatus(const std::string& isForegroundCode) {
  const auto now = static_cast<std::int64_t>(NetManager::GetTimeSeconds());
  if (isForegroundCode == "0") {
    startTime = now;
    DebugLog::LogError(fmt::format("前台 >>> 开始时间:{}", startTime));
    return;
  }
  if (startTime == 0) return;
  const std::int64_t elapsed = now - startTime;
  // A clock set back (or not moved) gives no play time to report.
  if (elapsed > 0) {
    AttributionTracker::TrackRichEvent("game_time", Osk::Client::TrackParams{{"time", std::to_string(elapsed)}});
    DebugLog::LogError(fmt::format("进入后 >>> 游玩时间:{}", elapsed));
  }
  // Closed even when nothing was reported, so a negative period is not carried into the next one.
  startTime = 0;
}
