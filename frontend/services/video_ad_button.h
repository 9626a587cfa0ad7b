// VideoADButton: a button that plays a rewarded video, placed in view templates. On the in-game
// screen (source gamepage) an earned video opens the free-hint view; in the coin shop (source
// shop) and elsewhere it pays the settings' coins per video. It shows how many videos are left
// today; the day's allowance is shared by every button, so a video earned through another
// button of the in-game screen or the shop takes one from this button's count too.
//
// UIAdsLight: a shine that sweeps across an advert button, forever.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_sources.h"

class VideoADButton : public engine::Component {
 public:
  // Delay of the coin-change event for payouts outside the shop; the shop's is kShopDelay.
  static constexpr float DEFAULT_DELAY_TIME = 0.5f;
  static constexpr float kShopDelay = 1.2f;
  static constexpr const char* kShopVideoSprite = "icon-shopvideo";

  engine::Handle<engine::Button> videoButton;
  engine::Handle<engine::UIText> txtVideoCount;
  engine::Handle<engine::UIImage> imgVideoCount;
  // The free-hint text with its outline; may be absent.
  engine::Handle<engine::UIText> txtFreeHint;
  // Looked up once as the image of the child "video" when not set.
  engine::Handle<engine::UIImage> statuImage;
  VideoFrom videoFrom = VideoFrom::gamepage;

  int videoADCount = 0;
  bool shouldAddCoinByAD = false;

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetVideoCount(int count);
  void RefreshState();
  void OnWatchVideoClick();
  void OnRewardVideoComplete(const std::string& from);
  void OnRewardVideoClose(const std::string& from);

 private:
  engine::Routine RefreshLoop();
  void GiveVideoReward(const std::string& from);
  engine::UIImage* StatusImage();

  engine::SignalToken completeToken_ = 0;
  engine::SignalToken closeToken_ = 0;
  engine::SignalToken clickToken_ = 0;
  bool statusLookedUp_ = false;
};

class UIAdsLight : public engine::Component {
 public:
  engine::Vector3 start{-500, 0, 0};
  void OnStart() override;

 private:
  engine::Routine Sweep();
};
