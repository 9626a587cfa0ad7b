// The local stand-in for the native SDK: the native side bound on machines without one.
//
// It records every call (class, method, arguments, real-clock time) and answers the
// advertisement calls with the bridge's documented messages, addressed to "Controller" and
// delivered on the main thread, after a delay on the engine's real clock:
//   showRewardedVideoAd   reward:  RewardVideoShow, then RewardVideoReward and RewardVideoHide
//                         abandon: RewardVideoShow, then RewardVideoHide
//                         fail:    RewardVideoFail          silent: nothing
//   showInterstitialAd    show:    InterstitialShow, then InterstitialHide
//                         fail:    InterstitialFail         silent: nothing
//   setAdPreloadCallback  RewardVideoPreloadSuccess with the strategy id, while videos load
//                         (reward and abandon)
//   showExitAd            ExitAdExit with the strategy id
// The first message comes `delay` seconds after the call and the rest another `delay` later,
// as the advert stays on screen for that long; other calls get no answer. Every "trackEvent"
// is also appended as one JSON line to "analytics.jsonl" in the app's data folder, and app
// focus changes send the "App" report ("0" foreground, "1" background) at once.
//
// In threaded mode the answers are sent from a thread of the stand-in's own, as a native SDK
// would, so the main-thread hand-over is exercised.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/native_backend.h"

namespace Osk::Native {

enum class VideoMode { reward, abandon, fail, silent };
enum class InterstitialMode { show, fail, silent };

struct LocalSdkSettings {
  VideoMode video = VideoMode::reward;
  InterstitialMode interstitial = InterstitialMode::show;
  double delay = 1.0;  // seconds on the real clock
  bool threaded = false;

  // The environment variable that carries the settings text for a person running the program.
  static constexpr std::string_view kEnvironmentVariable = "COGMERE_SDK_MODE";

  // "video=reward,interstitial=show,delay=1.5,threaded=on": comma-separated key=value pairs
  // applied over `base`. Unknown keys and bad values are logged and leave `base` as it was.
  static LocalSdkSettings Parse(std::string_view text, LocalSdkSettings base);
  static LocalSdkSettings Parse(std::string_view text);
  // The environment's settings, then the text of the program's "--sdk-mode" option over them.
  static LocalSdkSettings FromEnvironment(const std::optional<std::string>& optionText);
};

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<NativeArg> args;
  double time = 0;  // real-clock seconds
};

class LocalNativeSdk final : public NativeBackend {
 public:
  LocalNativeSdk();
  explicit LocalNativeSdk(LocalSdkSettings settings);
  ~LocalNativeSdk() override;
  LocalNativeSdk(const LocalNativeSdk&) = delete;
  LocalNativeSdk& operator=(const LocalNativeSdk&) = delete;

  bool HasClass(std::string_view className) const override;
  void CallStatic(std::string_view className, std::string_view method,
                  std::span<const NativeArg> args) override;

  // Applies to calls made from now on.
  void SetSettings(const LocalSdkSettings& settings);
  LocalSdkSettings settings() const;

  std::vector<NativeCall> Calls() const;
  void ClearCalls();

  // Main thread, once per frame: sends the answers that are due on the real clock.
  void Update();
  // Sends the foreground / background report.
  void OnAppFocus(bool hasFocus);

  // Answers scheduled and not yet sent.
  std::size_t PendingAnswers() const;
  // Threaded mode: blocks until the stand-in's thread has sent every answer handed to it.
  void WaitIdle();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Binds a new stand-in as the native side and makes the persistent object that drives it
// (real-clock pump and focus reports). Needs a running engine::Runtime; the program calls it
// once, before Osk::Client::Osk::Init:
//   Osk::Native::BindLocalStandIn(Osk::Native::LocalSdkSettings::FromEnvironment(options.sdkMode));
std::shared_ptr<LocalNativeSdk> BindLocalStandIn(const LocalSdkSettings& settings);

}  // namespace Osk::Native
