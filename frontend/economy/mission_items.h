// The items of the mission view: the common base of every item (states, stars, the finish and
// star animations, the touch blocker), the four daily items and the three achievement items.
// Each item builds itself on its first frame from the current mission state and afterwards
// changes only through its own claim (and, for play time and videos, their update events).
// A claim marks the mission claimed through its task class, then pays: coins fly from the
// item to the view's coin counter, a half-price hint period shows the prop animation.
//
// An item whose mission is off (its settings section missing, empty or broken) hides itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/game_type.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MissionItemDailyBase : public engine::Component {
 public:
  engine::Handle<GoldInfoUI> goldInfoUI;
  engine::Handle<engine::UIText> Des;
  engine::Handle<engine::UIImage> iconReward;
  engine::Handle<engine::UIText> textReward;
  engine::Handle<engine::UIText> progress;
  engine::Handle<engine::UIImage> slider;
  engine::Handle<engine::Button> claim;
  engine::Handle<engine::Button> goNow;
  engine::Handle<engine::Object> animSecondPos;
  engine::Handle<engine::Object> animEndpos;
  engine::Handle<engine::UIText> goldText;
  engine::Handle<engine::Object> panelAction;
  engine::Handle<engine::Object> panelFinish;
  std::vector<engine::Handle<engine::UIImage>> stars;
  engine::Handle<engine::UIText> targetDes;
  engine::Handle<engine::Object> interceptTouchObj;
  engine::Template starAnimPrefab;

  static constexpr std::string_view kCoinAtlas = "sprites/coin-Atlas";

  // Copies the mission view's shared parts into the item.
  void OnWake() override;
  void OnStart() override;

  virtual void init() {}
  // Whether the item's mission is on; an item that is off hides itself when it starts.
  virtual bool IsOn() const { return true; }
  virtual void onClaimClicked() { enableInterceptTouch(); }
  virtual void onGoNowClicked();

  void enableInterceptTouch();
  void disableInterceptTouch();
  void ShowGoNowState();
  void ShowClaimState();
  void showFinishAnim();
  void PlayStarAnim(int index);
  void ShowStars(int count);
  // The panels and buttons of a mission state (0, 1, 2).
  void RefreshState(int state);

  static std::string GetCoinSprite(int coins);
  static std::string GetHalfOffSprite() { return "5zhe"; }
  void ShowPropAnim(const std::string& sprite, std::function<void()> onComplete);

 protected:
  // Shows `value` of `target` on the bar and the progress text; an empty bar for target 0.
  void ShowProgress(int value, int target);
  void ShowCoinReward(int coins);
  void ShowHalfOffReward();
  // Flies `coins` from the reward icon; the first coin counts the view's counter up by them.
  void FlyCoins(int coins, bool hideShopButton, std::function<void()> onLast);
  void AfterClaim(int state);

  engine::Sequence finishAnim_;
  engine::Sequence starAnim_;
};

class MissionItemDailyLevelComplete : public MissionItemDailyBase {
 public:
  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;
};

class MissionItemDailyGameTime : public MissionItemDailyBase {
 public:
  void OnWake() override;
  void OnDestroy() override;
  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;
};

class MissionItemDailyHint : public MissionItemDailyBase {
 public:
  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;
  void OnClaimClicked() { onClaimClicked(); }
};

class MissionItemDailyVideo : public MissionItemDailyBase {
 public:
  void OnWake() override;
  void OnDestroy() override;
  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;
  void onGoNowClicked() override;
};

// The level-count and player-level milestone series share one item.
class MissionItemMilestone : public MissionItemDailyBase {
 public:
  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;

 protected:
  virtual bool IsLevelUp() const = 0;
};

class MissionItemLevelComplete : public MissionItemMilestone {
 protected:
  bool IsLevelUp() const override { return false; }
};

class MissionItemLevelUp : public MissionItemMilestone {
 protected:
  bool IsLevelUp() const override { return true; }
};

class MissionItemUnlock : public MissionItemDailyBase {
 public:
  engine::Handle<engine::UIImage> gameIcon;
  // The tile behind the icon, in the game's card colour: the icons are drawn in white.
  engine::Handle<engine::UIImage> gameIconBack;
  engine::Handle<engine::UIText> title;
  GameType gameName = GameType::UNKNOW;

  void init() override;
  bool IsOn() const override;
  void onClaimClicked() override;
  void onGoNowClicked() override;
  static void LocateGameOnHome(GameType game);

 private:
  int Coins() const;
};
