/*
 * Turns game requests into static calls on native classes and keeps the bridge's state for the
 * current runtime. Init creates the object with its services and the callback receiver, and the
 * accessors hand out those components from the state. A request that has delegates stores them in
 * the receiver first, then goes through CallNative, which picks the class handle by target.
 * Tracked events also come in from the lower layers, through the sender that Init installs.
 */
#include "services/sdk/osk.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "app/base/attribution_tracker.h"
#include "engine/base/log.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "services/sdk/controller.h"

namespace Osk::Client {

namespace {

using Native::Controller;
using Native::NativeArg;
using Native::NativeClass;

// The bridge belongs to one runtime: a test that starts a fresh runtime starts with a bridge
// that is not initialised, instead of one whose objects died with the previous runtime.
struct BridgeState {
  // 0 stands for no current runtime; State compares this with the current id to notice a change.
  std::uint64_t runtimeId = 0;
  bool initialized = false;
  // Inside this namespace a plain `Osk` finds the facade class, so the service types are spelled
  // from the global scope.
  engine::Handle<::Osk::Client::InterstitialAd> interstitialAd;
  engine::Handle<::Osk::Client::RewardVideoAd> rewardVideoAd;
  engine::Handle<::Osk::Client::ExitAd> exitAd;
  engine::Handle<::Osk::Client::EventTracker> eventTracker;
  engine::Handle<::Osk::Client::Banner> banner;
  engine::Handle<::Osk::Client::NativeAd> nativeAd;
  engine::Handle<::Osk::Client::TimingReward> timingReward;
  engine::Handle<::Osk::Client::AppGuide> appGuide;
  engine::Handle<::Osk::Client::Feedback> feedback;
};

// Each access compares the stored runtime id with the current one and replaces the whole state
// when they differ. If the state is from runtime 1 and runtime 2 is now current, the caller gets
// id 2, `initialized` false and empty handles.
BridgeState& State() {
  static BridgeState state;
  const engine::Runtime* runtime = engine::Runtime::Current();
  const std::uint64_t id = runtime ? runtime->id() : 0;
  if (state.runtimeId != id) state = BridgeState{id};
  return state;
}

enum class Target { Ads, Tracking, Guide };

// The handle is read anew for each call because the receiver binds its classes only on its first
// frame; a request made before that is dropped, not queued. `args` views the caller's temporary
// list, which lives until the call returns, so a back end that needs the arguments later must copy
// them.
void CallNative(Target which, std::string_view method, std::initializer_list<NativeArg> args) {
  Controller* controller = Controller::Instance();
  if (!controller) return;
  const NativeClass& target = which == Target::Ads        ? controller->AndroidAdUtils
                              : which == Target::Tracking ? controller->AndroidTrackUtils
                                                          : controller->AndroidGuideUtils;
  if (!target) return;
  target.CallStatic(method, std::span<const NativeArg>(args.begin(), args.size()));
}

}  // namespace

std::string TrackParamsToJson(const TrackParams& dic) {
  // Starting from object() makes an empty map give "{}", where a default JSON value would give
  // "null". Entries level=3 then mode=hard become {"level":"3","mode":"hard"}.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : dic) object[key] = value;
  return object.dump();
}

// ---- services ----

void InterstitialAd::Show(const std::string& strategyId, AdDelegates::DidShow didShow,
                          AdDelegates::DidFail didFail, AdDelegates::DidHide didHide) {
  // There is one slot per event, not per request or strategy id, so a second Show takes over the
  // callbacks still due to the first. The slots are filled before the native call so that an
  // answer finds the delegates of its own request.
  if (Controller* c = Controller::Instance()) {
    c->interstitialDidShowDelegate = std::move(didShow);
    c->interstitialDidFailDelegate = std::move(didFail);
    c->interstitialDidHideDelegate = std::move(didHide);
  }
  CallNative(Target::Ads, "showInterstitialAd", {strategyId});
}

void InterstitialAd::CheckPreloadAd(const std::string& strategyId) {
  CallNative(Target::Ads, "checkPreloadAd", {strategyId});
}

void RewardVideoAd::Show(const std::string& strategyId, AdDelegates::DidReward didReward,
                         AdDelegates::DidShow didShow, AdDelegates::DidFail didFail,
                         AdDelegates::DidHide didHide) {
  // All four slots are overwritten, even by empty delegates, so none left from an earlier request
  // can fire for this one.
  if (Controller* c = Controller::Instance()) {
    c->rewardVideoDidShowDelegate = std::move(didShow);
    c->rewardVideoDidFailDelegate = std::move(didFail);
    c->rewardVideoDidHideDelegate = std::move(didHide);
    c->rewardVideoDidRewardDelegate = std::move(didReward);
  }
  CallNative(Target::Ads, "showRewardedVideoAd", {strategyId});
}

void RewardVideoAd::registerDidReceive(const std::string& strategyId,
                                       AdDelegates::DidReceive didReceive) {
  // One slot serves all strategy ids: the latest registration replaces the one before it.
  if (Controller* c = Controller::Instance()) c->rewardVideoDidReceiveDelegate = std::move(didReceive);
  CallNative(Target::Ads, "setAdPreloadCallback", {strategyId});
}

void ExitAd::Show(const std::string& strategyId, AdDelegates::DidExit didEixt) {
  if (Controller* c = Controller::Instance()) c->exitAdDidExitDelegate = std::move(didEixt);
  CallNative(Target::Ads, "showExitAd", {strategyId});
}

void EventTracker::Track(const std::string& eventName) {
  // Both forms of Track send two texts, so the native method sees the same argument list either
  // way.
  CallNative(Target::Tracking, "trackEvent", {eventName, std::string()});
}

void EventTracker::Track(const std::string& eventName, const TrackParams& dic) {
  // Encoded before the platform test, so that a request that cannot be encoded fails the same
  // way with or without a native side.
  std::string json = TrackParamsToJson(dic);
  CallNative(Target::Tracking, "trackEvent", {eventName, std::move(json)});
}

void EventTracker::SetAppStatusCallback(AppDelegates::DidAppStatus didAppStatus) {
  // Without a receiver the callback is lost, as nothing else keeps it.
  if (Controller* c = Controller::Instance()) c->didAppStatus = std::move(didAppStatus);
}

void Banner::Show(const std::string& strategyId, BannerPosition bannerPositon,
                  BannerSize bannerSize) {
  // NativeArg holds only text or a 32-bit integer, so the enumerators travel as numbers.
  // Renumbering either enum changes what the native side is told.
  CallNative(Target::Ads, "showBannerAd",
             {strategyId, static_cast<std::int32_t>(bannerPositon),
              static_cast<std::int32_t>(bannerSize)});
}

void Banner::Hide() { CallNative(Target::Ads, "hideBannerAd", {}); }

void NativeAd::Show(const std::string& strategyId) {
  CallNative(Target::Ads, "showPauseAd", {strategyId});
}

void NativeAd::Hide() { CallNative(Target::Ads, "hidePauseAd", {}); }

void TimingReward::Register(const std::vector<std::string>& /*strategyIds*/,
                            AppDelegates::DidTimingReward didTimingReward) {
  if (Controller* c = Controller::Instance()) c->didTimingReward = std::move(didTimingReward);
}

void AppGuide::Show(Point /*point*/) {}
void AppGuide::Hide() {}
Point AppGuide::GetSize() const { return {0, 0}; }

void Feedback::Show() { CallNative(Target::Guide, "showScoreGuide", {}); }

// ---- facade ----

void Osk::Init() {
  // The analytics of the lower layers reach the native side through the event tracker.
  AttributionTracker::SetSender([](const std::string& eventName, const TrackParams& dict) {
    ::Osk::Client::EventTracker* tracker = EventTracker();
    // Reached when the handles are empty: after a change of runtime without a new Init, or when
    // Init found an existing object and created no services.
    if (!tracker) throw std::logic_error("the SDK bridge is not initialised");
    tracker->Track(eventName, dict);
  });
  BridgeState& state = State();
  // The sender above is installed again by a repeated Init; everything below runs once per
  // runtime.
  if (state.initialized) return;
  if (!engine::Object::Find(engine::ClassName<Osk>())) {
    engine::Object* object = engine::Object::Create(engine::ClassName<Osk>());
    object->AddComponent<Osk>();
    // Inside this class the plain service names mean the static accessors, hence the full type
    // names.
    state.interstitialAd = object->AddComponent<::Osk::Client::InterstitialAd>();
    state.rewardVideoAd = object->AddComponent<::Osk::Client::RewardVideoAd>();
    state.exitAd = object->AddComponent<::Osk::Client::ExitAd>();
    state.eventTracker = object->AddComponent<::Osk::Client::EventTracker>();
    state.banner = object->AddComponent<::Osk::Client::Banner>();
    state.nativeAd = object->AddComponent<::Osk::Client::NativeAd>();
    state.timingReward = object->AddComponent<::Osk::Client::TimingReward>();
    state.appGuide = object->AddComponent<::Osk::Client::AppGuide>();
    state.feedback = object->AddComponent<::Osk::Client::Feedback>();
    Native::BaseController<Controller>::Start(object);
    object->MarkPersistent();
  }
  // Set in both cases, so a later Init does not search again or create services if the existing
  // object has gone by then.
  state.initialized = true;
}

// True does not promise services: callers must still test an accessor's result for nullptr.
bool Osk::isInitialized() { return State().initialized; }

::Osk::Client::InterstitialAd* Osk::InterstitialAd() { return State().interstitialAd.Get(); }
::Osk::Client::RewardVideoAd* Osk::RewardVideoAd() { return State().rewardVideoAd.Get(); }
::Osk::Client::ExitAd* Osk::ExitAd() { return State().exitAd.Get(); }
::Osk::Client::EventTracker* Osk::EventTracker() { return State().eventTracker.Get(); }
::Osk::Client::Banner* Osk::Banner() { return State().banner.Get(); }
::Osk::Client::NativeAd* Osk::NativeAd() { return State().nativeAd.Get(); }
::Osk::Client::TimingReward* Osk::TimingReward() { return State().timingReward.Get(); }
::Osk::Client::AppGuide* Osk::AppGuide() { return State().appGuide.Get(); }
::Osk::Client::Feedback* Osk::Feedback() { return State().feedback.Get(); }

// Only logs; the services are already in place when Init returns, without waiting for this.
void Osk::OnStart() { engine::Log::Info("Osk SDK begin init"); }

}  // namespace Osk::Client
