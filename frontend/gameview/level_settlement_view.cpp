/*
 * Plays the front entry of PlayerExpQueue on the experience bar, then leads the player to the next
 * level or home. OnEnter starts PlaySettlement, whose bar animation reports to OnLevelUp and
 * finally to OnLevelUpEnd, which shows either the close and next buttons or the reward panel.
 * Coins gathered in pendingCoins_ move to the context's addedCoin, from where the plain button or
 * a watched video sends them through FlyAndCredit. The ways out meet in GoNext, where the goNext
 * flag lets one departure through, and Advance picks the destination. Timer and animation
 * callbacks hold a handle to the view, since they can outlive it.
 */
#include "frontend/gameview/level_settlement_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "app/base/timer.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "data/content/game_content_manager.h"
#include "data/content/level_manager.h"
#include "data/content/server_data.h"
#include "data/player/game_data.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/gold_info_ui.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "frontend/dialogs/pending_show_queue.h"
#include "frontend/gameview/game_view.h"
#include "frontend/gameview/shell_routes.h"
#include "app/widgets/ui_anim_utils.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_tracker.h"

namespace {

// Can be null; the two helpers below then answer 0, so their callers must cope with a zero.
const ServerData* Settings() { return PlayerSettings::Current(); }

// Callers pass the level after the current one, which makes the result the full length of the bar.
int LevelExp(int level) {
  const ServerData* s = Settings();
  return s && s->userLevel ? s->userLevel->GetLevelExp(level) : 0;
}

float LevelUpMultiplier() {
  const ServerData* s = Settings();
  return s && s->global ? s->global->levelUpReward : 0.0f;
}

// A missing object gives the origin, so a flight still has a position to use.
engine::Vector3 PositionOf(engine::Object* o) { return o ? o->transform().position() : engine::Vector3{}; }

void Show(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void LevelSettlementRewardPanel::onBoxFly() { AudioManager::PlayOneShot(AudioId::levelUp_box); }

// Pairs stars with end points up to the shorter list. Each star moves for 0.4 s, growing during
// the first 0.2 s and fading during the second. The sequences are equally long, so whichever
// completes first destroys the whole burst, and the Target check covers the others once the
// component is gone.
void StarAnim::OnStart() {
  engine::Handle<StarAnim> self = HandleAs<StarAnim>();
  const size_t count = std::min(stars.size(), endPoints.size());
  for (size_t i = 0; i < count; ++i) {
    engine::UIImage* star = stars[i];
    if (star == nullptr || endPoints[i] == nullptr) continue;
    engine::Transform& t = star->transform();
    engine::Sequence s = engine::Sequence::Create();
    s.Target([self] { return self.IsAlive(); });
    s.Append(engine::MoveTo(t, endPoints[i]->transform().position(), 0.4f).WithEase(engine::Ease::Linear));
    s.Insert(0, engine::ScaleTo(t, 1.0f, 0.2f).WithEase(engine::Ease::Linear));
    s.Insert(0.2f, engine::FadeTo(*star, 0, 0.2f).WithEase(engine::Ease::Linear));
    s.OnComplete([self] {
      if (self) engine::Object::Destroy(&self->object());
    });
  }
}

// The view reads the current section and level from LevelManager; what PlaySettlement and Advance
// take from here is CompletedNewLevel. addedCoin and videoWatched are filled in while the view is
// showing.
LevelSettleMentViewContext::LevelSettleMentViewContext(::GameType gameType, int sectionId, int levelId,
                                                       bool completedNewLevel)
    : BaseContext(UIType::LevelSettleMentView),
      SectionId(sectionId),
      LevelId(levelId),
      CompletedNewLevel(completedNewLevel),
      GameType(gameType) {}

// The two delays add up: the win sound comes 0.55 s after the view is enabled, and both steps
// check that the view still exists.
void LevelSettleMentView::OnEnable() {
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  TimerExtensions::AttachTimer(this, 0.25f, [self] {
    if (self) Timer::RunAfterDelay(self.Get(), 0.3f, [self] {
      if (self) self->playWinSound();
    });
  });
}

void LevelSettleMentView::OnInit() {
  if (btnNoThanks) btnNoThanksComp = btnNoThanks->GetComponent<engine::Button>();
  if (btnOk) btnOkComp = btnOk->GetComponent<engine::Button>();
  // Here the Button component sits on the child "btnVideo", not on the object itself as with the
  // two above. If the child is missing the pointer stays null, which SetRewardButtonsInteractable
  // skips.
  if (btnWatchVideo) {
    if (engine::Object* video = btnWatchVideo->FindChild("btnVideo")) {
      btnWatchVideoComp = video->GetComponent<engine::Button>();
    }
  }
}

void LevelSettleMentView::playWinSound() { AudioManager::PlayOneShot(AudioId::win); }

void LevelSettleMentView::OnEnter(BaseContext* context) {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    // Both signals carry the origin of the video, and the handlers compare it with videoFrom
    // because videos asked for elsewhere are reported here too. The tokens are kept for OnExit to
    // unsubscribe.
    completedToken_ = ads->onRewardVideoComplete.Add(*this, [this](const std::string& from) { OnVideoCompleted(from); });
    closedToken_ = ads->onRewardVideoClose.Add(*this, [this](const std::string& from) { OnVideoClosed(from); });
  }
  levelUp = false;
  SetCurrent(this);
  // A context of another type leaves mContext null, so its users test it first.
  mContext = dynamic_cast<LevelSettleMentViewContext*>(context);
  SetActive(true);
  AnimateView::OnEnter(context);
  Show(buttonAdd, false);
  StartRoutine(PlaySettlement());
}

void LevelSettleMentView::OnExit(BaseContext* context) {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->onRewardVideoComplete.Remove(completedToken_);
    ads->onRewardVideoClose.Remove(closedToken_);
  }
  AnimateView::OnExit(context);
}

// Another settlement may have become the current one by now, so the shared pointer is cleared only
// if it still names this view.
void LevelSettleMentView::OnDestroy() {
  if (Current() == this) SetCurrent(nullptr);
  AnimateView::OnDestroy();
}

void LevelSettleMentView::OnExitAnimEnd(BaseContext* context) {
  AnimateView::OnExitAnimEnd(context);
  DestroySelf();
}

// Prepares the labels and buttons, waits 0.15 s, then plays one experience change. The queue is
// tested again after the wait because it is shared and may have changed meanwhile. With nothing
// queued the routine just shows the player's present level and experience.
engine::Routine LevelSettleMentView::PlaySettlement() {
  Show(goldPanel, false);
  SetRewardButtonsInteractable(true);
  goNext = false;
  pendingCoins_ = 0;
  auto& queue = PendingShowQueue::PlayerExpQueue;
  if (queue.empty()) {
    // The panel's label is the view's own, so it shows the balance from the start.
    if (textGold) textGold->text = std::to_string(GameData::GetPlayerData().GetCoin());
    for (engine::Button* b : {closeBtn, nextBtn}) {
      if (!b) continue;
      b->object().SetActive(true);
      b->transform().SetLocalScale({1, 1, 1});
    }
  } else {
    // The label starts from the balance before the change, and the way out stays hidden until
    // OnLevelUpEnd decides between the buttons and the reward panel.
    const ExpChange& first = queue.front();
    if (txtPlayerLevel) txtPlayerLevel->text = std::to_string(first.CurrentLevel);
    if (textGold) textGold->text = std::to_string(first.OldCoin);
    if (closeBtn) closeBtn->object().SetActive(false);
    if (nextBtn) nextBtn->object().SetActive(false);
  }
  const bool lastOfSection = mContext && GameContentManager::Instance().IsLastLevelOfSection(
                                             LevelManager::gameType, LevelManager::currentSection,
                                             LevelManager::currentLevel);
  // contAd is hidden just when a newly completed level also ends its section; a replayed last
  // level still shows it.
  Show(contAd, !(mContext && mContext->CompletedNewLevel && lastOfSection));
  co_await engine::WaitSeconds(0.15f);

  if (queue.empty()) {
    const PlayerInfo& player = GameData::GetPlayerData();
    if (txtPlayerLevel) txtPlayerLevel->text = std::to_string(player.GetLevel());
    if (sliderExp) {
      sliderExp->SetMaxValue(static_cast<float>(LevelExp(player.GetLevel() + 1)));
      sliderExp->SetValue(static_cast<float>(player.GetExp()));
    }
    co_return;
  }
  // Copied, not referenced: pop_front destroys the element that a reference would point to.
  const ExpChange change = queue.front();
  queue.pop_front();
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  // Without a bar no animation would call back, so the end is reported here; otherwise the buttons
  // would stay hidden.
  if (sliderExp == nullptr) {
    OnLevelUpEnd(false);
    co_return;
  }
  UIAnimUtils::AnimateExpBar(
      *this, *sliderExp, txtPlayerLevel, change.BeforeValue, change.AfterValue, change.CurrentLevel,
      [self](int level, int coins) {
        if (self) self->OnLevelUp(level, coins);
      },
      [self](bool up) {
        if (self) self->OnLevelUpEnd(up);
      });
}

// Adds up the coins of several level-ups in one change: 20 for the first and 30 for the second
// leave 50 in pendingCoins_, offered together by OnLevelUpEnd.
void LevelSettleMentView::OnLevelUp(int level, int coins) {
  if (txtPlayerLevel) txtPlayerLevel->text = std::to_string(level);
  pendingCoins_ += coins;
  PulseLevelBadge();
}

void LevelSettleMentView::OnLevelUpEnd(bool up) {
  levelUp = up;
  if (!up) {
    ShowButtons();
    return;
  }
  if (pendingCoins_ <= 0) {
    // Nothing to take: without the buttons the player could only leave through the wheel.
    DebugLog::Log("levelSettleMentView: a level-up without coins shows the buttons");
    ShowButtons();
    return;
  }
  Show(goldPanel, true);
  if (goldText) goldText->text = std::to_string(pendingCoins_);
  Show(btnOk, false);
  Show(btnWatchVideo, true);
  // The multiplier is appended to the translated text, so 1.5 ends the label in " X 1.5".
  if (rewardBtnTxt) {
    rewardBtnTxt->SetFixedText("str_Reward",
                               LocalizeUtil::GetString("str_Reward") + " X " + fmt::format("{}", LevelUpMultiplier()));
  }
  Show(btnNoThanks, true);
  if (engine::StateAnimator* animator = rewardPanelAnimator) {
    animator->Play("levelupReward", 0, 0);
    for (int layer = 1; layer <= 3; ++layer) animator->Play("xuanguangdelay", layer, 0);
  }
  // OnNoThanksClicked and OnVideoClosed read the amount from the context; left at 0 it would make
  // FlyAndCredit skip the coins and move on.
  if (mContext) mContext->addedCoin = pendingCoins_;
}

// Scales both buttons in together: the next button is inserted at time 0 instead of appended, so
// it does not wait for the close button. A scale-in still running is killed first, so two
// sequences never drive the same buttons.
void LevelSettleMentView::ShowButtons() {
  buttonsIn_.Kill();
  buttonsIn_ = engine::Sequence::Create();
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  buttonsIn_.Target([self] { return self.IsAlive(); });
  // Activating and shrinking happen when the sequence starts, so the buttons do not flash at full
  // size beforehand.
  buttonsIn_.OnStart([self] {
    if (!self) return;
    for (engine::Button* b : {self->closeBtn, self->nextBtn}) {
      if (!b) continue;
      b->object().SetActive(true);
      b->transform().SetLocalScale({0, 0, 0});
    }
  });
  if (closeBtn) buttonsIn_.Append(engine::ScaleTo(closeBtn->transform(), 1.0f, btnDuration));
  if (nextBtn) buttonsIn_.Insert(0, engine::ScaleTo(nextBtn->transform(), 1.0f, btnDuration));
}

bool LevelSettleMentView::ButtonsShown() const {
  // The threshold sits just under 1 so that a tiny float error at the end of the scale-in does not
  // count as unfinished.
  return nextBtn && nextBtn->object().IsActiveInHierarchy() && nextBtn->transform().localScale().x > 0.99f;
}
bool LevelSettleMentView::RewardPanelShown() const { return goldPanel && goldPanel->IsActiveInHierarchy(); }

// The badge grows and tilts until 0.16 s, is upright again at 0.36 s and back to size at 0.48 s;
// the last interval stretches its sequence to 1 s. The number starts from nothing, overshoots to
// 1.4 at 0.24 s, dips to 0.8 at 0.52 s and settles at 0.64 s.
void LevelSettleMentView::PulseLevelBadge() {
  if (levelBg) {
    engine::Transform& t = levelBg->transform();
    engine::Sequence s = engine::Sequence::Create();
    s.Append(engine::ScaleTo(t, 1.6f, 0.16f)).Interval(0.12f).Append(engine::ScaleTo(t, 1.0f, 0.2f)).Interval(0.52f);
    s.Insert(0, engine::LocalRotateTo(t, {0, 0, -8}, 0.16f));
    s.Insert(0.16f, engine::LocalRotateTo(t, {0, 0, 0}, 0.2f));
  }
  if (txtPlayerLevel) {
    engine::Transform& t = txtPlayerLevel->transform();
    t.SetLocalScale({0, 0, 0});
    engine::Sequence s = engine::Sequence::Create();
    s.Insert(0, engine::ScaleTo(t, 1.4f, 0.24f));
    s.Insert(0.4f, engine::ScaleTo(t, 0.8f, 0.12f));
    s.Insert(0.52f, engine::ScaleTo(t, 1.0f, 0.12f));
  }
}

void LevelSettleMentView::SetRewardButtonsInteractable(bool value) {
  for (engine::Button* b : {btnNoThanksComp, btnOkComp, btnWatchVideoComp}) {
    if (b) b->SetInteractable(value);
  }
}

// Flies the coins from start by way of second to the gold counter, credits them when the panel
// reports the first coin and leaves when it reports the last. An amount of 0 or less has nothing
// to fly and goes straight to GoNext.
void LevelSettleMentView::FlyAndCredit(engine::Object* start, engine::Object* second, int coins, CoinChangeType type,
                                       bool showWidget) {
  if (coins <= 0) {
    GoNext();
    return;
  }
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  auto* panel = FlyPanelController::showFlyAnimInTargetPanel(
      contObj, PositionOf(start), PositionOf(second), PositionOf(glodEndPoint), coins,
      [self, coins, type, showWidget](FlyPanelController::CoinType kind, float animTime) {
        LevelSettleMentView* v = self.Get();
        if (v == nullptr) return;
        if (kind == FlyPanelController::CoinType::First) {
          PlayerInfo& player = GameData::GetPlayerData();
          // Read before AddCoin so the label can count up: with 100 coins and a reward of 50 it
          // runs from 100 to 150.
          const int before = player.GetCoin();
          // Credited first, so the label ends on the real balance.
          player.AddCoin(coins, type, false, 0);
          if (v->textGold) UIAnimUtils::TweenNumber(*v->textGold, before, player.GetCoin(), animTime);
          if (type == CoinChangeType::levelup_double) engine::Log::Info("奖励的钱：" + std::to_string(coins));
          if (v->goldInfoUI) {
            if (showWidget) v->goldInfoUI->object().SetActive(true);
            v->goldInfoUI->ShowCoinAnim(animTime);
          }
        }
        if (kind == FlyPanelController::CoinType::Last) v->GoNext();
      });
  if (panel == nullptr) {
    // No overlay to fly in: credit at once and move on, so no coins are lost.
    GameData::GetPlayerData().AddCoin(coins, type, false, 0);
    GoNext();
  }
}

void LevelSettleMentView::OnNoThanksClicked() {
  // Locked before the flight starts, so a second tap cannot send the same coins again.
  SetRewardButtonsInteractable(false);
  FlyAndCredit(goldJumpTransfrom, glodSecondPoint, mContext ? mContext->addedCoin : 0, CoinChangeType::levelup, false);
}

// Takes a prize from the lucky wheel. It uses the same flight as a level-up reward, with the gold
// widget switched on, so the view also moves on once the last coin has landed.
void LevelSettleMentView::FlyCoin(int value) {
  // Once leaving is scheduled the panel is on its way out: a late wheel prize is not flown.
  if (goNext) {
    DebugLog::Log("levelSettleMentView: FlyCoin after leaving was scheduled is ignored");
    return;
  }
  FlyAndCredit(goldJumpTransfrom, glodSecondPoint, value, CoinChangeType::levelup, true);
}

void LevelSettleMentView::OnBtnWatchVideoClicked() {
  if (mContext == nullptr || !mContext->canClickVideo) return;
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_lvup_popup, AnalyticsParams{{"click", "More Reward"}});
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(videoFrom, *this);
}

// Just records that the video was seen through. The reward waits for OnVideoClosed, which relies
// on this having run first.
void LevelSettleMentView::OnVideoCompleted(const std::string& from) {
  DebugLog::Log("levelSettleMentView: OnVideoCompleted " + from);
  if (from == videoFrom && mContext) mContext->videoWatched = true;
}

void LevelSettleMentView::OnVideoClosed(const std::string& from) {
  DebugLog::Log("levelSettleMentView: OnVideoCloseed " + from);
  if (from != videoFrom) return;
  if (mContext == nullptr || !mContext->videoWatched) {
    GoNext();
    return;
  }
  SetRewardButtonsInteractable(false);
  ShellRoutes::Call(ShellRoutes::Get().dailyVideoProgress, "the daily video mission");
  const int added = mContext->addedCoin;
  // A multiplier missing from the settings, or below 1, must not make the video cost the
  // player the coins already on offer.
  const int multiplied = static_cast<int>(LevelUpMultiplier() * static_cast<float>(added));
  if (multiplied < added) DebugLog::LogError(fmt::format("levelSettleMentView: level-up video reward {} below the {} on offer; {} credited", multiplied, added, added));
  // Fractions are cut off: 25 coins at 1.5 give 37. With a multiplier of 0 the product is 0 and
  // the 25 on offer are paid.
  const int reward = std::max(added, multiplied);
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  auto fly = [self, reward] {
    if (self) self->FlyAndCredit(self->glodSecondPoint, self->glodSecondPoint, reward, CoinChangeType::levelup_double, false);
  };
  if (goldText == nullptr) {
    fly();
    return;
  }
  // The panel's number counts up to the multiplied reward for half a second before the coins take
  // off; without that label they fly at once.
  UIAnimUtils::TweenNumber(*goldText, added, reward, 0.5f).OnComplete(fly);
}

void LevelSettleMentView::OnBtnShareClicked() {
  ShellRoutes::Call(ShellRoutes::Get().shareLevelSettlement, "the level share", levelUp);
}

// Does not leave the settlement: it plays the pause state and shows buttonAdd, whose handler plays
// the resume state to bring the panel back.
void LevelSettleMentView::OnBtnCloseClicked() {
  PlayAnimation(kPauseState, -1, 0);
  Show(buttonAdd, true);
}

void LevelSettleMentView::OnBtnAddClicked() {
  Show(buttonAdd, false);
  PlayAnimation(kResumeState, -1, 0);
}

// Judges the newest change still queued. PlaySettlement removes the entry it plays, so with
// nothing else waiting this turns false once the bar starts. If the level after CurrentLevel needs
// 100, an AfterValue of 100 already counts.
bool LevelSettleMentView::IsLevelUp() const {
  const auto& queue = PendingShowQueue::PlayerExpQueue;
  if (queue.empty()) return false;
  const ExpChange& last = queue.back();
  return last.AfterValue >= static_cast<float>(LevelExp(last.CurrentLevel + 1)) && last.BeforeValue >= 0;
}

void LevelSettleMentView::OnBtnNextClicked() {
  if (!goNext) GoNext();
}

// Buttons, coin flights and video callbacks can all end here, so the first call sets goNext and
// later ones return. PlaySettlement clears the flag for a new showing. Advance runs from a timer
// and may find the view gone, hence the handle.
void LevelSettleMentView::GoNext() {
  if (goNext) return;
  goNext = true;
  engine::Handle<LevelSettleMentView> self = HandleAs<LevelSettleMentView>();
  Timer::Register(0, [self] {
    if (self) self->Advance();
  });
  AttributionTracker::TrackRichEvent("Aaa_game_win", {{"level", std::to_string(LevelManager::currentLevel)}});
}

// Inside a section the next level follows. At a section's end a new completion goes home to the
// section list, celebrating that section; a replay plays on unless this was the last section,
// which leads to the list with -1, celebrating none. A null context counts as a replay.
void LevelSettleMentView::Advance() {
  const bool isNew = mContext && mContext->CompletedNewLevel;
  auto& content = GameContentManager::Instance();
  if (!content.IsLastLevelOfSection(LevelManager::gameType, LevelManager::currentSection, LevelManager::currentLevel)) {
    PlayNextLevel();
    return;
  }
  // Copied so the callback, which runs after the delayed load, still names the section just
  // finished.
  const int section = LevelManager::currentSection;
  if (isNew) {
    SceneManager::DelayLoadToHome(0.45f, false, [section] {
      ShellRoutes::Call(ShellRoutes::Get().pushSectionSelect, "the section list", section, false);
    });
  } else if (!content.IsLastSection(LevelManager::gameType, section)) {
    PlayNextLevel();
  } else {
    SceneManager::DelayLoadToHome(0.45f, false, [] {
      ShellRoutes::Call(ShellRoutes::Get().pushSectionSelect, "the section list", -1, false);
    });
  }
}

void LevelSettleMentView::PlayNextLevel() {
  // Read before the pop, because mContext is a raw pointer that does not keep the context alive.
  // Nothing after the pop uses the view's members, so this still works if the view is gone.
  const bool watched = mContext && mContext->videoWatched;
  ContextManager::Instance().Pop(UIType::LevelSettleMentView, true);
  // StartLevel pushes the game view through the level manager's hook; the callback pushes it
  // only where no hook did, so the view is entered once per level.
  LevelManager::NextLevel([] {
    if (ContextManager::Instance().FindContext(UIType::GameView) != nullptr) return;
    const ResponseSection* section = LevelManager::GetCurrentSection();
    ContextManager::Instance().Push(
        std::make_shared<GameViewContext>(section ? section->Name() : std::string(), LevelManager::currentLevel + 1));
  });
  // A player who has just watched the reward video is spared the interstitial, and so is one on a
  // guide level.
  if (!watched && !LevelManager::IsGuideLevel()) {
    if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowPassLevelInterstitialAd(AdFrom::levelpage);
  }
}
