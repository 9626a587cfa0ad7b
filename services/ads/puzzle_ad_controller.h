// PuzzleAdController: the one place through which the game asks for advertisements.
//
// Requests go to the SDK bridge with fixed placement ids: "263" for the back-navigation
// interstitial, "261" for the level-passed interstitial and its preload check, "267" for every
// rewarded video. The controller paces nothing: the native side decides whether an advert is
// ready and shown. Every outcome is reported as an attribution event with the request's source.
//
// Rewarded videos. `ShowRewardVideoAd(from)` stores `from` as `videoFrom` and asks the bridge;
// the bridge's answers become the game-side signals below, each emitted with `videoFrom`
// through the main-thread dispatcher in the frame after the answer arrived. Whether a signal has listeners is decided
// when the answer arrives; the listeners and `videoFrom` are read when the hand-over runs. A
// failed video also shows the "no network" toast, with or without listeners. A new request
// replaces the bridge's delegate slots and `videoFrom`, so later answers carry the latest
// request's source.
//
// Each request answers at most once per kind and nothing after it has ended (hidden or
// failed): a repeated or late answer is logged and dropped, so nobody is paid twice and the
// reward always comes before the close. Answers naming another placement than the request's
// are dropped the same way. A request made on behalf of a component (the `requester`
// overloads) ends quietly when that component is destroyed: its remaining answers reach
// nobody.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/base/component_singleton.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "services/ads/ad_sources.h"

class PuzzleAdController : public ComponentSingleton<PuzzleAdController> {
 public:
  static constexpr std::string_view kBackInterstitialId = "263";
  static constexpr std::string_view kPassLevelInterstitialId = "261";
  static constexpr std::string_view kRewardVideoId = "267";
  // The localized text of the toast shown when a rewarded video fails.
  static constexpr std::string_view kNoNetworkKey = "str_Nonetworkcon";

  // Rewarded-video signals; each receives the `from` text of the latest request.
  engine::Signal<const std::string&> onRewardVideoShowed{"onRewardVideoShowed"};
  engine::Signal<const std::string&> onRewardVideoComplete{"onRewardVideoComplete"};
  engine::Signal<const std::string&> onRewardVideoClose{"onRewardVideoClose"};
  engine::Signal<const std::string&> onRewardVideoError{"onRewardVideoError"};
  // Interstitial closed or failed.
  engine::Signal<> onInterstitialClose{"onInterstitialClose"};
  engine::Signal<> onInterstitialError{"onInterstitialError"};

  // The source text of the latest rewarded-video request.
  std::string videoFrom;

  void ShowBackInterstitialAd(AdFrom from);
  void ShowPassLevelInterstitialAd(AdFrom from);
  // Resetting a level shows no advert.
  void ShowResetInterstitialAd(AdFrom from);
  void CheckPreloadInterstitialAd(const std::string& adUnitId);

  void ShowRewardVideoAd(const std::string& from);
  void ShowRewardVideoAd(VideoFrom from);
  // The same on behalf of `requester`: once it is destroyed the request's answers are dropped.
  void ShowRewardVideoAd(const std::string& from, const engine::Component& requester);
  void ShowRewardVideoAd(VideoFrom from, const engine::Component& requester);

  // Only logs: the game shows no banner.
  void ShowBanner();
  void HideBanner();
  // The native advert is never shown; hiding it still asks the bridge.
  void ShowNative();
  void HideNative();

  // True from a rewarded-video request until its hide or failure answer (tests, views).
  bool IsRewardVideoOpen() const;

 private:
  struct VideoRequest;
  struct InterstitialRequest;

  void ShowInterstitial(std::string_view adUnitId, AdFrom from);
  void RequestVideo(const std::string& from, std::shared_ptr<const engine::LifeToken> requester);
  // Hands `signal`'s emission with the then current `videoFrom` to the main thread, when it
  // has listeners now.
  void DispatchVideo(engine::Signal<const std::string&> PuzzleAdController::*signal,
                     const std::shared_ptr<VideoRequest>& request);
  void DispatchInterstitial(engine::Signal<> PuzzleAdController::*signal);
  // Waits one frame on the dispatcher, then emits unless the controller or the requester is gone.
  static engine::Routine EmitNextFrame(engine::Handle<PuzzleAdController> self,
                                       engine::Signal<const std::string&> PuzzleAdController::*signal,
                                       std::weak_ptr<const engine::LifeToken> requester, bool tied);

  std::shared_ptr<VideoRequest> video_;
  std::shared_ptr<InterstitialRequest> interstitial_;
  std::uint64_t lastRequestId_ = 0;
};
