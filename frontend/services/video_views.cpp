/*
 * Drives two video views: an offer that pays coins for a watched video, and a loading screen with
 * a spinning image. The offer listens to the ad controller for its whole life, remembers a
 * completed video, and pays when the close signal names one of its own sources. The loading screen
 * shares ownership of its context so that it can report a cancel after it has been popped.
 */
#include "frontend/services/video_views.h"

#include <fmt/format.h>

#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "data/player/game_data.h"
#include "economy/missions/daily_task_data.h"
#include "data/player/player_info.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "services/ads/puzzle_ad_controller.h"
#include "frontend/services/video_reward_hooks.h"

namespace {

// Coins per video, or 0 when the settings or their ad section are absent.
int VideoReward() {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->adsettings ? settings->adsettings->videoReward : 0;
}

}  // namespace

// ---- VideoADPromoView ----

void VideoADPromoView::OnInit() {
  AnimateView::OnInit();
  PuzzleAdController* ads = PuzzleAdController::Instance();
  if (!ads) return;  // the app is quitting
  completeToken_ = ads->onRewardVideoComplete.Add(*this, [this](const std::string& from) { OnRewardVideoComplete(from); });
  closeToken_ = ads->onRewardVideoClose.Add(*this, [this](const std::string& from) { OnRewardVideoClose(from); });
}

void VideoADPromoView::OnDestroy() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->onRewardVideoComplete.Remove(completeToken_);
    ads->onRewardVideoClose.Remove(closeToken_);
  }
  AnimateView::OnDestroy();
}

void VideoADPromoView::OnStart() {
  engine::UIText* text = textCoin.Get();
  if (!text) return;
  const std::string coins = fmt::format("<color=#FFD437FF>{}</color>", VideoReward());
  const std::string line =
      LocalizeUtil::Format(LocalizeUtil::GetString("str_Watchavideot1"), {coins}).value_or(coins);
  text->object().GetOrAddComponent<MultiText>()->SetFixedText("str_Watchavideot1", line);
}

void VideoADPromoView::OnEnter(BaseContext* context) {
  AnimateView::OnEnter(context);
  // With any other context type the cast gives null and videoFrom keeps its earlier value.
  if (auto* promo = dynamic_cast<VideoADPromoViewContext*>(context)) videoFrom = promo->videoFrom;
}

void VideoADPromoView::OnExitAnimEnd(BaseContext* /*context*/) { DestroySelf(); }

void VideoADPromoView::WatchVideoAd() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(videoFrom, *this);
}

void VideoADPromoView::Close() { ContextManager::Instance().Pop(UIType::VideoADPromoView, true); }

void VideoADPromoView::OnRewardVideoComplete(const std::string& /*from*/) { shouldAddCoinByAD = true; }

// Pays only if a completed video came first, and only for the two sources below; the view closes
// in every case, even when nothing was earned.
void VideoADPromoView::OnRewardVideoClose(const std::string& from) {
  if (shouldAddCoinByAD) {
    shouldAddCoinByAD = false;
    bool pay = false;
    if (from == "promotion_shopclose") {
      TaskDataDailyVideo::OnProgress();
      // Counts against the daily allowance. The "game_tip" branch skips this call, so tip videos
      // pay the same coins without using up one of the day's videos.
      GameData::OnRewardedVideoWatched();
      pay = true;
    } else if (from == "game_tip") {
      TaskDataDailyVideo::OnProgress();
      pay = true;
    }
    if (pay) GameData::GetPlayerData().AddCoin(VideoReward(), CoinChangeType::video, true, kPayDelay);
  }
  Close();
}

// ---- VideoLoadingView ----

void VideoLoadingView::OnEnter(BaseContext* context) {
  // Held as a shared pointer because OnClose needs the context after this call has returned. A
  // context of another type leaves it null, which makes OnClose do nothing.
  loadingContext_ = std::dynamic_pointer_cast<VideoLoadingViewContext>(BaseContext::Share(context));
  BaseView::OnEnter(context);
  SetActive(true);
  if (loadingImage) StartRoutine(Spin());
}

engine::Routine VideoLoadingView::Spin() {
  float angle = 0;
  while (true) {
    co_await engine::NextFrame();
    // Fetched anew after each wait, since the image may be destroyed between frames; the routine
    // then ends.
    engine::UIImage* image = loadingImage.Get();
    if (!image) co_return;
    // A full turn every 2 seconds, linear, without end.
    angle += 180.0f * engine::Time::frameDelta();
    // Wraps while keeping the remainder, so the speed stays even: 361.8 becomes 1.8.
    if (angle >= 360.0f) angle -= 360.0f;
    image->object().transform().SetLocalEulerAngles({0, 0, angle});
  }
}

void VideoLoadingView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  DestroySelf();
}

void VideoLoadingView::OnClose() {
  // The local copy keeps the context alive through the pop, whose exit handling destroys this
  // view. No member may be used after the pop.
  std::shared_ptr<VideoLoadingViewContext> context = loadingContext_;
  // With nobody listening for the cancel, the view stays open.
  if (!context || context->onVideClosed.Count() == 0) return;
  ContextManager::Instance().Pop(UIType::VideoLoadingView, true);
  context->onVideClosed.Emit();
}
