/*
 * Drives the mission cards: fills each from its task class, then runs a claim from the button
 * press to the last coin or the prop animation. OnWake copies shared handles from
 * MissionView::instance, and OnStart either hides the card or calls init. A claim checks the
 * state, raises the touch blocker, reads the reward, marks the task claimed and pays, and then
 * starts the animation. Payment comes before FlyCoins, because the counter works back from the new
 * balance. Callbacks that can outlive a card hold handles and test them before use.
 */
#include "frontend/economy/mission_items.h"

#include <fmt/format.h>

#include "app/audio/audio_id.h"
#include "app/audio/audio_manager.h"
#include "app/base/common_utils.h"
#include "app/base/game_const.h"
#include "app/base/ui_event_center.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/ui_type.h"
#include "data/content/game_content_manager.h"
#include "data/player/game_data.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"
#include "frontend/economy/economy_view_hooks.h"
#include "frontend/economy/mission_view.h"
#include "frontend/economy/game_icon_tile.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprites.h"

namespace {

// These two values are compared with the states of daily, milestone and unlock tasks alike, so all
// three kinds have to share one numbering. A state that is neither is shown as "go now".
constexpr int kHas = DailyTaskData::STATUS_HAS_REWARD;
constexpr int kDone = DailyTaskData::STATUS_FINISH;

// Adds the MultiText on first use, so a label that a template built as plain text can still take a
// localized key. A dead handle is skipped, which lets layouts leave out labels.
void SetFormat(const engine::Handle<engine::UIText>& text, const std::string& key, std::vector<std::string> args) {
  if (engine::UIText* t = text.Get()) t->object().GetOrAddComponent<MultiText>()->SetFormatText(key, std::move(args));
}

void SetFixed(const engine::Handle<engine::UIText>& text, const std::string& key, const std::string& value) {
  if (engine::UIText* t = text.Get()) t->object().GetOrAddComponent<MultiText>()->SetFixedText(key, value);
}

void SetPlain(const engine::Handle<engine::UIText>& text, const std::string& value) {
  if (engine::UIText* t = text.Get()) t->SetText(value);
}

// The target number, in its badge.
void SetTarget(const engine::Handle<engine::UIText>& text, int target) {
  // The badge is found by climbing two parents from the text, following the template's
  // targetBadge/targetDes/Text nesting. Adding or removing a level there would switch on the wrong
  // object. The badge is built inactive, so this call is what makes it visible.
  engine::UIText* t = text.Get();
  if (t == nullptr) return;
  t->SetText(std::to_string(target));
  if (engine::Object* badge = t->object().parent() ? t->object().parent()->parent() : nullptr) badge->SetActive(true);
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// Lets buttons and other components be shown by their handle. For a plain object handle the
// overload above is chosen, since a non-template function wins over an equally good template.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
  if (C* c = component.Get()) c->object().SetActive(shown);
}

// A dead handle gives the zero vector, so a coin flight still gets a point to work with when a
// marker is gone.
engine::Vector3 WorldOf(const engine::Handle<engine::Object>& object) {
  engine::Object* o = object.Get();
  return o ? o->transform().position() : engine::Vector3{};
}

std::string CoinsText(int coins) { return fmt::format("{} {}", coins, LocalizeUtil::GetString("str_coins")); }

PlayerInfo& Player() { return GameData::GetPlayerData(); }

}  // namespace

// ---- The base ------------------------------------------------------------------------------

void MissionItemDailyBase::OnWake() {
  // The handles are copied once, so the view has to have filled its own before its items wake. A
  // blocker that the item already holds is kept; the other handles are overwritten.
  if (MissionView* view = MissionView::instance.Get()) {
    goldInfoUI = view->goldInfoUI;
    goldText = view->textGold;
    animEndpos = view->animEndpos;
    animSecondPos = view->animSecondPos;
    if (!interceptTouchObj.IsAlive()) interceptTouchObj = view->interceptTouchObj;
  }
}

void MissionItemDailyBase::OnStart() {
  // An item that is off never reaches init, so init may assume a mission that is switched on. The
  // update listeners repeat the IsOn test because they call init without passing through here.
  if (!IsOn()) {
    object().SetActive(false);
    return;
  }
  init();
}

void MissionItemDailyBase::onGoNowClicked() { ContextManager::Instance().Pop(UIType::MissionView, true); }

void MissionItemDailyBase::enableInterceptTouch() { SetShown(interceptTouchObj, true); }
void MissionItemDailyBase::disableInterceptTouch() { SetShown(interceptTouchObj, false); }

void MissionItemDailyBase::ShowGoNowState() {
  SetShown(panelAction, true);
  SetShown(panelFinish, false);
  SetShown(claim, false);
  SetShown(goNow, true);
  disableInterceptTouch();
}

// Lowers the blocker as well as setting the buttons. A claim that must keep touches blocked while
// coins fly can't use this or ShowGoNowState.
void MissionItemDailyBase::ShowClaimState() {
  SetShown(panelAction, true);
  SetShown(panelFinish, false);
  SetShown(claim, true);
  SetShown(goNow, false);
  disableInterceptTouch();
}

// Unlike the two methods above, this leaves the touch blocker alone. In the finished state the
// buttons need no change of their own, because they sit inside panelAction and vanish with it.
void MissionItemDailyBase::RefreshState(int state) {
  if (state == kDone) {
    SetShown(panelAction, false);
    SetShown(panelFinish, true);
    return;
  }
  SetShown(panelAction, true);
  SetShown(panelFinish, false);
  SetShown(claim, state == kHas);
  SetShown(goNow, state != kHas);
}

void MissionItemDailyBase::showFinishAnim() {
  engine::Object* action = panelAction.Get();
  engine::Object* finish = panelFinish.Get();
  // Without both panels there is nothing to animate, so the final state is set directly. The
  // blocker has to be lowered here too, since the sequence that would otherwise do it is never
  // created.
  if (action == nullptr || finish == nullptr) {
    RefreshState(kDone);
    disableInterceptTouch();
    return;
  }
  finish->SetActive(true);
  // The finish panel is active from the start but scaled to zero, so it stays unseen while the
  // action panel shrinks. The steps then run for 0.4 + 0.3 + 0.1 + 0.1 + 0.1 = 1.0 in total,
  // overshooting to 1.2 and dipping to 0.8 before settling at 1.
  finish->transform().SetLocalScale({0, 0, 0});
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  engine::Handle<engine::Object> actionHandle = action->handle();
  finishAnim_.Kill();
  finishAnim_ = engine::Sequence::Create();
  finishAnim_.Append(engine::ScaleTo(action->transform(), 0.0f, 0.4f))
      .Append(engine::ScaleTo(finish->transform(), 1.2f, 0.3f))
      .Interval(0.1f)
      .Append(engine::ScaleTo(finish->transform(), 0.8f, 0.1f))
      .Append(engine::ScaleTo(finish->transform(), 1.0f, 0.1f))
      .Target([self] { return self.IsAlive(); })
      .OnComplete([self, actionHandle] {
        AudioManager::PlayOneShot(AudioId::star);
        // The action panel is hidden first and only then put back to full scale, so it doesn't
        // flash up again and is ready at normal size if it is ever shown later.
        if (engine::Object* a = actionHandle.Get()) {
          a->SetActive(false);
          a->transform().SetLocalScale({1, 1, 1});
        }
        if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
      });
}

// Takes the zero-based position of the star just won. Callers pass the claimed count minus one, so
// 3 claims play star 2, while 0 claims give -1 and are ignored here, as is a count beyond the
// stars the card has.
void MissionItemDailyBase::PlayStarAnim(int index) {
  if (index < 0 || index >= static_cast<int>(stars.size())) return;
  engine::UIImage* star = stars[static_cast<size_t>(index)].Get();
  if (star == nullptr) return;
  engine::Handle<engine::UIImage> handle(star);
  engine::Template effect = starAnimPrefab;
  starAnim_.Kill();
  starAnim_ = engine::Sequence::Create();
  starAnim_.Append(engine::ScaleTo(star->object().transform(), 1.0f, 0.6f).WithEase(engine::Ease::InFlash))
      .WithEase(engine::Ease::InFlash)
      .OnStart([handle] {
        if (engine::UIImage* s = handle.Get()) {
          s->object().SetActive(true);
          s->object().transform().SetLocalScale({0, 0, 0});
        }
      })
      .Target([handle] { return handle.IsAlive(); })
      .OnComplete([handle, effect] {
        AudioManager::PlayOneShot(AudioId::star);
        // The effect is parented to the star, so it takes its place and size from it. Nothing
        // keeps the new object; the effect's template destroys it after a delay.
        if (engine::UIImage* s = handle.Get(); s != nullptr && effect) engine::Instantiate(effect, &s->object());
      });
}

void MissionItemDailyBase::ShowStars(int count) {
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<int>(i) < count);
}

// Picks the coin picture by amount, each limit belonging to the higher step: 99 gives coin-01, 100
// gives coin-02, 300 gives coin-03 and 500 gives coin-04.
std::string MissionItemDailyBase::GetCoinSprite(int coins) {
  if (coins < 100) return "coin-01";
  if (coins < 300) return "coin-02";
  if (coins < 500) return "coin-03";
  return "coin-04";
}

void MissionItemDailyBase::ShowPropAnim(const std::string& sprite, std::function<void()> onComplete) {
  ContextManager::Instance().Push(std::make_shared<MissionPropAnimViewContext>(sprite, std::move(onComplete)));
}

// Both numbers are converted before dividing, since integer division would leave the bar empty
// until the target is reached. For example, 3 of 5 fills 0.6 of the bar and reads "3/5".
void MissionItemDailyBase::ShowProgress(int value, int target) {
  if (engine::UIImage* bar = slider.Get()) {
    bar->fillAmount = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 0.0f;
  }
  SetPlain(progress, fmt::format("{}/{}", value, target));
}

void MissionItemDailyBase::ShowCoinReward(int coins) {
  if (engine::UIImage* icon = iconReward.Get()) {
    icon->SetSprite(GetCoinSprite(coins));
    // The coin pictures are swapped by amount, so the image is resized to the sprite just set;
    // this has to follow SetSprite.
    icon->SetNativeSize();
  }
  SetFixed(textReward, "str_coins", CoinsText(coins));
}

void MissionItemDailyBase::ShowHalfOffReward() {
  if (engine::UIImage* icon = iconReward.Get()) {
    icon->SetSprite(GetHalfOffSprite());
    icon->SetNativeSize();
  }
  SetFormat(textReward, "str_hint50off", {});
}

void MissionItemDailyBase::FlyCoins(int coins, bool hideShopButton, std::function<void()> onLast) {
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  const engine::Vector3 start = iconReward.Get() ? iconReward.Get()->object().transform().position() : engine::Vector3{};
  // Runs as coins of the burst arrive, possibly after the card is gone. In that case nothing is
  // updated and onLast is not called, so onLast may hold only display work and never the payment
  // itself.
  auto onCoin = [self, coins, onLast = std::move(onLast)](FlyPanelController::CoinType type, float animTime) {
    MissionItemDailyBase* item = self.Get();
    if (item == nullptr) return;
    if (type == FlyPanelController::CoinType::First) {
      // The balance read here already contains the reward, because callers pay before they fly the
      // coins. With a reward of 50 and a new balance of 500, the label counts from 450 to 500.
      // Paying later would make the count start too low.
      const int now = Player().GetCoin();
      if (engine::UIText* text = item->goldText.Get()) {
        engine::Handle<engine::UIText> label(text);
        engine::Tween count = engine::CountUp(now - coins, now, animTime, [label](int v) {
          if (engine::UIText* t = label.Get()) t->SetText(std::to_string(v));
        });
        engine::BindTarget(count, label);
      }
      if (GoldInfoUI* widget = item->goldInfoUI.Get()) widget->ShowCoinAnim(animTime);
    }
    // A burst of one coin has no separate last coin: its first is also its last.
    if (type == FlyPanelController::CoinType::Last || animTime <= 0.0f) {
      if (onLast) onLast();
    }
  };
  FlyPanelController::showFlyAnim(start, WorldOf(animSecondPos), WorldOf(animEndpos), coins, onCoin, hideShopButton);
}

// In the finished state the blocker is left to showFinishAnim, which lowers it at its end. The
// other two branches lower it at once, even if coins are still in the air.
void MissionItemDailyBase::AfterClaim(int state) {
  if (state == kDone) {
    showFinishAnim();
  } else if (state == kHas) {
    ShowClaimState();
  } else {
    ShowGoNowState();
  }
}

// ---- Daily levels --------------------------------------------------------------------------

bool MissionItemDailyLevelComplete::IsOn() const { return TaskDataDailyLevelComplete::GetTarget() > 0; }

void MissionItemDailyLevelComplete::init() {
  const int target = TaskDataDailyLevelComplete::GetTarget();
  SetFormat(Des, "str_Complete{0}L", {std::to_string(target)});
  ShowCoinReward(TaskDataDailyLevelComplete::GetReward());
  ShowProgress(TaskDataDailyLevelComplete::GetProgress(), target);
  SetTarget(targetDes, target);
  const bool claimable = TaskDataDailyLevelComplete::GetState() == kHas;
  SetShown(claim, claimable);
  SetShown(goNow, !claimable);
}

void MissionItemDailyLevelComplete::onClaimClicked() {
  if (TaskDataDailyLevelComplete::GetState() != kHas) return;
  enableInterceptTouch();
  // The reward is read before Claim, so the amount paid and flown belongs to the claim being made
  // and not to whatever the task offers next.
  const int reward = TaskDataDailyLevelComplete::GetReward();
  TaskDataDailyLevelComplete::Claim();
  ShowProgress(TaskDataDailyLevelComplete::GetProgress(), TaskDataDailyLevelComplete::GetTarget());
  Player().AddMissionCoin(reward, CoinChangeType::mission, CoinChangeMissionType::m_daily_levelpass, false, 0);
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  FlyCoins(reward, true, [self] {
    if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
  });
  disableInterceptTouch();
  // Any state other than claimable is passed on as "no reward", so this card goes back to its go
  // button and never plays the finish animation. If another reward is already waiting, the claim
  // button stays.
  AfterClaim(TaskDataDailyLevelComplete::GetState() == kHas ? kHas : DailyTaskData::STATUS_NO_REWARD);
}

// ---- Play time -----------------------------------------------------------------------------

void MissionItemDailyGameTime::OnWake() {
  // The base call is needed for the shared view handles. The listener is registered under this
  // pointer, which is why OnDestroy must remove it with the same event type and pointer. Since
  // each update calls init again, init has to stay repeatable.
  MissionItemDailyBase::OnWake();
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  UIEventCenter::Instance().AddListener(UIEventType::TASK_GAME_TIME_UPDATE, this, [self](UIEvent&) {
    if (MissionItemDailyBase* item = self.Get(); item != nullptr && item->IsOn()) item->init();
  });
}

void MissionItemDailyGameTime::OnDestroy() {
  UIEventCenter::Instance().RemoveListener(UIEventType::TASK_GAME_TIME_UPDATE, this);
}

bool MissionItemDailyGameTime::IsOn() const { return TaskDataDailyGameTime::GetTarget() > 0; }

void MissionItemDailyGameTime::init() {
  const int target = TaskDataDailyGameTime::GetTarget();
  SetFormat(Des, "str_playgamefor1", {std::to_string(target)});
  ShowCoinReward(TaskDataDailyGameTime::GetReward());
  ShowProgress(TaskDataDailyGameTime::GetProgress(), target);
  RefreshState(TaskDataDailyGameTime::GetState());
}

void MissionItemDailyGameTime::onClaimClicked() {
  if (TaskDataDailyGameTime::GetState() != kHas) return;
  enableInterceptTouch();
  const int reward = TaskDataDailyGameTime::GetReward();
  TaskDataDailyGameTime::Claim();
  Player().AddMissionCoin(reward, CoinChangeType::mission, CoinChangeMissionType::m_daily_timesum, false, 0);
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  FlyCoins(reward, false, [self] {
    if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
  });
  AfterClaim(TaskDataDailyGameTime::GetState());
}

// ---- Hints ---------------------------------------------------------------------------------

bool MissionItemDailyHint::IsOn() const { return TaskDataDailyHint::GetTarget() > 0; }

void MissionItemDailyHint::init() {
  const int target = TaskDataDailyHint::GetTarget();
  SetFormat(Des, "str_Usehintfor5t", {std::to_string(target)});
  ShowHalfOffReward();
  ShowProgress(TaskDataDailyHint::GetProgress(), target);
  RefreshState(TaskDataDailyHint::GetState());
}

void MissionItemDailyHint::onClaimClicked() {
  if (TaskDataDailyHint::GetState() != kHas) return;
  enableInterceptTouch();
  TaskDataDailyHint::Claim();
  GameData::ExtendHalfOff(600);
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  // The half-price period is granted before the animation is pushed, so the reward doesn't depend
  // on the player watching it to the end. The callback only lowers the blocker.
  ShowPropAnim(GetHalfOffSprite(), [self] {
    if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
  });
  AfterClaim(TaskDataDailyHint::GetState());
}

// ---- Videos --------------------------------------------------------------------------------

void MissionItemDailyVideo::OnWake() {
  MissionItemDailyBase::OnWake();
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  UIEventCenter::Instance().AddListener(UIEventType::TASK_GAME_VIDEO_UPDATE, this, [self](UIEvent&) {
    if (MissionItemDailyBase* item = self.Get(); item != nullptr && item->IsOn()) item->init();
  });
}

void MissionItemDailyVideo::OnDestroy() {
  UIEventCenter::Instance().RemoveListener(UIEventType::TASK_GAME_VIDEO_UPDATE, this);
}

bool MissionItemDailyVideo::IsOn() const { return TaskDataDailyVideo::GetTarget() > 0; }

void MissionItemDailyVideo::init() {
  const int target = TaskDataDailyVideo::GetTarget();
  SetFormat(Des, "str_Watchvideofo", {std::to_string(target)});
  ShowHalfOffReward();
  ShowProgress(TaskDataDailyVideo::GetProgress(), target);
  RefreshState(TaskDataDailyVideo::GetState());
}

void MissionItemDailyVideo::onClaimClicked() {
  if (TaskDataDailyVideo::GetState() != kHas) return;
  enableInterceptTouch();
  TaskDataDailyVideo::Claim();
  GameData::ExtendHalfOff(600);
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  ShowPropAnim(GetHalfOffSprite(), [self] {
    if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
  });
  AfterClaim(TaskDataDailyVideo::GetState());
}

void MissionItemDailyVideo::onGoNowClicked() {
  // On the home scene, closing the mission view is enough. From elsewhere the open views are all
  // popped before the scene change is requested, and nothing needs to run after the load.
  if (SceneManager::IsHome()) {
    ContextManager::Instance().Pop(UIType::MissionView, true);
    return;
  }
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0, true, {});
}

// ---- Milestones ----------------------------------------------------------------------------

namespace {

// Picks the one thing that separates the two milestone cards apart from their texts and coin type,
// so init and onClaimClicked can share a single path.
const MilestoneSeries::Kind& SeriesOf(bool levelUp) {
  return levelUp ? TaskDataLevelUp::Series() : TaskDataLevelComplete::Series();
}

const char* DescriptionKey(bool levelUp) { return levelUp ? "str_playerlevelu" : "str_Complete{0}L"; }

}  // namespace

bool MissionItemMilestone::IsOn() const { return MilestoneSeries::IsOn(SeriesOf(IsLevelUp())); }

void MissionItemMilestone::init() {
  const MilestoneSeries::Kind& series = SeriesOf(IsLevelUp());
  ShowStars(MilestoneSeries::GetClaimedCount(series));
  const int target = MilestoneSeries::GetCurrentTarget(series);
  SetFormat(Des, DescriptionKey(IsLevelUp()), {std::to_string(target)});
  const int value = MilestoneSeries::GetProgress(series);
  const MilestoneMissionConfig* section = series.section();
  // Rewards are looked up by target value, not by position in the series. With no settings section
  // the card shows 0 coins.
  const int coins = section ? CommonUtils::GetOrDefault(section->levelRewards, target) : 0;
  ShowCoinReward(coins);
  ShowProgress(value, target);
  SetTarget(targetDes, target);
  RefreshState(MilestoneSeries::GetState(series));
}

void MissionItemMilestone::onClaimClicked() {
  const MilestoneSeries::Kind& series = SeriesOf(IsLevelUp());
  if (MilestoneSeries::GetState(series) != kHas) return;
  enableInterceptTouch();
  // Claim moves the series on, so the order matters: the old reward is taken first and is what
  // gets paid, while target, reward and star count are read afterwards for the next milestone.
  const int oldReward = MilestoneSeries::GetCurrentReward(series);
  MilestoneSeries::Claim(series);
  const int currentTarget = MilestoneSeries::GetCurrentTarget(series);
  const MilestoneMissionConfig* section = series.section();
  const int currentReward = section ? CommonUtils::GetOrDefault(section->levelRewards, currentTarget) : 0;
  ShowProgress(MilestoneSeries::GetProgress(series), currentTarget);
  const int currentStar = MilestoneSeries::GetClaimedCount(series);
  Player().AddMissionCoin(oldReward, CoinChangeType::mission,
                          IsLevelUp() ? CoinChangeMissionType::m_lvup : CoinChangeMissionType::m_levelsum, false, 0);
  engine::Handle<MissionItemMilestone> self = HandleAs<MissionItemMilestone>();
  // The new target, reward and description wait for the last coin, so the card shows the old
  // milestone while its reward flies. The values are captured as they were right after the claim.
  // The bar and number were already updated above.
  FlyCoins(oldReward, false, [self, currentTarget, currentReward, currentStar] {
    MissionItemMilestone* item = self.Get();
    if (item == nullptr) return;
    SetTarget(item->targetDes, currentTarget);
    SetFixed(item->textReward, "str_coins", CoinsText(currentReward));
    SetFormat(item->Des, DescriptionKey(item->IsLevelUp()), {std::to_string(currentTarget)});
    item->PlayStarAnim(currentStar - 1);
    item->disableInterceptTouch();
  });
  const int state = MilestoneSeries::GetState(series);
  if (state == kDone) {
    showFinishAnim();
  } else {
    // The blocker stays until the last coin lands.
    SetShown(panelAction, true);
    SetShown(panelFinish, false);
    SetShown(claim, state == kHas);
    SetShown(goNow, state != kHas);
  }
}

// ---- Unlock a game -------------------------------------------------------------------------

int MissionItemUnlock::Coins() const {
  for (const TaskDataUnlock::Entry& entry : TaskDataUnlock::Entries()) {
    if (entry.game == gameName) return entry.coins;
  }
  return 0;
}

// Searches the entries again instead of testing Coins() > 0, so a game listed with a reward of 0
// still counts as on. Coins() returns 0 both for that case and for a game that isn't listed.
bool MissionItemUnlock::IsOn() const {
  for (const TaskDataUnlock::Entry& entry : TaskDataUnlock::Entries()) {
    if (entry.game == gameName) return true;
  }
  return false;
}

void MissionItemUnlock::init() {
  ShowGameIcon(gameName, gameIcon.Get(), gameIconBack.Get());
  const std::string text = LocalizeUtil::GetString("str_Unlock") + " " + GameContentManager::Instance().GetGameName(gameName);
  SetFixed(Des, "str_Unlock", text);
  SetFixed(title, "str_Unlock", text);
  ShowCoinReward(Coins());
  RefreshState(TaskDataUnlock::GetState(gameName));
}

void MissionItemUnlock::onClaimClicked() {
  if (TaskDataUnlock::GetState(gameName) != kHas) return;
  enableInterceptTouch();
  TaskDataUnlock::Claim(gameName);
  const int coin = Coins();
  Player().AddMissionCoin(coin, CoinChangeType::mission, CoinChangeMissionType::m_unlock, false, 0);
  engine::Handle<MissionItemDailyBase> self = HandleAs<MissionItemDailyBase>();
  FlyCoins(coin, false, [self] {
    if (MissionItemDailyBase* item = self.Get()) item->disableInterceptTouch();
  });
  const int state = TaskDataUnlock::GetState(gameName);
  if (state == kDone) {
    showFinishAnim();
  } else {
    // RefreshState leaves the blocker up, so here it is the last coin that lowers it. AfterClaim
    // would have lowered it straight away.
    RefreshState(state);
  }
}

void MissionItemUnlock::LocateGameOnHome(GameType game) {
  // The home screen supplies this function through the hooks. While none is set, the request is
  // dropped quietly.
  if (const auto& locate = EconomyViewHooks::Get().locateUnlockGameType) locate(game);
}

void MissionItemUnlock::onGoNowClicked() {
  // The game is copied to a local because the callback below runs after the scene change, when
  // this card may no longer exist. LocateGameOnHome is static for the same reason: it needs no
  // item.
  const GameType game = gameName;
  if (SceneManager::IsHome()) {
    ContextManager::Instance().Pop(UIType::MissionView, false);
    LocateGameOnHome(game);
    return;
  }
  ContextManager::Instance().PopAll();
  SceneManager::DelayLoadToHome(0, true, [game] { LocateGameOnHome(game); });
}
