// The reward dialogs: the new-player day rewards (a start-up dialog), the gift button and the
// slot machine it opens, the lucky wheel of the level settlement and the compensation dialogs.
// Each pays through GameData::GiveReward or PlayerInfo and flies coins to a counter; rewards
// doubled or repeated by a rewarded video are paid only on the video's close after its
// reward, and only for the dialog's own request source.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/timer.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "app/views/ui_type.h"
#include "data/content/server_data.h"
#include "economy/rewards/compensation.h"
#include "economy/rewards/lucky_wheel.h"
#include "economy/rewards/new_player_rewards.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/dialogs/priority_dialog.h"

// Adds a dialog's rewarded-video handlers to the advertisement controller for the life of a
// component, once, and removes them with it.
class VideoHandlers {
 public:
  void Add(engine::Component& owner, std::function<void(const std::string&)> complete,
           std::function<void(const std::string&)> close, std::function<void(const std::string&)> error = {});
  void Remove();
  bool IsAdded() const { return added_; }

 private:
  bool added_ = false;
  engine::SignalToken complete_{}, close_{}, error_{};
};

// The single-reward presentation shared by the reward dialogs: the picture hops, stays, then
// fades while rising with its caption; `onDone` runs when it has ended.
struct OneSpritePresentation {
  engine::Handle<engine::Object> panel;
  engine::Handle<engine::UIImage> image;
  engine::Handle<engine::UIText> caption;
  engine::Handle<engine::Object> endPos;
  engine::Sequence Play(const std::string& sprite, std::function<void()> onDone);
};

// ---- New-player rewards -------------------------------------------------------------------

class DayItem : public engine::Component {
 public:
  static constexpr const char* BG_COLOR_ALREADY_GOT = "#6E7377FF";
  static constexpr const char* BG_COLOR_NORMAL = "#000000FF";
  static constexpr const char* TEXT_COLOR_ALREADY_GOT = "#ffffffff";
  static constexpr const char* TEXT_COLOR_NORMAL = "#ffffffff";
  static constexpr const char* TEXT_COLOR_REWARD_NORMAL = "#ffffffff";

  engine::Handle<engine::UIImage> dayBg, currentDayBg, rewardImg, lightObj;
  engine::Handle<engine::UIText> dayIndex, rewardName;

  void OnStart() override { FindParts(); }
  void init(int index, const std::string& rewardSprite);
  bool LightTurning() const { return lightSequence.IsActive(); }

 private:
  void FindParts();
  engine::Tween lightSequence;
};

class NewPlayerRewardsView : public AnimateView {
 public:
  engine::Handle<engine::Object> panelNewPlayer, panelGold, goldStartPos;
  engine::Handle<engine::UIImage> mask;
  OneSpritePresentation presentation;
  std::vector<engine::Handle<DayItem>> dayItems;
  std::vector<std::string> rewardSprites;
  std::string videoFrom = "sevenday_reward";
  std::shared_ptr<NewPlayerRewardsViewContext> newPlayerRewardsContext;
  int oriGold = 0;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  void OnBtnClamClicked();
  void OnBtnWatchVideoClicked();
  void OnBtnCoinClicked() {}
  void playRewardRotateAudio();
  void OnVideoCompleted(const std::string& from);
  void OnVideoClosed(const std::string& from);
  void OnVideoFailed(const std::string& from);

 private:
  void Fill();
  void HidePanel(std::function<void()> then);
  void CloseWithFade();
  // Grants the day's reward (doubled when `doubled`), records the claim and plays its
  // presentation; a text that does not parse grants and records nothing and closes.
  void Pay(bool doubled);
  VideoHandlers videos_;
  engine::Sequence hide_;
  engine::Sequence fade_;
  engine::Sequence present_;
};

// The start-up dialog queue's entry for the new-player rewards.
class NewPlayerRewardDialog : public PriorityDialog {
 public:
  bool NeedShow() override;
  bool Show() override;
};

// ---- Gift button and slot machine ---------------------------------------------------------

enum class SlotIconState { Ready = 0, NotReady = 1, OneMoreSpin_icon = 2, INIT = 3 };

class GiftButtonView : public engine::Component {
 public:
  engine::Handle<engine::UIText> txtTimeReward;
  engine::Handle<engine::Object> txtTimeObject;
  engine::Handle<engine::UIImage> statuImage;
  engine::Handle<engine::Object> giftPanel;
  SlotIconState slotIconState = SlotIconState::INIT;

  void OnStart() override;
  void OnDestroy() override;
  void Refresh();
  void OnBtnTimeRewardClicked();
  const std::shared_ptr<Timer>& RefreshTimer() const { return timerReward; }

 private:
  std::shared_ptr<Timer> timerReward;
  engine::Sequence mySequence;
};

class SlotViewContext : public BaseContext {
 public:
  SlotViewContext();
  std::vector<RewardRange> rewards;
  bool secondTime = false;
  bool watchBtnClicked = false;
};

// One reel: a strip of reward icons that speeds up, runs, slows down and stops with the chosen
// icon on the centre line.
class SlotComponent : public engine::Component {
 public:
  enum class SlotState { up = 0, loop = 1, slow = 2, to = 3, over = 4 };
  // Canvas units between two items of the strip.
  static constexpr float kItemStep = 160;
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Object> viewContent;
  engine::Handle<engine::Object> centerTrans;
  engine::Template prefabItem;
  std::vector<engine::Handle<engine::Object>> caches;
  float upTime = 2, loopTime = 3, slowTime = 2, time = 0, loopSpeed = 1000, speed = 0, minSpeed = 100;
  int selectIndex = 0;
  bool autoOver = false, useAudio = false;
  std::function<void(int)> onSlotFinished;
  static inline float lastAudio = 0;

  SlotState slotState() const { return _slotState; }
  void SetSlotState(SlotState state);
  void InitUI(const std::vector<RewardRange>& list);
  void AutoScroll(int index, std::function<void(int)> callback, bool over, bool audio);
  void BeginOver() { autoOver = true; }
  void OnLateUpdate() override;
  // The vertical distance between item `index` and the centre line, in world units.
  float DistanceToCentre(int index) const;

 private:
  void Recycle();
  // How far the chosen item still has to travel down to the centre line.
  float DistanceDown() const;
  SlotState _slotState = SlotState::over;
};

class SlotView : public AnimateView {
 public:
  std::vector<engine::Handle<SlotComponent>> reels;
  engine::Handle<engine::Object> goLight, goGuide, goldStartPos, panelNewPlayer, panelGold, panelDouble;
  engine::Handle<engine::Object> rewardTitPanel, rewardTitStartPos, rewardTitEndPos;
  engine::Handle<engine::UIText> txtRewardTit, txtDoubleSpin;
  engine::Handle<engine::UIImage> mask;
  engine::Handle<GoldInfoUI> goldInfoUI;
  OneSpritePresentation presentation;
  std::vector<RewardRange> rewards;
  std::shared_ptr<SlotViewContext> slotContext;
  std::string videoFrom = "slotmachine_pop";
  int oriGold = 0;
  int addCoin = 0;
  bool isSpainning = false;
  static constexpr float kSpinSeconds = 5.0f;

  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnPause(BaseContext*) override {}
  void OnResume(BaseContext*) override {}
  void OnExitAnimEnd(BaseContext* context) override;
  void OnBtnSpinClicked();
  void OnBtnWatchVideoClicked();
  void OnBtnNoClicked();
  void OnBtnCoinClicked() {}
  void OnSpinFinished(int idx);
  void OnVideoCompleted(const std::string& from);
  void OnVideoClosed(const std::string& from);
  void OnVideoFailed(const std::string& from);
  // The entry the latest spin drew (-1 before one).
  int DrawnIndex() const { return drawn_; }

 private:
  void InitReels();
  void HidePanel(const engine::Handle<engine::Object>& panel, float delay, std::function<void()> then);
  void CloseWithFade();
  void ShowDoublePanel();
  void AfterPresentation();
  VideoHandlers videos_;
  engine::RoutineHandle dCoroutine;
  engine::Sequence hide_, fade_, present_, offer_, title_;
  int drawn_ = -1;
};

// ---- Lucky wheel --------------------------------------------------------------------------

class LuckyWheelView : public engine::Component {
 public:
  // The wheel's own request source of its rewarded video.
  static constexpr const char* kVideoFrom = "luckywheel";
  std::vector<LuckyWheelReward> rewards;
  LuckyWheelReward reward;
  bool hasReward = false;
  std::vector<int> rotates;
  engine::Handle<engine::Object> imgWheel;
  float rotateTime = 2.5f;
  bool isRotating = false;
  float rotateSpeed = 9;
  engine::Handle<engine::Button> btnStop;
  // The settlement panel's calls, set by the settlement that carries the wheel.
  std::function<void(int coins)> flyCoin;
  std::function<void()> onBtnNext;

  void InitUI();
  void StopRotate();
  void OnUpdate() override;
  void OnDestroy() override;
  void OnVideoCompleted(const std::string& from);
  void OnVideoClosed(const std::string& from);
  void OnVideoFailed(const std::string& from);

 private:
  void Apply();
  void Next();
  VideoHandlers videos_;
  bool moved_ = false;
  engine::Tween turn_;
};

// The wheel's entry button of the settlement: shown one time in four, never after a level-up
// (the trophy shows then).
class LuckyWheelControl : public engine::Component {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Object> wheel;
  engine::Handle<LuckyWheelView> view;
  engine::Handle<engine::Object> cup;
  std::function<bool()> isLevelUp;
  void OnStart() override;
};

// ---- Compensation -------------------------------------------------------------------------

class CompensationCoinView : public AnimateView {
 public:
  engine::Handle<engine::UIText> Coin;
  void OnEnter(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  void onOkClicked();
};

class CompensationNoAdsView : public AnimateView {
 public:
  void OnEnter(BaseContext* context) override;
  void OnExitAnimEnd(BaseContext* context) override;
  void onOkClicked();
};
