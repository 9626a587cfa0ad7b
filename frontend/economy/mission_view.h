// The mission view: one scrolling list of the four daily missions, the two milestone series and
// one unlock item per game of the unlock settings, opened by pushing a MissionViewContext. On
// opening it scrolls to the first item whose reward can be claimed. The prop animation view
// shows a half-price hint reward flying up. The mission button opens the view and wears a
// badge while a reward waits; the mission video button pays coins for rewarded videos.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/templates.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MissionViewContext : public BaseContext {
 public:
  MissionViewContext() : BaseContext(UIType::MissionView) {}
};

class MissionView : public BaseView {
 public:
  static constexpr float itemHeight = 360;
  static constexpr float speceing = 40;
  // The fixed items above the unlock items.
  static constexpr int kFixedItems = 6;

  // The view now open; set when its object is made, before its items read it.
  static inline engine::Handle<MissionView> instance;

  engine::Handle<GoldInfoUI> goldInfoUI;
  engine::Handle<engine::UIText> textGold;
  engine::Template unlockPrefab;
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Object> viewPort;
  engine::Handle<engine::Object> animSecondPos;
  engine::Handle<engine::Object> animEndpos;
  engine::Handle<engine::Object> interceptTouchObj;

  void OnWake() override;
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void init();
  void OnBtnCloseClicked();

  // The list position the view scrolls to and the scroll length, as computed on opening;
  // -1 and 0 without a scroll (tests).
  float ScrollTarget() const { return scrollTarget_; }
  float ScrollDuration() const { return scrollDuration_; }

 private:
  engine::Tween scroll_;
  float scrollTarget_ = -1;
  float scrollDuration_ = 0;
};

class MissionPropAnimViewContext : public BaseContext {
 public:
  MissionPropAnimViewContext(std::string propSprite, std::function<void()> complete)
      : BaseContext(UIType::MissionPropAnimView), sprite(std::move(propSprite)), onComplete(std::move(complete)) {}
  std::string sprite;
  std::function<void()> onComplete;
};

class MissionPropAnimView : public BaseView {
 public:
  engine::Handle<engine::Object> panelOneSprite;
  engine::Handle<engine::Object> oneSpriteEndPos;
  engine::Handle<engine::UIText> oneSpriteDes;
  engine::Handle<engine::UIImage> oneSpriteImage;
  std::shared_ptr<BaseContext> missionPropAnimContext;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void init();

 private:
  engine::Sequence sequence_;
};

class MissionButton : public engine::Component {
 public:
  engine::Handle<engine::UIImage> coin;

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void updateUI();
  void onMissionClicked();
};

class MissionVideoButton : public engine::Component {
 public:
  engine::Handle<GoldInfoUI> goldInfoUI;
  engine::Handle<engine::Object> startPos;
  engine::Handle<engine::Object> endPos;
  engine::Handle<engine::UIText> goldText;
  engine::Handle<engine::Button> videoButton;
  std::string spriteOn = "VideoOn";
  std::string spriteOff = "VideoOff";

  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnWatchVideoClick();
  void OnRewardVideoComplete(const std::string& from);
  void OnRewardVideoClose(const std::string& from);

  int VideoADCount() const { return videoADCount; }

 private:
  int videoADCount = 0;
  bool shouldAddCoinByAD = false;
  std::string videoFrom;
  engine::SignalToken completeToken_{};
  engine::SignalToken closeToken_{};
};
