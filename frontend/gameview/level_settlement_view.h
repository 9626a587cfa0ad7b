// The settlement after every won level: the win sound, the experience the level earned on a
// bar, each player level-up with its coins (taken plainly or multiplied by a rewarded video),
// then on to the next level, or at a section's end home to the section list.
//
// Timeline on the game clock, from the push (0.4 s after the win): the panel enters, the bar
// starts after 0.15 s and fills in steps of 0.8 s; without a level-up the close and next
// buttons scale in (0.25 s) when the bar is done, with one the reward panel shows instead.
// A level-up worth no coins shows the buttons too, so the player is never left without a way on.
#pragma once

#include <string>
#include <vector>

#include "app/base/coin_change_type.h"
#include "app/core/game_type.h"
#include "app/views/base_context.h"
#include "app/views/base_view.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/motion/state_animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/shell/settlement_panel.h"

class GoldInfoUI;
class MultiText;

// On the settlement's reward panel: the box animation's events.
class LevelSettlementRewardPanel : public engine::Component {
 public:
  void onBoxFly();
  void onBoxOpen() {}
};

// A burst of stars that fly to their end points, grow and fade, then the burst goes away.
class StarAnim : public engine::Component {
 public:
  std::vector<engine::UIImage*> stars;
  std::vector<engine::Object*> endPoints;
  void OnStart() override;
};

class LevelSettleMentViewContext : public BaseContext {
 public:
  LevelSettleMentViewContext(::GameType gameType, int sectionId, int levelId, bool completedNewLevel);
  int SectionId;
  int LevelId;
  bool CompletedNewLevel;
  bool videoWatched = false;
  ::GameType GameType;
  int addedCoin = 0;
  bool canClickVideo = true;
};

class LevelSettleMentView : public AnimateView, public SettlementPanel {
 public:
  float btnDuration = 0.25f;
  LevelSettleMentViewContext* mContext = nullptr;
  engine::Object* contObj = nullptr;
  engine::Object* buttonAdd = nullptr;
  engine::Slider* sliderExp = nullptr;
  engine::UIText* txtPlayerLevel = nullptr;
  engine::Object* contAd = nullptr;
  engine::Object* levelBg = nullptr;
  engine::UIText* textGold = nullptr;
  engine::Object* goldPanel = nullptr;
  engine::Object* glodEndPoint = nullptr;
  engine::Object* glodSecondPoint = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Button* nextBtn = nullptr;
  GoldInfoUI* goldInfoUI = nullptr;
  engine::UIText* goldText = nullptr;
  // The reward panel's animator: "levelupReward" on its base layer (the panel pops out of the
  // box), "xuanguangdelay" on layers 1 to 3 (the light rays behind the coins, one a layer,
  // each turning in after its delay).
  engine::StateAnimator* rewardPanelAnimator = nullptr;
  engine::Object* goldJumpTransfrom = nullptr;
  engine::Object* btnWatchVideo = nullptr;
  engine::Object* btnOk = nullptr;
  engine::Object* btnNoThanks = nullptr;
  MultiText* rewardBtnTxt = nullptr;
  engine::Button* btnNoThanksComp = nullptr;
  engine::Button* btnOkComp = nullptr;
  engine::Button* btnWatchVideoComp = nullptr;
  bool levelUp = false;
  bool goNext = false;
  std::string videoFrom = "levelup_double";

  void OnEnable() override;
  void OnInit() override;
  void OnEnter(BaseContext* context) override;
  void OnExit(BaseContext* context) override;
  void OnPause(BaseContext*) override {}
  void OnResume(BaseContext*) override {}
  void OnExitAnimEnd(BaseContext* context) override;

  // Used by the lucky wheel too (SettlementPanel::Current()).
  void OnBtnNextClicked() override;
  bool IsLevelUp() const override;
  void FlyCoin(int value) override;
  void OnDestroy() override;

  void OnBtnWatchVideoClicked();
  void OnNoThanksClicked();
  void OnBtnShareClicked();
  void OnBtnCloseClicked();
  void OnBtnAddClicked();
  void OnBtnCoinClicked() {}
  void playWinSound();

  void OnVideoCompleted(const std::string& from);
  void OnVideoClosed(const std::string& from);

  // The buttons' scale-in, the reward panel: what the timeline has reached (tests).
  bool ButtonsShown() const;
  bool RewardPanelShown() const;

 private:
  engine::Routine PlaySettlement();
  void OnLevelUp(int level, int coins);
  void OnLevelUpEnd(bool levelUp);
  void ShowButtons();
  void PulseLevelBadge();
  void SetRewardButtonsInteractable(bool value);
  void FlyAndCredit(engine::Object* start, engine::Object* second, int coins, CoinChangeType type,
                    bool showWidget);
  void GoNext();
  void Advance();
  void PlayNextLevel();

  int pendingCoins_ = 0;
  engine::SignalToken completedToken_ = 0;
  engine::SignalToken closedToken_ = 0;
  engine::Sequence buttonsIn_;
};
