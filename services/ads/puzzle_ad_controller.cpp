/*
 * Turns each advert request into a shared record plus a set of callbacks handed to the SDK bridge.
 * Interstitials and videos each have one current record, and a new request replaces it. A callback
 * first compares its own record with the current one, then updates the record's flags, sends an
 * attribution event if that outcome has one, and queues the game-side signal on the main-thread
 * dispatcher. Since the signal runs later, the controller, and for videos also the requester, is
 * checked again just before emitting.
 */
#include "services/ads/puzzle_ad_controller.h"

#include <utility>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/base/main_thread_dispatcher.h"
#include "app/locale/localize_util.h"
#include "app/widgets/toast.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "services/analytics/attribution_tracker.h"
#include "services/sdk/osk.h"

// State of one video request, shared by its callbacks and `video_`. `shown` and `rewarded` each
// block a repeat of their own answer, while `ended` blocks every later one.
struct PuzzleAdController::VideoRequest {
  std::uint64_t id = 0;
  std::string from;
  // Empty when nobody asked to be tied to the request.
  std::shared_ptr<const engine::LifeToken> requester;
  bool shown = false;
  bool rewarded = false;
  bool ended = false;

  // A request without a token is tied to nobody, so this stays false for it.
  bool RequesterGone() const { return requester && !requester->alive; }
};

// Keeps its placement id because two placements share the one `interstitial_` slot, and an answer
// must name the one this request asked for.
struct PuzzleAdController::InterstitialRequest {
  std::uint64_t id = 0;
  std::string adUnitId;
  bool shown = false;
  bool ended = false;
};

namespace {

using Bridge = ::Osk::Client::Osk;

// Why an answer is dropped, or nothing when it may be handled.
template <class Request>
const char* AnswerFault(const Request* current, const std::shared_ptr<Request>& request,
                             const std::string& strategyId, std::string_view placement) {
  // Comparing addresses is enough: the callback keeps its record alive, so a newer record cannot
  // have been given the same address.
  if (current != request.get()) return "it belongs to an earlier request";
  if (strategyId != placement) return "it names another placement";
  if (request->ended) return "the request has already ended";
  return nullptr;
}

void LogDropped(std::string_view answer, const std::string& strategyId, const char* why) {
  DebugLog::LogWarning(
      fmt::format("PuzzleAdController: {} for placement \"{}\" dropped: {}", answer, strategyId, why));
}

}  // namespace

// ---- interstitials ----

void PuzzleAdController::ShowBackInterstitialAd(AdFrom from) { ShowInterstitial(kBackInterstitialId, from); }

void PuzzleAdController::ShowPassLevelInterstitialAd(AdFrom from) {
  ShowInterstitial(kPassLevelInterstitialId, from);
}

void PuzzleAdController::ShowResetInterstitialAd(AdFrom /*from*/) {}

void PuzzleAdController::CheckPreloadInterstitialAd(const std::string& adUnitId) {
  // The bridge's accessors give null while it is not initialised, and the check is then skipped.
  if (auto* ads = Bridge::InterstitialAd()) ads->CheckPreloadAd(adUnitId);
}

void PuzzleAdController::ShowInterstitial(std::string_view adUnitId, AdFrom from) {
  const std::string fromName = EnumText(from);
  DebugLog::LogError(fmt::format("ShowInterstitial >>> unitid={}, from={}", adUnitId, fromName));
  Osk::Client::TrackParams params;
  params["From"] = fromName;

  auto request = std::make_shared<InterstitialRequest>();
  request->id = ++lastRequestId_;
  request->adUnitId = std::string(adUnitId);
  // Replacing the record is what retires the previous request: its callbacks still hold the old
  // one and fail the comparison from here on.
  interstitial_ = request;
  // The bridge may keep the callbacks longer than the controller lives, so they capture a handle
  // that then gives null, not `this`.
  engine::Handle<PuzzleAdController> self(this);

  // Each answer is checked against the request it was made for before anything happens.
  auto accept = [self, request](const char* answer, const std::string& strategyId) {
    PuzzleAdController* controller = self.Get();
    if (!controller) return false;
    const char* fault = AnswerFault(controller->interstitial_.get(), request, strategyId,
                                         request->adUnitId);
    if (fault) LogDropped(answer, strategyId, fault);
    // True also means that the controller is alive, which is why the callbacks use `self->` after
    // it without another test.
    return fault == nullptr;
  };

  auto shown = [self, request, params, accept](const std::string& strategyId) {
    if (!accept("interstitial shown", strategyId)) return;
    if (request->shown) return LogDropped("interstitial shown", strategyId, "it came twice");
    request->shown = true;
    DebugLog::Log("插屏成功展示");
    AttributionTracker::TrackRichEvent("interstital_ad_succeed", params);
  };
  auto failed = [self, request, params, accept](const std::string& strategyId) {
    if (!accept("interstitial failure", strategyId)) return;
    // Set before anything else is called, so a further answer arriving during the calls below is
    // already refused.
    request->ended = true;
    DebugLog::Log("插屏展示失败");
    self->DispatchInterstitial(&PuzzleAdController::onInterstitialError);
    AttributionTracker::TrackRichEvent("interstital_ad_failed", params);
  };
  // Closing sends no attribution event, and it is accepted whether or not a shown answer came
  // first.
  auto hidden = [self, request, accept](const std::string& strategyId) {
    if (!accept("interstitial hide", strategyId)) return;
    request->ended = true;
    DebugLog::Log("插屏隐藏");
    self->DispatchInterstitial(&PuzzleAdController::onInterstitialClose);
  };

  auto* ads = Bridge::InterstitialAd();
  if (!ads) {
    DebugLog::LogError("ShowInterstitial >>> the SDK bridge is not initialised");
    return;
  }
  ads->Show(std::string(adUnitId), shown, failed, hidden);
}

// The signal is passed as a member pointer and looked up on the controller only when the queued
// action runs, so no reference to a destroyed signal can be left behind.
void PuzzleAdController::DispatchInterstitial(engine::Signal<> PuzzleAdController::*signal) {
  if ((this->*signal).Count() == 0) return;
  engine::Handle<PuzzleAdController> self(this);
  MainThreadDispatcher::EnqueueAction([self, signal] {
    if (PuzzleAdController* controller = self.Get()) (controller->*signal).Emit();
  });
}

// ---- rewarded videos ----

void PuzzleAdController::ShowRewardVideoAd(const std::string& from) { RequestVideo(from, nullptr); }

void PuzzleAdController::ShowRewardVideoAd(VideoFrom from) { RequestVideo(EnumText(from), nullptr); }

void PuzzleAdController::ShowRewardVideoAd(const std::string& from,
                                           const engine::Component& requester) {
  // The token, not the component, goes into the request, so the request neither owns the component
  // nor reads it later.
  RequestVideo(from, requester.lifeToken());
}

void PuzzleAdController::ShowRewardVideoAd(VideoFrom from, const engine::Component& requester) {
  RequestVideo(EnumText(from), requester.lifeToken());
}

// False before the first request, when there is no record yet.
bool PuzzleAdController::IsRewardVideoOpen() const { return video_ && !video_->ended; }

void PuzzleAdController::RequestVideo(const std::string& from,
                                      std::shared_ptr<const engine::LifeToken> requester) {
  // Overwritten at once, even if an earlier emission is still waiting. If a reward for "shop" is
  // queued and a "mission" request follows before the next frame, the listeners receive "mission".
  videoFrom = from;
  auto request = std::make_shared<VideoRequest>();
  request->id = ++lastRequestId_;
  request->from = from;
  request->requester = std::move(requester);
  video_ = request;

  Osk::Client::TrackParams params;
  params["From"] = from;
  engine::Handle<PuzzleAdController> self(this);

  auto accept = [self, request](const char* answer, const std::string& strategyId) {
    PuzzleAdController* controller = self.Get();
    if (!controller) return false;
    const char* fault =
        AnswerFault(controller->video_.get(), request, strategyId, kRewardVideoId);
    // Tested only when nothing else is wrong with the answer. It also ends the request, so any
    // later answer is dropped as already ended and IsRewardVideoOpen turns false.
    if (!fault && request->RequesterGone()) {
      request->ended = true;
      fault = "its requester is gone";
    }
    if (fault) LogDropped(answer, strategyId, fault);
    return fault == nullptr;
  };

  auto reward = [self, request, params, accept](const std::string& strategyId) {
    if (!accept("video reward", strategyId)) return;
    if (request->rewarded) return LogDropped("video reward", strategyId, "it came twice");
    // A reward does not end the request, because the hide answer is still to come and has to pass
    // the check.
    request->rewarded = true;
    DebugLog::Log("激励完成");
    self->DispatchVideo(&PuzzleAdController::onRewardVideoComplete, request);
    AttributionTracker::TrackRichEvent("ad_viedo_rewarded", params);
  };
  auto shown = [self, request, params, accept](const std::string& strategyId) {
    if (!accept("video shown", strategyId)) return;
    if (request->shown) return LogDropped("video shown", strategyId, "it came twice");
    request->shown = true;
    DebugLog::Log("激励展示成功");
    AttributionTracker::TrackRichEvent("ad_viedo_showed", params);
    self->DispatchVideo(&PuzzleAdController::onRewardVideoShowed, request);
  };
  auto failed = [self, request, params, accept](const std::string& strategyId) {
    if (!accept("video failure", strategyId)) return;
    request->ended = true;
    DebugLog::Log("激励展示失败");
    AttributionTracker::TrackRichEvent("ad_viedo_loading_failed", params);
    self->DispatchVideo(&PuzzleAdController::onRewardVideoError, request);
    // Called directly, not through DispatchVideo, so it does not depend on that method's listener
    // check.
    Toast::showToast(LocalizeUtil::GetString(kNoNetworkKey));
  };
  auto hidden = [self, request, accept](const std::string& strategyId) {
    if (!accept("video hide", strategyId)) return;
    request->ended = true;
    DebugLog::Log("激励隐藏");
    self->DispatchVideo(&PuzzleAdController::onRewardVideoClose, request);
  };

  auto* videos = Bridge::RewardVideoAd();
  if (!videos) {
    DebugLog::LogError("ShowRewardVideoAd >>> the SDK bridge is not initialised");
    return;
  }
  // The four callbacks have the same signature, so swapping two of them would compile and silently
  // turn, say, a failure into a reward. The order is reward, shown, failed, hidden.
  videos->Show(std::string(kRewardVideoId), reward, shown, failed, hidden);
}

void PuzzleAdController::DispatchVideo(
    engine::Signal<const std::string&> PuzzleAdController::*signal,
    const std::shared_ptr<VideoRequest>& request) {
  // With no listener at this moment nothing is queued, so one added before the next frame does not
  // hear this answer.
  if ((this->*signal).Count() == 0) return;
  MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
  if (!dispatcher) return;  // the app is quitting
  dispatcher->Enqueue(EmitNextFrame(engine::Handle<PuzzleAdController>(this), signal,
                                    request->requester, request->requester != nullptr));
}

// A static coroutine with parameters taken by value: they are copied into its frame and stay valid
// across the wait, whereas `this` could be destroyed in the meantime.
engine::Routine PuzzleAdController::EmitNextFrame(
    engine::Handle<PuzzleAdController> self,
    engine::Signal<const std::string&> PuzzleAdController::*signal,
    std::weak_ptr<const engine::LifeToken> requester, bool tied) {
  co_await engine::NextFrame();
  PuzzleAdController* controller = self.Get();
  if (!controller) co_return;
  // `tied` is needed because a weak pointer made from no token and one whose token has been freed
  // both lock to null; the first must still emit, the second must not.
  if (tied) {
    auto token = requester.lock();
    // Both tests count: the token may be freed already, or still be held by the request's record
    // after its component was destroyed, with `alive` then false.
    if (!token || !token->alive) co_return;  // the requester went away while this waited
  }
  (controller->*signal).Emit(controller->videoFrom);
}

// ---- banner and native advert ----

void PuzzleAdController::ShowBanner() { DebugLog::Log("调用 banner广告！"); }

void PuzzleAdController::HideBanner() {
  // Passed on to the bridge although ShowBanner only logs.
  if (auto* banner = Bridge::Banner()) banner->Hide();
}

void PuzzleAdController::ShowNative() {}

void PuzzleAdController::HideNative() {
  if (auto* native = Bridge::NativeAd()) native->Hide();
}
