// The SDK bridge: the game-side half of the connection to the native SDK.
//
// `Osk::Client::Osk::Init()` makes one persistent object "Osk" carrying one component per SDK
// service, published through the facade's static accessors, and a child object "Controller"
// with the callback receiver (controller.h). Each service turns a game request into a static
// call on the native class, after storing the request's delegates in the receiver's slots.
// A native call goes out only when the receiver has bound its native class handles, which it
// does on its first frame when a native back end is bound (native_backend.h); otherwise the
// call is skipped without a message, and stored delegates then never fire.
//
// The bridge reports nothing itself: a request that cannot be encoded (a tracked event with
// text that is not UTF-8) throws, and the callers of the event tracker catch and log it.
// Main thread only; native callbacks arrive as main-thread messages (native_messages.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/component.h"
#include "services/sdk/delegates.h"

namespace Osk::Client {

// Text keys to text values, in insertion order.
using TrackParams = nlohmann::ordered_map<std::string, std::string>;

// The JSON text of `dic`: one object with one string member per entry, in the map's order.
// Throws nlohmann::json::exception for text that is not UTF-8.
std::string TrackParamsToJson(const TrackParams& dic);

class InterstitialAd : public engine::Component {
 public:
  void Show(const std::string& strategyId, AdDelegates::DidShow didShow,
            AdDelegates::DidFail didFail, AdDelegates::DidHide didHide);
  void CheckPreloadAd(const std::string& strategyId);
};

class RewardVideoAd : public engine::Component {
 public:
  void Show(const std::string& strategyId, AdDelegates::DidReward didReward,
            AdDelegates::DidShow didShow, AdDelegates::DidFail didFail,
            AdDelegates::DidHide didHide);
  void registerDidReceive(const std::string& strategyId, AdDelegates::DidReceive didReceive);
};

class ExitAd : public engine::Component {
 public:
  void Show(const std::string& strategyId, AdDelegates::DidExit didEixt);
};

class EventTracker : public engine::Component {
 public:
  // Sends the event with an empty text as its parameters.
  void Track(const std::string& eventName);
  // Sends the event with the JSON text of `dic` ("{}" for an empty map).
  void Track(const std::string& eventName, const TrackParams& dic);
  void SetAppStatusCallback(AppDelegates::DidAppStatus didAppStatus);
};

class Banner : public engine::Component {
 public:
  void Show(const std::string& strategyId, BannerPosition bannerPositon, BannerSize bannerSize);
  void Hide();
};

// The native advertisement that the SDK calls its pause advertisement.
class NativeAd : public engine::Component {
 public:
  void Show(const std::string& strategyId);
  void Hide();
};

class TimingReward : public engine::Component {
 public:
  // Stores the delegate only; the native side keeps its own list of timed strategies.
  void Register(const std::vector<std::string>& strategyIds,
                AppDelegates::DidTimingReward didTimingReward);
};

// The app guide has no native counterpart on the platforms this game ships on: it shows
// nothing and measures nothing.
class AppGuide : public engine::Component {
 public:
  void Show(Point point);
  void Hide();
  Point GetSize() const;
};

class Feedback : public engine::Component {
 public:
  // Asks the native side for its rating guide.
  void Show();
};

class Osk : public engine::Component {
 public:
  // Once per run: later calls do nothing. When an object named "Osk" already exists nothing
  // is created and the bridge is only marked initialised (the accessors then stay empty).
  static void Init();
  static bool isInitialized();
  static std::string Version() { return "2.1.5"; }

  // The service components, nullptr before Init (or when Init found a foreign "Osk").
  static ::Osk::Client::InterstitialAd* InterstitialAd();
  static ::Osk::Client::RewardVideoAd* RewardVideoAd();
  static ::Osk::Client::ExitAd* ExitAd();
  static ::Osk::Client::EventTracker* EventTracker();
  static ::Osk::Client::Banner* Banner();
  static ::Osk::Client::NativeAd* NativeAd();
  static ::Osk::Client::TimingReward* TimingReward();
  static ::Osk::Client::AppGuide* AppGuide();
  static ::Osk::Client::Feedback* Feedback();

  void OnStart() override;
};

}  // namespace Osk::Client
