/*
 * Runs a rewarded-video button from click to payout. A click asks the ad controller for a video;
 * its complete signal only arms shouldAddCoinByAD, and the close signal that follows pays the
 * reward, so complete has to arrive before close. The signals carry a source name that decides
 * whether this button pays or just lowers its displayed count. A one-second loop repaints the
 * button while videos are left. A separate component moves a shine across an advert.
 */
#include "frontend/services/video_ad_button.h"

#include <algorithm>
#include <memory>

#include "app/base/ui_event_center.h"
#include "app/locale/localize_util.h"
#include "app/views/context_manager.h"
#include "app/widgets/color_util.h"
#include "app/widgets/toast.h"
#include "data/player/game_data.h"
#include "economy/missions/daily_task_data.h"
#include "data/player/player_info.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/attribution_tracker.h"
#include "frontend/services/video_reward_hooks.h"
#include "frontend/services/video_views.h"

namespace {

// Opens the front end's free-hint view, which takes nothing from its context.
class FreeHintNoticeContext : public BaseContext {
 public:
  FreeHintNoticeContext() : BaseContext(UIType::FreeHintView) {}
};

// Null while there are no settings or they have no ad section. The pointer is borrowed from the
// current settings, so callers fetch it at the moment of use and fall back to 0.
const AdConfig* AdSettings() {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->adsettings ? settings->adsettings.get() : nullptr;
}

}  // namespace

void VideoADButton::OnWake() {
  PuzzleAdController* ads = PuzzleAdController::Instance();
  if (!ads) return;  // the app is quitting
  completeToken_ = ads->onRewardVideoComplete.Add(*this, [this](const std::string& from) { OnRewardVideoComplete(from); });
  closeToken_ = ads->onRewardVideoClose.Add(*this, [this](const std::string& from) { OnRewardVideoClose(from); });
}

// The controller may already be gone when the app quits, and the button may be destroyed first, so
// both are looked up again before their handlers are removed.
void VideoADButton::OnDestroy() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->onRewardVideoComplete.Remove(completeToken_);
    ads->onRewardVideoClose.Remove(closeToken_);
  }
  if (engine::Button* button = videoButton.Get()) button->onClick.Remove(clickToken_);
}

void VideoADButton::OnStart() {
  if (engine::Button* button = videoButton.Get()) clickToken_ = button->onClick.Add(*this, [this] { OnWatchVideoClick(); });
}

void VideoADButton::OnEnable() {
  const int count = GameData::GetRemainingVideoCount();
  SetVideoCount(count);
  // With no videos left the loop isn't needed: SetVideoCount has already painted the empty state.
  if (count > 0) StartRoutine(RefreshLoop());
}

void VideoADButton::SetVideoCount(int count) {
  videoADCount = count;
  if (count <= 0) {
    if (engine::UIText* text = txtVideoCount.Get()) text->SetEnabled(false);
    if (engine::UIImage* image = imgVideoCount.Get()) image->SetEnabled(false);
    RefreshState();
  } else {
    // Shown again once videos are back (a new day after a day used up).
    if (engine::UIText* text = txtVideoCount.Get()) {
      text->SetEnabled(true);
      text->text = std::to_string(count);
    }
    if (engine::UIImage* image = imgVideoCount.Get()) image->SetEnabled(true);
  }
}

engine::UIImage* VideoADButton::StatusImage() {
  if (!statuImage && !statusLookedUp_) {
    // Set before the search, so a missing child isn't searched for again on every pass of the
    // refresh loop.
    statusLookedUp_ = true;
    if (engine::Object* video = object().FindChild("video")) statuImage = video->GetComponent<engine::UIImage>();
  }
  return statuImage.Get();
}

// Does nothing, not even for the count badge, unless the button exists and its object carries an
// image.
void VideoADButton::RefreshState() {
  engine::Button* button = videoButton.Get();
  if (!button || !button->object().GetComponent<engine::UIImage>()) return;
  if (videoFrom == VideoFrom::shop) {
    if (videoADCount > 0) {
      if (engine::UIImage* status = StatusImage()) status->sprite = kShopVideoSprite;
    }
  } else if (videoFrom == VideoFrom::gamepage) {
    if (engine::UIText* hint = txtFreeHint.Get()) {
      hint->outlineColor = ColorUtil::HexToColor(videoADCount > 0 ? "59afacff" : "848484ff");
    }
  }
  if (engine::UIImage* image = imgVideoCount.Get()) image->object().SetActive(videoADCount > 0);
}

// Picks up count changes made between ticks, so a new state can show up to a second late. Ends
// itself once the count reaches zero.
engine::Routine VideoADButton::RefreshLoop() {
  while (true) {
    if (videoADCount <= 0) {
      if (engine::UIText* text = txtVideoCount.Get()) text->SetEnabled(false);
      if (engine::UIImage* image = imgVideoCount.Get()) image->SetEnabled(false);
      RefreshState();
      co_return;
    }
    RefreshState();
    co_await engine::WaitSeconds(1.0f);
  }
}

void VideoADButton::OnWatchVideoClick() {
  // Out of videos: tell the player the daily number from the settings instead of asking for an ad.
  if (videoADCount <= 0) {
    const AdConfig* settings = AdSettings();
    auto text = LocalizeUtil::Format(LocalizeUtil::GetString("str_Youcouldwatc"),
                                     LocalizeUtil::Args(settings ? settings->videoTimes : 0));
    Toast::showToast(text.value_or(""));
    return;
  }
  if (videoFrom == VideoFrom::shop) VideoRewardHooks::MarkShopUserAction();
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(videoFrom, *this);
  if (videoFrom == VideoFrom::gamepage) {
    AttributionTracker::Track("game_free_coins");
  } else if (videoFrom == VideoFrom::shop) {
    AttributionTracker::Track("shop_free_coins");
  }
}

void VideoADButton::OnRewardVideoComplete(const std::string& /*from*/) { shouldAddCoinByAD = true; }

void VideoADButton::OnRewardVideoClose(const std::string& from) {
  // A video closed before it was completed never set the flag, so it earns nothing and leaves the
  // count alone.
  if (!shouldAddCoinByAD) return;
  shouldAddCoinByAD = false;
  if (from == EnumName(videoFrom)) {
    TaskDataDailyVideo::OnProgress();
    GiveVideoReward(from);
    return;
  }
  // Another source's video pays nothing here but uses up the shared allowance: a shop button
  // showing 3 drops to 2 after a gamepage video. "game_tip" isn't listed because its payer doesn't
  // record the video in GameData.
  if (from == "gamepage" || from == "shop" || from == "promotion_shopclose") SetVideoCount(videoADCount - 1);
}

void VideoADButton::GiveVideoReward(const std::string& /*from*/) {
  // Records the video first and shows the remaining count that GameData returns, rather than
  // subtracting locally.
  SetVideoCount(GameData::OnRewardedVideoWatched());
  const float delay = videoFrom == VideoFrom::shop ? kShopDelay : DEFAULT_DELAY_TIME;
  if (videoFrom == VideoFrom::gamepage) {
    ContextManager::Instance().Push(std::make_shared<FreeHintNoticeContext>());
  } else {
    const AdConfig* settings = AdSettings();
    GameData::GetPlayerData().AddCoin(settings ? settings->videoReward : 0, CoinChangeType::video, true, delay);
  }
  // Sent after the coins are added.
  if (videoFrom == VideoFrom::shop) UIEventCenter::Instance().SendEvent(UIEventType::UI_Close_Shop);
}

// ---- UIAdsLight ----

void UIAdsLight::OnStart() {
  start = {-500, 0, 0};
  transform().SetLocalPosition(start);
  StartRoutine(Sweep());
}

// One cycle lasts about three seconds: wait, sweep, wait. The shine therefore rests two seconds
// between sweeps.
engine::Routine UIAdsLight::Sweep() {
  while (true) {
    co_await engine::WaitSeconds(1.0f);
    transform().SetLocalPosition(start);
    float elapsed = 0;
    while (elapsed < 1.0f) {
      co_await engine::NextFrame();
      // Capped at 1 so that a long frame can't overshoot and the last step lands exactly on 500.
      // With start.x at -500, an elapsed time of 0.25 gives -250.
      elapsed = std::min(1.0f, elapsed + engine::Time::frameDelta());
      engine::Vector3 p = transform().localPosition();
      p.x = start.x + (500.0f - start.x) * elapsed;
      transform().SetLocalPosition(p);
    }
    co_await engine::WaitSeconds(1.0f);
  }
}
