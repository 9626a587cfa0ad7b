/*
 * Fetches the level catalogue, the server settings and the section packs they call for, then
 * reports to one callback. Each reply raises mHttpCount through SetHttpCount; the check this
 * queues on the main thread fails the run on an error or, at fixedHttpCount, starts downloading
 * the packs that are neither built in nor cached. The new records wait in mTempGameConfig and
 * mTempServerConfig and are written once no listed pack is left to fetch. Success, failure and
 * time-out all end in CallPatchFinished, which gives up the callback on its first use.
 */
#include "data/content/patch_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/base/analytics_manager.h"
#include "app/base/debug_log.h"
#include "app/core/json_helper.h"
#include "app/base/main_thread_dispatcher.h"
#include "data/content/download_manager.h"
#include "data/content/net_manager.h"
#include "data/proto/level_pack_codec.h"
#include "engine/base/strings.h"
#include "engine/io/data_folder.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"

namespace {

// The two request paths, made together at the first use of the manager: both carry that one
// moment, so every request of a run has the same time.
struct RequestTemplates {
  std::string levelData;
  std::string serverConfig;
};

std::optional<RequestTemplates>& TemplateSlot() {
  static std::optional<RequestTemplates> templates;
  return templates;
}

const RequestTemplates& Templates() {
  auto& slot = TemplateSlot();
  if (!slot) {
    std::uint64_t now = NetManager::GetTimeSeconds();
    // fmt turns doubled braces into single ones, so pv={{0}} is stored as pv={0} for the URL
    // builders to fill in.
    slot = RequestTemplates{
        fmt::format("/api/tarnwell/gameconfig_v2?pv={{0}}&dv={{1}}&did={{2}}&time={}", now),
        fmt::format("/api/tarnwell/settings_v3?platform={{0}}&did={{1}}&version=2&time={}", now)};
  }
  return *slot;
}

std::string DeviceId() {
  if (const auto& hook = PatchManager::Hooks().deviceId) return hook();
  return engine::Platform::Device().Facts().deviceId;
}


std::string TextOf(const Bytes& data) { return std::string(data.begin(), data.end()); }

// A downloaded pack must at least have the shape of one; the key is not known here.
bool LooksLikeAPack(const std::string& text) {
  Bytes bytes;
  // The empty test is needed as well: zero bytes would pass the block test, since 0 is a multiple
  // of every block size.
  return Base64Decode(text, bytes) && !bytes.empty() && bytes.size() % LevelPackCodec::kBlockSize == 0;
}

}  // namespace

BuiltInSectionList& BuiltInSectionList::Load() {
  if (isInitialized) return *this;
  if (auto text = engine::Resources::Default().LoadText(FILE_NAME)) {
    std::size_t start = 0;
    // For "a||b" the pieces are a, an empty one that bar > start skips, and b; start then passes
    // the size and ends the loop.
    while (start <= text->size()) {
      std::size_t bar = text->find('|', start);
      if (bar == std::string::npos) bar = text->size();
      if (bar > start) resSectionList.insert(text->substr(start, bar - start));
      start = bar + 1;
    }
  }
  // Set even when the resource did not load; the list is then empty and Contains answers false for
  // every address.
  isInitialized = true;
  return *this;
}

bool BuiltInSectionList::Contains(const std::string& url) const {
  if (url.empty()) return false;
  // The list is searched by what GetFileNameFromUrl makes of the address, so the resource must
  // hold names in that form, not whole addresses.
  return resSectionList.count(GamePaths::GetFileNameFromUrl(url)) > 0;
}

const std::string& PatchManager::OnlineLevelDataUrl() { return Templates().levelData; }

const std::string& PatchManager::OnlineServerconfigUrl() { return Templates().serverConfig; }

PatchHooks& PatchManager::Hooks() {
  static PatchHooks hooks;
  return hooks;
}

void PatchManager::ResetStatics() {
  enPatchState_ = PatchState::Success;
  patchReason_.reset();
  Hooks() = PatchHooks{};
  // Destroys the strings that OnlineLevelDataUrl and OnlineServerconfigUrl return by reference, so
  // no caller may keep such a reference across a reset. The next use takes a new time.
  TemplateSlot().reset();
}

void PatchManager::Initialize(FinishedCallback onFinished, bool isTest, bool useLog, bool devMode) {
  UseLog = useLog;
  DevMode = devMode;
  IsTest = isTest;
  Templates();  // the manager's first use fixes the time of its requests
  mConfigVersion = ConfigVersion::Load();
  // Load skips a list already marked as initialized, so a fresh one is assigned to have the
  // resource read again.
  mInnerSectionFileList = BuiltInSectionList{};
  mInnerSectionFileList.Load();
  // A missing callback is logged but does not stop the run; CallPatchFinished then leaves the
  // catalogue and the recorded state alone.
  if (!onFinished) DebugLog::LogError("未设置完成的回调！！！");
  onPatchFinished = std::move(onFinished);
  // SetHttpCount queues no check while this is unset, so it must be in place before the first
  // reply.
  onContextHttpCountChanged = [this](int count) { OnHttpCountChanged(count); };
  OnNoInternet();
}

void PatchManager::CallPatchFinished(PatchState state, std::optional<std::string> reason) {
  StopTimeout();
  DebugLog::Log("CallPatchFinished 1");
  if (onPatchFinished) {
    // A damaged cached catalogue gives way to the built-in one; without either the launcher
    // receives none and reports it.
    if (auto read = LoadPackedRecord<ResponseGames>("pb_game")) games = std::move(read);
    // State and reason are recorded before the callback runs, so it can already read them.
    enPatchState_ = state;
    patchReason_ = reason;
    // Taken out of the member before the call, so that a second finish, such as another error
    // reply, does not call the launcher again. The event below stands outside this block and is
    // sent either way.
    FinishedCallback finished = std::move(onPatchFinished);
    onPatchFinished = nullptr;
    finished(games, games);
  }
  AnalyticsParams params{{"State", state}};
  if (state == PatchState::Failed) params["Reason"] = reason.value_or("");
  AnalyticsManager::SendEvent(AnalyticsEvent::LoadingSucceed, params);
}

std::string PatchManager::GetServerConfigUrl(int /*version*/) const {
  std::string path = OnlineServerconfigUrl();
  // Each placeholder must be present in the template: find would otherwise give npos, on which
  // replace throws std::out_of_range. GetGameConfigUrl depends on the same.
  path.replace(path.find("{0}"), 3, std::to_string(GetPlatformCode()));
  path.replace(path.find("{1}"), 3, DeviceId());
  return ServerBaseUrl + path;
}

std::string PatchManager::GetGameConfigUrl(int versionCode) const {
  std::string path = OnlineLevelDataUrl();
  path.replace(path.find("{0}"), 3, Version);
  path.replace(path.find("{1}"), 3, std::to_string(versionCode));
  path.replace(path.find("{2}"), 3, engine::ToLowerAscii(DeviceId()));
  return ServerBaseUrl + path;
}

void PatchManager::OnGameConfigResponse(const std::string& url, const Bytes& data) {
  std::string text = TextOf(data);
  if (UseLog) {
    DebugLog::Log("<color=green>[TestInfo]response levelConfig:" + NetManager::RedactDeviceId(url) + "\n" + text +
                  "</color>");
  }
  std::shared_ptr<ResponseData> reply;
  try {
    reply = JsonHelper::Deserialize<ResponseData>(text);
  } catch (const JsonError& e) {
    DebugLog::LogError(std::string("[TestInfo]the catalogue reply is not JSON: ") + e.what());
  }
  if (!reply || reply->Code != 200) {
    DebugLog::LogError(fmt::format("[TestInfo]server error:onGameConfigResponseSuccess:{}-{}",
                                   reply ? "False" : "True", reply ? std::to_string(reply->Code) : ""));
  } else if (reply->Games && !reply->Games->games.empty()) {
    mTempGameConfig = reply->Games;
    if (UseLog) DebugLog::LogError("[TestInfo]need upgrade level config!!True");
  }
  // Counted whatever the reply held. An unusable one leaves mTempGameConfig as it was; if that is
  // unset, StartDownloadSections finishes without downloads.
  SetHttpCount(mHttpCount + 1);
}

void PatchManager::OnServerConfigResponse(const std::string& url, const Bytes& data) {
  std::string text = TextOf(data);
  if (UseLog) {
    DebugLog::Log("<color=red>[TestInfo]response serverConfig:" + NetManager::RedactDeviceId(url) + "\n" + text +
                  "</color>");
  }
  std::shared_ptr<ServerResponse> reply;
  try {
    reply = JsonHelper::Deserialize<ServerResponse>(text);
  } catch (const JsonError& e) {
    DebugLog::LogError(std::string("[TestInfo]the settings reply is not JSON: ") + e.what());
  }
  // Judged by its data alone: a reply without data means there are no new settings, and it still
  // counts as answered.
  if (!reply || !reply->data) {
    DebugLog::Log("[TestInfo]" + text);
    DebugLog::Log(fmt::format("[TestInfo]不需要更新云端配置:{}",
                              mConfigVersion ? mConfigVersion->ServerConfigVersion : 0));
  } else {
    DebugLog::Log("[TestInfo]收到云端配置数据:" + NetManager::RedactDeviceId(url) + "\n" + text);
    mTempServerConfig = reply->data;
  }
  SetHttpCount(mHttpCount + 1);
}

void PatchManager::OnGameConfigError(const std::string& url, const std::string& error) {
  // The error count and text are set before SetHttpCount, because the check it queues reads both.
  ++mHttpErrorCount;
  errorMsg = "Server Error";
  SetHttpCount(mHttpCount + 1);
  if (UseLog) DebugLog::LogError("[TestInfo]response levelConfig:" + NetManager::RedactDeviceId(url) + "\n" + error);
}

void PatchManager::OnServerConfigError(const std::string& url, const std::string& error) {
  ++mHttpErrorCount;
  errorMsg = "Server Error";
  SetHttpCount(mHttpCount + 1);
  DebugLog::LogError("[TestInfo]response serverConfig:" + NetManager::RedactDeviceId(url) + "\n" + error);
}

void PatchManager::SetHttpCount(int value) {
  mHttpCount = value;
  if (onContextHttpCountChanged) {
    // The action may run after the manager is gone; the handle then yields null, where a plain
    // this would dangle.
    engine::Handle<PatchManager> self(this, lifeToken());
    // The count is captured by value, so each reply is checked with its own number. With a
    // fixedHttpCount of 2, two replies in one frame queue 1 and 2, and only the second starts the
    // downloads; reading mHttpCount later would let both see 2.
    MainThreadDispatcher::EnqueueAction([self, value] {
      if (PatchManager* manager = self.Get(); manager && manager->onContextHttpCountChanged) {
        manager->onContextHttpCountChanged(value);
      }
    });
  }
}

void PatchManager::OnHttpCountChanged(int count) {
  // Errors are tested first, so one failed request ends the run without waiting for the other
  // reply.
  if (mHttpErrorCount > 0) {
    DebugLog::LogError("[TestInfo]更新失败!!" + errorMsg);
    CallPatchFinished(PatchState::Failed, errorMsg);
  } else if (count == fixedHttpCount) {
    StartDownloadSections();
  }
}

void PatchManager::StartDownloadSections() {
  // One limit for the whole set of packs, not for each: the success handler does not restart it.
  StartTimeout(4, "Timeout2");
  // New settings may be waiting even without a new catalogue, hence the save before finishing.
  if (!mTempGameConfig) {
    DebugLog::LogError("[TestInfo]没有需要下载的关卡数据");
    SaveDownloadedConfigs();
    CallPatchFinished(PatchState::Success, std::nullopt);
    return;
  }
  auto& folder = engine::DataFolder::Default();
  for (const auto& game : mTempGameConfig->games) {
    for (const auto& section : game.Sections) {
      if (section.Url.empty() || mInnerSectionFileList.Contains(section.Url)) continue;
      if (folder.Exists(GamePaths::GetCacheSectionPath(section.Url))) continue;
      // Sections may share an address. It is listed once, as the success handler finds and removes
      // entries by address.
      bool listed = std::any_of(downLoadList.begin(), downLoadList.end(),
                                [&section](const PatchSectionInfo& info) { return info.section.Url == section.Url; });
      if (listed) continue;
      downLoadList.push_back({section, game});
    }
  }
  if (downLoadList.empty()) {
    DebugLog::LogError("[TestInfo]没有需要下载的Section文件！");
    SaveDownloadedConfigs();
    CallPatchFinished(PatchState::Success, std::nullopt);
    return;
  }
  downLoadCount = static_cast<int>(downLoadList.size());
  DownLoadManager* downloads = DownLoadManager::Instance();
  // Nothing is queued in this case, and the timer started above ends the run with Timeout2.
  if (downloads == nullptr) return;
  engine::Handle<PatchManager> self(this, lifeToken());
  for (const auto& info : downLoadList) {
    downloads->AddDownLoad(
        info.section.Url,
        [self](const std::string& url, const WebRequest& www) {
          if (PatchManager* manager = self.Get()) manager->OnDownLoadSectionFileSuccess(url, www);
        },
        [self](const std::string& url, const std::string& error) {
          if (PatchManager* manager = self.Get()) manager->OnDownLoadSectionFileFailure(url, error);
        });
  }
}

void PatchManager::OnDownLoadSectionFileSuccess(const std::string& url, const WebRequest& www) {
  if (UseLog) DebugLog::Log("OnDownLoadSectionFileSuccess:" + url);
  try {
    auto entry = std::find_if(downLoadList.begin(), downLoadList.end(),
                              [&url](const PatchSectionInfo& info) { return info.section.Url == url; });
    if (entry != downLoadList.end()) {
      // The throw ends in the catch below as a failed run and leaves the entry in downLoadList, so
      // other packs still arriving cannot empty the list and have the new catalogue saved.
      if (!LooksLikeAPack(www.text())) {
        // Storing it would put a file in the cache that can never decode.
        throw std::runtime_error("the downloaded section " + url + " is not a level pack");
      }
      std::string path = GamePaths::GetCacheSectionPath(url);
      if (!engine::DataFolder::Default().Exists(path)) {
        if (UseLog) DebugLog::Log("OnDownLoadSectionFileSuccess 写入文件:" + path);
        FileUtil::WriteAllText(path, www.text());
      }
    }
    auto before = downLoadList.size();
    downLoadList.erase(std::remove_if(downLoadList.begin(), downLoadList.end(),
                                      [&url](const PatchSectionInfo& info) { return info.section.Url == url; }),
                       downLoadList.end());
    auto removed = before - downLoadList.size();
    if (removed > 0 && downLoadCount > 0) {
      int left = static_cast<int>(downLoadList.size());
      int done = downLoadCount - left;
      // Downloads fill the range from 30 to 50: 1 of 8 done gives 32.5 and shows 32, 3 of 8 gives
      // 37.5 and shows 38. The test above keeps zero out of the divisor.
      double percent = 30.0 + 20.0 * done / downLoadCount;
      int rounded = static_cast<int>(std::nearbyint(percent));  // a half goes to the even neighbour
      if (const auto& progress = Hooks().setProgress) {
        progress(fmt::format("{}/{}", done + 1, downLoadCount), rounded, 0.2f);
      }
      if (UseLog) DebugLog::Log(fmt::format("OnDownLoadSectionFileSuccess: remove {}", removed));
    }
    if (downLoadList.empty()) {
      if (UseLog) DebugLog::Log("[TestInfo]关卡数据下载完成！");
      // The save comes before the finish, because CallPatchFinished loads the catalogue record
      // again for the launcher.
      SaveDownloadedConfigs();
      CallPatchFinished(PatchState::Success, std::nullopt);
    }
  } catch (const std::exception& e) {
    CallPatchFinished(PatchState::Failed, "Server Error");
    DebugLog::LogError(std::string("OnDownLoadSectionFileSuccess: ") + e.what());
  }
}

void PatchManager::OnDownLoadSectionFileFailure(const std::string& url, const std::string& error) {
  LogError("OnDownLoadSectionFileFailure:" + url + "  " + error);
  // One failed pack ends the whole run: the rest are cancelled and the new records are not saved.
  // Packs already written stay in the cache, where the next run's Exists test skips them.
  if (DownLoadManager* downloads = DownLoadManager::Instance()) {
    for (const auto& info : downLoadList) downloads->CancelDownload({info.section.Url});
  }
  CallPatchFinished(PatchState::Failed, "Server Error");
}

void PatchManager::SaveDownloadedConfigs() {
  try {
    if (!mConfigVersion) mConfigVersion = ConfigVersion{};
    if (mTempServerConfig) {
      FileUtil::WriteAllBytes(GamePaths::PB_CACHE_DATA_FILEPATH, ProtoUtil::Serialize(mTempServerConfig.get()));
      mConfigVersion->ServerConfigVersion = mTempServerConfig->version;
    }
    if (mTempGameConfig) {
      FileUtil::WriteAllBytes(GamePaths::PB_CACHE_GAME_DATA_FILEPATH, ProtoUtil::Serialize(mTempGameConfig.get()));
      mConfigVersion->GameConfigVersion = mTempGameConfig->Version;
    }
    if (!mTempServerConfig && !mTempGameConfig) {
      DebugLog::Log("[TestInfo]不需要重新写入配置文件" + mConfigVersion->ToString());
      return;
    }
    // Saved last: if writing either record throws, this line is not reached and the stored version
    // stays as it was.
    mConfigVersion->Save();
    DebugLog::Log("[TestInfo]数据更新完成" + mConfigVersion->ToString());
  } catch (const std::exception& e) {
    DebugLog::LogError(std::string("[TestInfo]") + e.what());
  }
}

void PatchManager::StartTimeout(float timeOut, const std::string& typeofTimeOut) {
  // timeOutTimer_ is the only handle kept for cancelling, so an earlier timer must be stopped
  // before it is overwritten.
  StopTimeout();
  engine::Handle<PatchManager> self(this, lifeToken());
  timeOutTimer_ = Timer::Register(
      timeOut,
      [self, typeofTimeOut] {
        PatchManager* manager = self.Get();
        if (manager == nullptr) return;
        if (manager->UseLog) DebugLog::LogError("web rquest timeout!!!" + typeofTimeOut);
        manager->CallPatchFinished(PatchState::Failed, typeofTimeOut);
        manager->StopTimeout();
      },
      {}, false, true, this);
}

void PatchManager::StopTimeout() {
  if (timeOutTimer_) {
    timeOutTimer_->Cancel();
    timeOutTimer_.reset();
  }
}
