// The start-up sequence: from the first scene to the home view, one routine resumed frame by
// frame brings the system up in a fixed order and moves the launcher's progress bar:
//
//    5  the SDK bridge, the app-status report, the launcher configuration, no multi-touch
//   10  the view manager, the context stack, the UI event bus, the main-thread dispatcher, the
//       application info, the download queue, the configuration version check, the stored
//       version and test flag (first-run marker, upgrade)
//   20  the language tables
//   25  the home view preloaded
//   30  the content-patch step (its own values up to 50 while it downloads)
//   50  the game list and the catalogue
//   60  the remote settings
//   70  the save data, the one-off migration, the start-up dialogs
//  100  then the home scene and the home view
//
// Where the Parts leave a dead end, start-up falls back or says why: a language table that
// cannot be read gives way to the built-in English one; with no usable launcher configuration,
// catalogue, settings or language table left, the launcher view shows the reason and
// `StartupFailure()` tells it (the desktop program's headless run exits with it).
//
// The stored version ("VersionCode") is written only after the save data, and the migration it
// may trigger, have been stored, so a run cut short in between migrates on the next start.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/component_singleton.h"
#include "data/content/launcher_config.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

struct ResponseGames;
class ServerData;

// Holds the launcher configuration in the launcher's scene; persists across scene changes.
class GameLauncherConfigCtl : public engine::Component {
 public:
  // None when the configuration could not be read.
  std::optional<GameLauncherConfig> gameLauncherConfig;

  static GameLauncherConfigCtl* Instance() { return _instance.Get(); }
  void OnWake() override;

 private:
  static inline engine::Handle<GameLauncherConfigCtl> _instance;
};

// The first scene's component: 30 frames a second, the scene flow, then the launcher's scene.
class FirstScene : public engine::Component {
 public:
  void OnWake() override;
  void OnStart() override;

 private:
  engine::Routine LoadLauncherScene();
};

class GameLauncher : public BaseComponentSingleton<GameLauncher> {
 public:
  // The first-run marker and its value.
  static constexpr std::string_view KEY_FIRST_RUN = "TarvexCogmere";
  static constexpr int kFirstRunValue = 123321;
  static constexpr std::string_view KEY_VERSION_CODE = "VersionCode";
  static constexpr std::string_view KEY_APP_IS_TEST = "AppIsTest";
  // Every step moves the bar over this time.
  static constexpr float kProgressTime = 0.2f;

  // Level-pack cipher, handed unchanged to the content store (from the configuration).
  std::string iv;
  std::string key;
  bool isUpgradeVersion = false;
  std::string fromVersion;
  std::string toVersion;
  GameLauncherConfig clientConfig;
  // Unix seconds at the start of the current foreground period; 0 when none is open. Signed,
  // so that a clock set back gives a negative period rather than a huge one.
  std::int64_t startTime = 0;

  // Every percentage the bar was asked for, in order (the patch step's included).
  std::vector<int> progressTrace;

  // The start-up sequence starts in the frame the launcher's scene comes, once every object of
  // that scene has woken (the scene-loaded notification), or on the launcher's first frame
  // when no scene comes before that.
  void OnWake() override;
  void OnStart() override;

  void OnPatchFinished(std::shared_ptr<ResponseGames> resGames, std::shared_ptr<ResponseGames> cacheGames);
  void OnServerConfigLoaded(std::shared_ptr<ServerData> serverData);
  void EnterHome();
  void OnHomeLoaded();
  // Swaps the stored progress of the number-link and sudoku games for players coming from
  // "1.3.0" or "1.3.1"; nothing for any other version.
  static void MigrateOnUpgrade(const std::string& from, const std::string& to);
  // "0": the app came to the foreground; anything else: it went to the background.
  void OnAppStatus(const std::string& isForegroundCode);

  // The stored version and test flag against this build (step 1.8). Public for tests.
  void CheckVersion(const std::string& appVersion);
  // Records the percentage and moves the bar.
  void SetProgress(const std::string& stage, int percent, std::function<void()> action = {});

  // Why start-up stopped; empty while it goes on or once it is done.
  static const std::string& StartupFailure() { return failure_; }
  // Home view reached in this run.
  bool IsHomeEntered() const { return homeEntered_; }

  // Clears the failure of an earlier run (tests).
  static void ResetForTest() { failure_.clear(); }

 private:
  void Launch();
  engine::Routine LaunchRoutine();
  void Fail(const std::string& reason);
  bool InitLanguages();
  // Stores the version the check found new, once the save data is stored.
  void StoreVersionCode();

  static inline std::string failure_;
  std::optional<std::string> pendingVersionCode_;
  bool homeEntered_ = false;
  bool launched_ = false;
  engine::SignalToken sceneLoadedToken_ = 0;
};
