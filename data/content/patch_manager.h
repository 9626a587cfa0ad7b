// The content-patch step of start-up. It ends by handing the launcher the game catalogue
// through the launcher's completion, exactly once, with a result state and a reason.
//
// In this system Initialize never goes online: it finishes at once with Failed and the reason
// "NoInternet ", and the launcher receives the catalogue read from "pb_game" (the cached file
// when present, else the built-in one) in both arguments. The online path (the two
// configuration replies, storing newer records in the cache, downloading the level packs of
// sections that are neither built in nor cached) is built behind its own operations, which the
// tests drive directly against a loopback server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/base/component_singleton.h"
#include "app/base/timer.h"
#include "data/content/config_files.h"
#include "data/content/game_records.h"
#include "data/content/http_client.h"
#include "data/content/server_data.h"

enum class PatchState { Success = 0, Failed = 1 };

inline constexpr EnumEntry<PatchState> kPatchStateEntries[] = {{PatchState::Success, "Success"},
                                                              {PatchState::Failed, "Failed"}};
constexpr EnumInfo<PatchState> DescribeEnum(PatchState) {
  return {"PatchState", kPatchStateEntries, PatchState::Failed};
}

// One section file to download, with its game.
struct PatchSectionInfo {
  ResponseSection section;
  ResponseGameInfo game;
};

// The file names of the built-in level packs: the resource "sections", names separated by "|".
class BuiltInSectionList {
 public:
  static constexpr std::string_view FILE_NAME = "sections";
  std::set<std::string> resSectionList;
  bool isInitialized = false;

  BuiltInSectionList& Load();
  // The file name of `url` (the text after its last "/") is built in.
  bool Contains(const std::string& url) const;
};

// What the step needs of the launcher and the platform.
struct PatchHooks {
  // The start-up progress bar (LauncherView.SetProgress): stage text, percent, seconds.
  std::function<void(const std::string& stage, int percent, float duration)> setProgress;
  // The device's unique identifier (default: the platform's).
  std::function<std::string()> deviceId;
};

class PatchManager : public BaseComponentSingleton<PatchManager> {
 public:
  using FinishedCallback =
      std::function<void(std::shared_ptr<ResponseGames> resGames, std::shared_ptr<ResponseGames> cacheGames)>;

  static inline std::string Version = "0";
  // The paths of the catalogue and settings requests, with their placeholders ({0}, {1}, {2})
  // still open; both end in the time the manager was first used.
  static const std::string& OnlineLevelDataUrl();
  static const std::string& OnlineServerconfigUrl();
  // The configuration server's base address, a setting ("serverBaseUrl" of the launcher
  // configuration); empty in this system.
  static inline std::string ServerBaseUrl;

  int fixedHttpCount = 2;
  int mHttpCount = 0;
  int mHttpErrorCount = 0;
  std::string errorMsg;
  std::function<void(int)> onContextHttpCountChanged;
  int downLoadCount = 0;
  std::vector<PatchSectionInfo> downLoadList;
  bool UseLog = false;
  bool DevMode = false;
  bool IsTest = false;
  std::shared_ptr<ResponseGames> games;
  std::shared_ptr<ResponseGames> mTempGameConfig;
  std::shared_ptr<ServerData> mTempServerConfig;
  std::optional<ConfigVersion> mConfigVersion;
  BuiltInSectionList mInnerSectionFileList;

  static PatchState EnPatchState() { return enPatchState_; }
  static const std::optional<std::string>& PatchReason() { return patchReason_; }
  static PatchHooks& Hooks();

  // Finishes at once with Failed and "NoInternet ", without any network access.
  // The wake-up hook of the base keeps its name next to this overload.
  using BaseComponentSingleton<PatchManager>::Initialize;
  void Initialize(FinishedCallback onFinished, bool isTest, bool useLog, bool devMode);
  // The single way the step ends; only the first call reaches the launcher, every call sends
  // its "LoadingSucceed" event.
  void CallPatchFinished(PatchState state, std::optional<std::string> reason);
  void OnNoInternet() { CallPatchFinished(PatchState::Failed, "NoInternet "); }

  std::string GetServerConfigUrl(int version) const;
  std::string GetGameConfigUrl(int versionCode) const;
  static int GetPlatformCode() { return 1; }

  // The online path.
  void OnGameConfigResponse(const std::string& url, const Bytes& data);
  void OnServerConfigResponse(const std::string& url, const Bytes& data);
  void OnGameConfigError(const std::string& url, const std::string& error);
  void OnServerConfigError(const std::string& url, const std::string& error);
  void SetHttpCount(int value);
  void OnHttpCountChanged(int count);
  void StartDownloadSections();
  void OnDownLoadSectionFileSuccess(const std::string& url, const WebRequest& www);
  void OnDownLoadSectionFileFailure(const std::string& url, const std::string& error);
  void SaveDownloadedConfigs();
  void StartTimeout(float timeOut, const std::string& typeofTimeOut);
  void StopTimeout();

  // Back to a fresh run's state (tests).
  static void ResetStatics();

 private:
  static inline PatchState enPatchState_ = PatchState::Success;
  static inline std::optional<std::string> patchReason_;
  FinishedCallback onPatchFinished;
  std::shared_ptr<Timer> timeOutTimer_;
};
