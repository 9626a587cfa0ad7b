// The video dialogs: the offer of coins for a rewarded video (opened when the player lacks
// coins, source game_tip, and when the coin shop is left without any action, source
// promotion_shopclose) and the waiting view with its spinning image.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_sources.h"

class VideoADPromoViewContext : public BaseContext {
 public:
  explicit VideoADPromoViewContext(VideoFrom from) : BaseContext(UIType::VideoADPromoView), videoFrom(from) {}
  VideoFrom videoFrom;
};

class VideoADPromoView : public AnimateView {
 public:
  // Set in the template.
  engine::Handle<engine::UIText> textCoin;
  VideoFrom videoFrom = VideoFrom::game_tip;
  bool shouldAddCoinByAD = false;

  void OnInit() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnEnter(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;

  // The template's watch button.
  void WatchVideoAd();
  // The template's close button.
  void Close();
  void OnRewardVideoComplete(const std::string& from);
  void OnRewardVideoClose(const std::string& from);

  // Coins paid for the video: the settings' coins per video, their event after 0.1 s.
  static constexpr float kPayDelay = 0.1f;

 private:
  engine::SignalToken completeToken_ = 0;
  engine::SignalToken closeToken_ = 0;
};

class VideoLoadingViewContext : public BaseContext {
 public:
  explicit VideoLoadingViewContext(std::function<void()> onClosed) : BaseContext(UIType::VideoLoadingView) {
    if (onClosed) onVideClosed.Add(std::move(onClosed));
  }
  engine::Signal<> onVideClosed{"onVideClosed"};
};

class VideoLoadingView : public BaseView {
 public:
  engine::Handle<engine::UIImage> loadingImage;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  // The close button.
  void OnClose();

 private:
  engine::Routine Spin();
  std::shared_ptr<VideoLoadingViewContext> loadingContext_;
};
