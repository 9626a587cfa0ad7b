/*
 * Runs the reward dialogs and buttons: daily rewards, the slot machine behind the gift button, the
 * lucky wheel and compensation claims. The daily and slot dialogs settle and pay a reward, shrink
 * their panel with HideLater, then show flying coins or a OneSpritePresentation, whose callback
 * closes the view or offers a second spin. Video results arrive through VideoHandlers, and a
 * handler reacts only to its own source string. A completed video is noted first and acted on at
 * closing, except on the wheel. Callbacks that run later hold handles and look the view up again,
 * because it may be gone by then.
 */
#include "frontend/economy/reward_views.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/audio/audio_id.h"
#include "app/audio/audio_manager.h"
#include "app/base/attribution_tracker.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/base/game_const.h"
#include "app/base/ui_event_center.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "app/views/context_manager.h"
#include "data/player/game_data.h"
#include "data/player/prefs_store.h"
#include "economy/missions/daily_task_data.h"
#include "economy/rewards/reward_texts.h"
#include "economy/rewards/timed_rewards.h"
#include "frontend/economy/fly_panel_controller.h"
#include "engine/base/random.h"
#include "engine/core/game_time.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/time/wall_clock.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"

namespace {

PlayerInfo& Player() { return GameData::GetPlayerData(); }

// A handle whose object is gone is ignored, so callers need not check optional parts first.
void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.Get()) object->SetActive(shown);
}

engine::Vector3 WorldOf(const engine::Handle<engine::Object>& o) {
  return o.Get() ? o.Get()->transform().position() : engine::Vector3{};
}

// Scales `panel` to nothing after `delay` seconds, hides it, then runs `then`.
engine::Sequence HideLater(const engine::Handle<engine::Object>& panel, float delay, std::function<void()> then) {
  engine::Sequence sequence = engine::Sequence::Create();
  engine::Object* p = panel.Get();
  // Without a panel there is nothing to animate, but `then` still runs, at once and before this
  // function returns. The callers put the rest of their flow in it, so dropping it would leave a
  // dialog open.
  if (p == nullptr) {
    if (then) then();
    return sequence;
  }
  if (delay > 0) sequence.Interval(delay);
  engine::Handle<engine::Object> handle = panel;
  // The shrink takes 0.28 s without a delay and 0.16 s after one, so a 2 s delay ends at 2.16 s.
  // The completion step looks the panel up again through the handle instead of keeping the raw
  // pointer across the wait.
  sequence.Append(engine::ScaleTo(p->transform(), 0.0f, delay > 0 ? 0.16f : 0.28f))
      .Target([handle] { return handle.IsAlive(); })
      .OnComplete([handle, then = std::move(then)] {
        if (engine::Object* o = handle.Get()) o->SetActive(false);
        if (then) then();
      });
  return sequence;
}

}  // namespace

// ---- Shared parts ----------------------------------------------------------------------------

void VideoHandlers::Add(engine::Component& owner, std::function<void(const std::string&)> complete,
                        std::function<void(const std::string&)> close, std::function<void(const std::string&)> error) {
  // A second call while subscribed does nothing, so repeated entry can't make one video event run
  // twice. Without an ad controller the flag stays false, and a later call may still subscribe.
  if (added_) return;
  PuzzleAdController* ads = PuzzleAdController::Instance();
  if (ads == nullptr) return;
  added_ = true;
  complete_ = ads->onRewardVideoComplete.Add(owner, std::move(complete));
  close_ = ads->onRewardVideoClose.Add(owner, std::move(close));
  if (error) error_ = ads->onRewardVideoError.Add(owner, std::move(error));
}

// Undoes Add and makes a new Add possible. The flag is cleared even if the controller has gone,
// since its events have gone with it. Calling this without a prior Add is harmless.
void VideoHandlers::Remove() {
  if (!added_) return;
  added_ = false;
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->onRewardVideoComplete.Remove(complete_);
    ads->onRewardVideoClose.Remove(close_);
    ads->onRewardVideoError.Remove(error_);
  }
}

// Shows one reward picture with its caption, then calls onDone. The positions and colours are read
// before anything moves, so that the end of the sequence can put them back for the next showing.
engine::Sequence OneSpritePresentation::Play(const std::string& sprite, std::function<void()> onDone) {
  engine::UIImage* picture = image.Get();
  engine::UIText* text = caption.Get();
  engine::Sequence sequence = engine::Sequence::Create();
  // A missing part skips the whole presentation but still reports it as done, because the dialog
  // closes or moves on from onDone.
  if (picture == nullptr || text == nullptr || panel.Get() == nullptr) {
    if (onDone) onDone();
    return sequence;
  }
  panel.Get()->SetActive(true);
  const engine::Vector3 picturePos = picture->object().transform().position();
  const engine::Vector3 textPos = text->object().transform().position();
  const engine::Color pictureColor = picture->color;
  const engine::Color textColor = text->color;
  // The picture rises to the end marker, or by 2 world units where there is none. The caption
  // keeps its distance below it: with the picture at y 5, the caption at 3 and the end at 9, the
  // caption goes to 9 - (5 - 3) = 7.
  const float endY = endPos.Get() ? endPos.Get()->transform().position().y : picturePos.y + 2;
  engine::Handle<engine::UIImage> img = image;
  engine::Handle<engine::UIText> des = caption;
  engine::Handle<engine::Object> holder = panel;
  // The picture jumps in place and the caption grows during the first 0.25 s, both stand for 2 s,
  // and from 2.25 s they rise and fade together for 0.25 s. The inserts at 2.25 are the sum of the
  // first two steps, so a change to either duration has to be carried over to them.
  sequence.Append(engine::JumpTo(picture->object().transform(), picturePos, 1.0f, 1, 0.25f))
      .Interval(2.0f)
      .Append(engine::FadeTo(*picture, 0.0f, 0.25f))
      .Insert(0.0f, engine::ScaleTo(text->object().transform(), 1.0f, 0.25f))
      .Insert(2.25f, engine::MoveYTo(picture->object().transform(), endY, 0.25f))
      .Insert(2.25f, engine::MoveYTo(text->object().transform(), endY - (picturePos.y - textPos.y), 0.25f))
      .Insert(2.25f, engine::FadeTo(*text, 0.0f, 0.25f))
      .Target([holder] { return holder.IsAlive(); })
      .OnStart([img, des, sprite] {
        // An empty name keeps the sprite the image already has. After a change the image takes the
        // new sprite's own size, since the reward pictures need not share one.
        if (engine::UIImage* i = img.Get()) {
          i->object().SetActive(true);
          if (!sprite.empty()) {
            i->SetSprite(sprite);
            i->SetNativeSize();
          }
        }
        if (engine::UIText* t = des.Get()) t->object().transform().SetLocalScale({0, 0, 0});
        AudioManager::PlayOneShot(AudioId::get_tool_reward);
      })
      .OnComplete([img, des, holder, picturePos, textPos, pictureColor, textColor, onDone = std::move(onDone)] {
        // Puts back what the rise and the fade changed. Otherwise the next Play would read the
        // raised position and the zero opacity as its starting values, and the picture would stay
        // invisible.
        if (engine::UIImage* i = img.Get()) {
          i->object().transform().SetPosition(picturePos);
          i->color = pictureColor;
        }
        if (engine::UIText* t = des.Get()) {
          t->object().transform().SetPosition(textPos);
          t->color = textColor;
          t->object().transform().SetLocalScale({0, 0, 0});
        }
        // The panel is hidden before onDone, so a callback that closes the view or opens the next
        // panel starts from a clear screen.
        if (engine::Object* p = holder.Get()) p->SetActive(false);
        if (onDone) onDone();
      });
  return sequence;
}

// ---- Day cells -------------------------------------------------------------------------------

void DayItem::FindParts() {
  // Looks the parts up by their paths below the cell. A missing child gives an empty handle
  // instead of an error, which is why init tests every part before using it.
  engine::Object& o = object();
  auto image = [&o](const char* path) -> engine::Handle<engine::UIImage> {
    engine::Object* c = o.FindChild(path);
    return c ? engine::Handle<engine::UIImage>(c->GetComponent<engine::UIImage>()) : engine::Handle<engine::UIImage>{};
  };
  auto text = [&o](const char* path) -> engine::Handle<engine::UIText> {
    engine::Object* c = o.FindChild(path);
    return c ? engine::Handle<engine::UIText>(c->GetComponent<engine::UIText>()) : engine::Handle<engine::UIText>{};
  };
  dayBg = image("bg");
  currentDayBg = image("bg/currentdayBg");
  rewardImg = image("bg/rewardImg");
  lightObj = image("bg/light");
  dayIndex = text("bg/dayIndex");
  rewardName = text("bg/rewardName");
}

// Paints the cell for its place in the run of claims. With 2 rewards claimed, days 0 and 1 get the
// claimed colours, day 2 gets the frame and the turning light, and later days have the normal
// colours without either. Fill calls this at each entry, so it must also undo the look of an
// earlier call.
void DayItem::init(int index, const std::string& rewardSprite) {
  // The background stands for the whole set: while it is alive, the other handles are taken as
  // found and the search is not repeated.
  if (!dayBg.IsAlive()) FindParts();
  const ServerData* settings = PlayerSettings::Current();
  std::optional<std::string> reward =
      settings && settings->newPlayerReward ? settings->newPlayerReward->GetDayReward(index) : std::nullopt;
  // A day without a configured reward is left as it was; nothing below runs, not even the colours
  // or the light.
  if (!reward || reward->empty()) return;
  const int t = GameData::GetNewPlayerRewardTimes();
  if (engine::UIText* d = dayIndex.Get()) {
    // Days are counted from 0 in code and from 1 on screen, so index 0 is shown as day 1.
    d->object().GetOrAddComponent<MultiText>()->SetFormatText("str_{0}day", std::vector<std::string>{std::to_string(index + 1)});
  }
  if (engine::UIText* n = rewardName.Get()) n->SetText(RewardTexts::GetRewardShortText(*reward));
  if (engine::UIImage* r = rewardImg.Get()) r->SetSprite(rewardSprite);
  const bool got = index < t;
  if (engine::UIImage* bg = dayBg.Get()) bg->color = CommonUtils::ParseHtmlColor(got ? BG_COLOR_ALREADY_GOT : BG_COLOR_NORMAL);
  if (engine::UIText* d = dayIndex.Get()) d->color = CommonUtils::ParseHtmlColor(got ? TEXT_COLOR_ALREADY_GOT : TEXT_COLOR_NORMAL);
  if (engine::UIText* n = rewardName.Get()) {
    n->color = CommonUtils::ParseHtmlColor(got ? TEXT_COLOR_ALREADY_GOT : TEXT_COLOR_REWARD_NORMAL);
  }
  if (engine::UIImage* c = currentDayBg.Get()) c->object().SetActive(index == t);
  // The light turns without end, so the turn from an earlier fill must be stopped first. Otherwise
  // a second one would be added, or a day already claimed would go on turning.
  lightSequence.Kill();
  engine::UIImage* light = lightObj.Get();
  if (light == nullptr) return;
  light->object().SetActive(index == t);
  if (index != t) return;
  // Linear easing keeps the speed even where one turn meets the next. The Beyond360 mode is needed
  // for a full turn, since 360 degrees is the same orientation as 0 and a shortest-way rotation
  // would not move. The binding ties the endless loop to the light's life.
  lightSequence = engine::LocalRotateTo(light->object().transform(), {0, 0, 360}, 2.0f, engine::RotateMode::Beyond360)
                      .WithEase(engine::Ease::Linear)
                      .Loops(-1);
  engine::BindTarget(lightSequence, lightObj);
}

// ---- New-player rewards dialog ---------------------------------------------------------------

void NewPlayerRewardsView::OnEnter(BaseContext* context) {
  SetActive(true);
  // Kept because the context carries watchVideo from the video's completion to its closing. A
  // context of another type gives null here, which the video handlers treat as a video not
  // watched.
  newPlayerRewardsContext = std::dynamic_pointer_cast<NewPlayerRewardsViewContext>(BaseContext::Share(context));
  AnimateView::OnEnter(context);
  Fill();
  engine::Handle<NewPlayerRewardsView> self = HandleAs<NewPlayerRewardsView>();
  videos_.Add(
      *this, [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoCompleted(from); },
      [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoClosed(from); },
      [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoFailed(from); });
  CallLater("playRewardRotateAudio", 0.3, [self] { if (auto* v = self.Get()) v->playRewardRotateAudio(); });
}

void NewPlayerRewardsView::OnExit(BaseContext* context) {
  // Unsubscribed as soon as the exit begins, so a late video event can't pay out through a dialog
  // that is already leaving.
  videos_.Remove();
  AnimateView::OnExit(context);
}

// The object stays active until the exit animation has ended, as hiding it in OnExit would cut
// that animation off.
void NewPlayerRewardsView::OnExitAnimEnd(BaseContext*) { SetActive(false); }

void NewPlayerRewardsView::playRewardRotateAudio() { AudioManager::PlayOneShot(AudioId::dailyreward_getcoin); }

// Brings the dialog back to its opening state. An earlier showing leaves the panel inactive at
// scale 0 and the backdrop at full opacity, so both are reset here: scale 1, and 150/255, about
// 0.59, for the backdrop.
void NewPlayerRewardsView::Fill() {
  if (engine::Object* panel = panelNewPlayer.Get()) {
    panel->SetActive(true);
    panel->transform().SetLocalScale({1, 1, 1});
  }
  if (engine::UIImage* m = mask.Get()) {
    m->object().SetActive(true);
    m->color.a = 150.0f / 255.0f;
  }
  // Each day's picture: the template's, else the icon of the day's reward.
  const ServerData* settings = PlayerSettings::Current();
  for (size_t i = 0; i < dayItems.size(); ++i) {
    std::string sprite = i < rewardSprites.size() ? rewardSprites[i] : "";
    if (sprite.empty() && settings && settings->newPlayerReward) {
      if (auto text = settings->newPlayerReward->GetDayReward(static_cast<int>(i))) sprite = RewardTexts::GetRewardIcon(*text, true);
    }
    if (DayItem* item = dayItems[i].Get()) item->init(static_cast<int>(i), sprite);
  }
  // The balance before the claim, from which the coin counter starts. It must be read before Pay
  // calls GiveReward, or the new coins would be counted twice on screen.
  oriGold = Player().GetCoin();
  Show(panelGold, false);
  Show(presentation.panel, false);
}

// One sequence handle serves all hides of the panel, so a hide still running is stopped before the
// next one starts.
void NewPlayerRewardsView::HidePanel(std::function<void()> then) {
  hide_.Kill();
  hide_ = HideLater(panelNewPlayer, 0, std::move(then));
}

// Darkens the backdrop to full opacity in 0.1 s and then pops the view. Without a backdrop the pop
// happens at once, so the dialog closes either way.
void NewPlayerRewardsView::CloseWithFade() {
  engine::UIImage* m = mask.Get();
  engine::Handle<NewPlayerRewardsView> self = HandleAs<NewPlayerRewardsView>();
  auto pop = [self] {
    if (auto* v = self.Get()) v->UIPopSelf(UIType::NewPlayerRewardsView);
  };
  if (m == nullptr) {
    pop();
    return;
  }
  fade_.Kill();
  fade_ = engine::Sequence::Create();
  fade_.Append(engine::FadeTo(*m, 1.0f, 0.1f)).Target([self] { return self.IsAlive(); }).OnComplete(pop);
}

// Shows and pays the day's reward. The presentation waits for the panel to shrink, while the
// payment and the record of the claim are made in this same call. Closing the dialog halfway
// through the animation therefore loses neither.
void NewPlayerRewardsView::Pay(bool doubled) {
  const std::optional<std::string> reward = NewPlayerRewardLogic::Instance()->GetRewards();
  std::string kind;
  int amount = -1;
  // A reward that is absent or can't be parsed is neither paid nor recorded; the dialog just
  // closes.
  if (!reward || !CommonUtils::ParseReward(*reward, kind, amount)) {
    engine::Handle<NewPlayerRewardsView> self = HandleAs<NewPlayerRewardsView>();
    HidePanel([self] { if (auto* v = self.Get()) v->CloseWithFade(); });
    return;
  }
  const std::string text = *reward;
  engine::Handle<NewPlayerRewardsView> self = HandleAs<NewPlayerRewardsView>();
  // This number is for the flying coins alone: a reward of 50 shows 100 after a video, while
  // "oneMore" keeps its amount. GiveReward below receives the original text with the `doubled`
  // flag, so the doubled number must not be passed to it as well.
  const int shown = doubled && kind != "oneMore" ? amount * 2 : amount;
  HidePanel([self, text, shown] {
    NewPlayerRewardsView* v = self.Get();
    if (v == nullptr) return;
    if (CommonUtils::IsCoinReward(text)) {
      Show(v->panelGold, true);
      // The callback can come for several coins. The dialog closes on the last one, or at once
      // when the time is 0 or less, which would mean there is no flight to wait for.
      FlyPanelController::showFlyAnimWithGold(WorldOf(v->goldStartPos), v->oriGold, shown,
                                              [self](FlyPanelController::CoinType type, float animTime) {
                                                if (type == FlyPanelController::CoinType::Last || animTime <= 0) {
                                                  if (auto* view = self.Get()) view->CloseWithFade();
                                                }
                                              });
    } else {
      v->present_.Kill();
      v->present_ = v->presentation.Play(RewardTexts::GetRewardBigIcon(text), [self] {
        if (auto* view = self.Get()) view->CloseWithFade();
      });
    }
  });
  // The 0.28 passed here equals the time HideLater takes without a delay, so the two values belong
  // together.
  GameData::GiveReward(text, CoinChangeType::daily, XpChangeType::daily, false, 0.28f, {}, doubled);
  GameData::RecordNewPlayerReward(engine::WallClock::Now());
}

void NewPlayerRewardsView::OnBtnClamClicked() {
  AnalyticsManager::SendEvent(AnalyticsEvent::dailyRewardPopup, "click", std::string("claim"));
  Pay(false);
}

void NewPlayerRewardsView::OnBtnWatchVideoClicked() {
  engine::Handle<NewPlayerRewardsView> self = HandleAs<NewPlayerRewardsView>();
  // The video is asked for once the panel has shrunk, and the backdrop is hidden just before it.
  // OnVideoClosed or OnVideoFailed brings the backdrop back.
  HidePanel([self] {
    NewPlayerRewardsView* v = self.Get();
    if (v == nullptr) return;
    if (engine::UIImage* m = v->mask.Get()) m->object().SetActive(false);
    if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(v->videoFrom, *v);
  });
  AnalyticsManager::SendEvent(AnalyticsEvent::video_click,
                              AnalyticsParams{{"click", "double"}, {"From", "sevenday_reward"}, {"State", "ready"}});
}

void NewPlayerRewardsView::OnVideoCompleted(const std::string& from) {
  DebugLog::Log("NewPlayerRewardsView: OnVideoCompleted " + from);
  // Only noted here. The reward is paid in OnVideoClosed, when the dialog is in view again and can
  // show it.
  if (from == videoFrom && newPlayerRewardsContext) newPlayerRewardsContext->watchVideo = true;
}

void NewPlayerRewardsView::OnVideoClosed(const std::string& from) {
  DebugLog::Log("NewPlayerRewardsView: OnVideoCloseed " + from);
  if (from != videoFrom) return;
  if (engine::UIImage* m = mask.Get()) m->object().SetActive(true);
  // Closed before completion: the panel is already hidden and nothing has been paid or recorded,
  // so the view just leaves and the day stays unclaimed.
  if (!newPlayerRewardsContext || !newPlayerRewardsContext->watchVideo) {
    UIPopSelf(UIType::NewPlayerRewardsView);
    return;
  }
  // Cleared before paying, so a second close event can't double the reward again.
  newPlayerRewardsContext->watchVideo = false;
  TaskDataDailyVideo::OnProgress();
  Pay(true);
}

void NewPlayerRewardsView::OnVideoFailed(const std::string& from) {
  if (from != videoFrom) return;
  // The video could not be shown: the day panel and its backdrop come back, so the player can
  // claim plainly or try again.
  if (engine::UIImage* m = mask.Get()) m->object().SetActive(true);
  if (engine::Object* panel = panelNewPlayer.Get()) {
    panel->SetActive(true);
    panel->transform().SetLocalScale({1, 1, 1});
  }
}

// Without a logic object there is nothing to offer, so both calls answer false instead of failing.
bool NewPlayerRewardDialog::NeedShow() {
  NewPlayerRewardLogic* logic = NewPlayerRewardLogic::Instance();
  return logic != nullptr && logic->NeedShow();
}

bool NewPlayerRewardDialog::Show() {
  NewPlayerRewardLogic* logic = NewPlayerRewardLogic::Instance();
  return logic != nullptr && logic->Show();
}

// ---- Gift button -----------------------------------------------------------------------------

void GiftButtonView::OnStart() {
  // Fills the button at once; the timer's first tick comes a second later, and until then it would
  // show the template's look.
  Refresh();
  if (!timerReward) {
    engine::Handle<GiftButtonView> self = HandleAs<GiftButtonView>();
    // Owned by the button: it stops with it.
    timerReward = Timer::Register(
        1.0f, [self] { if (auto* b = self.Get()) b->Refresh(); }, {}, true, true, this);
  }
}

// The shake loops without end, so it has to be stopped with the button.
void GiftButtonView::OnDestroy() {
  if (timerReward) timerReward->Cancel();
  mySequence.Kill();
}

// Called once a second and after a tap, so it must be repeatable. It derives the whole look from
// TimedRewards: countdown and resting icon while waiting, other icon and shake when ready. An
// empty countdown text hides its label.
void GiftButtonView::Refresh() {
  const std::string left = TimedRewards::GetRemainingText();
  if (engine::UIText* t = txtTimeReward.Get()) t->SetText(left);
  Show(txtTimeObject, !left.empty());
  const bool ready = TimedRewards::IsReady();
  slotIconState = ready ? SlotIconState::Ready : SlotIconState::NotReady;
  if (engine::UIImage* icon = statuImage.Get()) icon->SetSprite(ready ? "timerReward" : "icon-giftbox-unclick");
  engine::Object* panel = giftPanel.Get();
  if (panel == nullptr) return;
  if (!ready) {
    // Stopping the shake can leave the icon tilted or scaled, so the resting pose is set by hand.
    if (mySequence.IsPlaying()) mySequence.Kill();
    panel->transform().SetLocalScale({1, 1, 1});
    panel->transform().SetLocalRotation(engine::Quaternion::Identity());
    return;
  }
  // Refresh comes every second. Starting anew each time would keep cutting the loop short, because
  // its pause alone lasts a second.
  if (mySequence.IsPlaying()) return;
  engine::Transform& t = panel->transform();
  mySequence = engine::Sequence::Create();
  // After a short wait the icon shrinks, swells and settles, then swings to 15, -10, 5 and 0
  // degrees and rests for a second. The first swing is inserted at 0.32 s, halfway through the
  // last scale step (0.28 to 0.36 s), so the two movements overlap.
  mySequence.Interval(0.12f)
      .Append(engine::ScaleTo(t, 0.8f, 0.08f))
      .Append(engine::ScaleTo(t, 1.2f, 0.08f))
      .Append(engine::ScaleTo(t, 1.0f, 0.08f))
      .Insert(0.32f, engine::LocalRotateTo(t, {0, 0, 15}, 0.08f))
      .Append(engine::LocalRotateTo(t, {0, 0, -10}, 0.16f))
      .Append(engine::LocalRotateTo(t, {0, 0, 5}, 0.16f))
      .Append(engine::LocalRotateTo(t, {0, 0, 0}, 0.08f))
      .Interval(1.0f)
      .Loops(-1)
      .Target([h = giftPanel] { return h.IsAlive(); });
}

void GiftButtonView::OnBtnTimeRewardClicked() {
  // Holds what the button was at the tap. Asking TimedRewards again for the event below could give
  // the opposite answer, since opening the slot view stamps a new waiting time.
  SlotIconState state = SlotIconState::NotReady;
  if (TimedRewards::IsReady()) {
    ContextManager::Instance().Push(std::make_shared<SlotViewContext>());
    // SlotView::OnEnter records the time of the reward; refreshing after the push lets the button
    // turn to the countdown without waiting for the next tick.
    Refresh();
    AnalyticsManager::SendEvent(AnalyticsEvent::homepage_chest, std::nullopt);
    state = SlotIconState::Ready;
  } else {
    DebugLog::Log("cool time");
  }
  AnalyticsManager::SendEvent(AnalyticsEvent::slotmachine_icon_click, "State",
                              std::string(state == SlotIconState::Ready ? "Ready" : "NotReady"));
}

// ---- Slot machine ----------------------------------------------------------------------------

SlotViewContext::SlotViewContext() : BaseContext(UIType::SlotView) {
  // The reward table is taken when the context is made and reels are built from it in order.
  // Without settings it stays empty and the reels have no items.
  const ServerData* settings = PlayerSettings::Current();
  if (settings && settings->timedReward) rewards = settings->timedReward->rewards;
}

// Each phase times itself from 0. For the last one the speed is chosen here: with 480 units left
// it is 480 / 0.6 = 800 a second, unless minSpeed is higher.
void SlotComponent::SetSlotState(SlotState state) {
  _slotState = state;
  time = 0;
  // The last stretch to the chosen item takes at most 0.6 s, so the reel always comes to rest
  // on it within the spin (at the slow-down's end speed it could need a whole turn more).
  if (state == SlotState::to) speed = std::max(minSpeed, DistanceDown() / 0.6f);
}

// Tells how far the strip must still move down to bring the chosen item to the centre line. In a
// window 480 high with the strip at 0, the item at -80 gives -80 + 240 = 160. The item at -400
// gives -160: it has already passed, so with 8 items a whole loop of 1280 is added and the answer
// is 1120. Missing parts or an index out of range give 0.
float SlotComponent::DistanceDown() const {
  engine::RectTransform* strip = content.Get() ? content.Get()->rectTransform() : nullptr;
  engine::RectTransform* window = viewContent.Get() ? viewContent.Get()->rectTransform() : nullptr;
  if (strip == nullptr || window == nullptr || selectIndex < 0 || selectIndex >= static_cast<int>(caches.size())) return 0;
  engine::RectTransform* item = caches[static_cast<size_t>(selectIndex)].Get()
                                    ? caches[static_cast<size_t>(selectIndex)].Get()->rectTransform()
                                    : nullptr;
  if (item == nullptr) return 0;
  const float delta = strip->anchoredPosition().y + item->anchoredPosition().y + window->rect().height * 0.5f;
  return delta >= 0 ? delta : delta + kItemStep * static_cast<float>(caches.size());
}

// Rebuilds the strip from the reward list. It runs at every entry, the second spin included, so
// the old items are destroyed first.
void SlotComponent::InitUI(const std::vector<RewardRange>& list) {
  for (auto& cache : caches) {
    if (engine::Object* o = cache.Get()) engine::Object::DestroyNow(o);
  }
  caches.clear();
  engine::Object* strip = content.Get();
  if (strip == nullptr || !prefabItem) return;
  // Counts the items really made, so a failed one leaves no gap in the strip. With a step of 160
  // the centres lie at -80, -240, -400 and so on. The index in `caches` is what a drawn reward is
  // matched by, so it must stay equal to the index in `list`.
  int k = 0;
  for (const RewardRange& entry : list) {
    engine::Object* item = engine::Instantiate(prefabItem, strip);
    if (item == nullptr) continue;
    item->SetName(std::to_string(k));
    if (engine::RectTransform* rect = item->rectTransform()) {
      rect->SetAnchoredPosition({0, -kItemStep * 0.5f - kItemStep * static_cast<float>(k)});
    }
    if (engine::Object* image = item->FindChild("Image")) {
      if (auto* picture = image->GetComponent<engine::UIImage>()) picture->SetSprite(RewardTexts::GetRewardIcon(entry.rewardStr, false));
    }
    caches.push_back(item->handle());
    ++k;
  }
}

// Gives the distance without its direction. The 1e9 for a missing item means "far away", so
// callers that test for closeness simply find it untrue. Example: strip at 0, item at -240, window
// 480 high gives 0, the item being on the line.
float SlotComponent::DistanceToCentre(int index) const {
  if (index < 0 || index >= static_cast<int>(caches.size()) || !caches[static_cast<size_t>(index)].IsAlive()) return 1e9f;
  engine::RectTransform* strip = content.Get() ? content.Get()->rectTransform() : nullptr;
  engine::RectTransform* window = viewContent.Get() ? viewContent.Get()->rectTransform() : nullptr;
  engine::RectTransform* item = caches[static_cast<size_t>(index)].Get()->rectTransform();
  if (strip == nullptr || window == nullptr || item == nullptr) return 1e9f;
  // Canvas units below the window's top edge, against the window's centre line.
  const float itemY = strip->anchoredPosition().y + item->anchoredPosition().y;
  return std::abs(itemY + window->rect().height * 0.5f);
}

// Starts a spin that runs up, loop, slow, to and over. `index` must name an existing item, because
// the last phase ends when that item reaches the centre; without one the reel would keep moving.
// With `over` false the reel stays in the loop phase.
void SlotComponent::AutoScroll(int index, std::function<void(int)> callback, bool over, bool audio) {
  selectIndex = index;
  onSlotFinished = std::move(callback);
  autoOver = over;
  useAudio = audio;
  SetSlotState(SlotState::up);
}

// Keeps the downward motion endless by moving items, not the strip. The strip's own y keeps
// falling, and each recycled item's y grows by a loop to make up for it.
void SlotComponent::Recycle() {
  engine::RectTransform* strip = content.Get() ? content.Get()->rectTransform() : nullptr;
  engine::RectTransform* window = viewContent.Get() ? viewContent.Get()->rectTransform() : nullptr;
  if (strip == nullptr || window == nullptr || caches.empty()) return;
  // The strip is a loop of items 160 units apart: one that has left the window at the bottom
  // goes back above the others.
  const float height = window->rect().height;
  const float loop = kItemStep * static_cast<float>(caches.size());
  for (auto& cache : caches) {
    engine::RectTransform* item = cache.Get() ? cache.Get()->rectTransform() : nullptr;
    if (item == nullptr) continue;
    // An item moves up once its top edge is a full step below the window: for a height of 480,
    // below -640. The loop, unlike a single test, also catches up after a long frame in which the
    // strip moved by more than one round.
    while (strip->anchoredPosition().y + item->anchoredPosition().y + kItemStep * 0.5f < -height - kItemStep) {
      item->SetAnchoredPosition({0, item->anchoredPosition().y + loop});
    }
  }
  // Ticks as an item crosses the centre, within 16 units for a step of 160. Real time limits it to
  // one tick per 0.1 s, because an item can stay inside that band for several frames.
  if (useAudio) {
    const float now = engine::Time::realTimeSinceStart();
    for (size_t i = 0; i < caches.size(); ++i) {
      if (DistanceToCentre(static_cast<int>(i)) <= kItemStep * 0.1f && now - lastAudio > 0.1f) {
        AudioManager::PlayOneShot(AudioId::slotmachine_uniform_01);
        lastAudio = now;
      }
    }
  }
}

void SlotComponent::OnLateUpdate() {
  // A reel at rest does nothing until AutoScroll sets a new state.
  if (_slotState == SlotState::over) return;
  const float dt = engine::Time::frameDelta();
  time += dt;
  switch (_slotState) {
    case SlotState::up:
      // The speed grows evenly from 0: halfway through upTime it is half of loopSpeed. On the
      // frame that changes the phase the last speed is kept for the move below.
      if (time >= upTime) SetSlotState(SlotState::loop);
      else speed = loopSpeed * (time / upTime);
      break;
    case SlotState::loop:
      // Both conditions are needed: the time may be up, but the reel goes on at full speed until
      // it is allowed to finish.
      if (time >= loopTime && autoOver) SetSlotState(SlotState::slow);
      else speed = loopSpeed;
      break;
    case SlotState::slow:
      if (time >= slowTime) SetSlotState(SlotState::to);
      else speed = loopSpeed + (minSpeed - loopSpeed) * (time / slowTime);
      break;
    case SlotState::to: {
      // Within one frame's move of the centre line the reel lands on it exactly, so the item
      // drawn is the one that rests there whatever the frame length.
      if (DistanceToCentre(selectIndex) <= std::max(1.0f, speed * dt)) {
        engine::RectTransform* strip = content.Get() ? content.Get()->rectTransform() : nullptr;
        engine::RectTransform* window = viewContent.Get() ? viewContent.Get()->rectTransform() : nullptr;
        engine::RectTransform* item = caches[static_cast<size_t>(selectIndex)].Get()
                                          ? caches[static_cast<size_t>(selectIndex)].Get()->rectTransform()
                                          : nullptr;
        if (strip != nullptr && window != nullptr && item != nullptr) {
          // Solves strip y + item y = -height / 2 for the strip. With a height of 480 and the item
          // at 560 the strip goes to -800, and the sum is -240, the centre line.
          strip->SetAnchoredPosition({strip->anchoredPosition().x, -window->rect().height * 0.5f - item->anchoredPosition().y});
        }
        // The state is set before the callback, so a callback that starts another spin isn't
        // overwritten afterwards. The return skips the move below, which would push the item off
        // the line again.
        SetSlotState(SlotState::over);
        if (onSlotFinished) onSlotFinished(selectIndex);
        Recycle();
        return;
      }
      break;
    }
    case SlotState::over:
      return;
  }
  if (engine::Object* strip = content.Get()) {
    if (engine::RectTransform* rect = strip->rectTransform()) {
      rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y - speed * dt});
    }
  }
  Recycle();
}

// Serves both the first opening and the second spin, for which OnVideoClosed calls it with the
// same context. It therefore resets everything a finished spin leaves behind.
void SlotView::OnEnter(BaseContext* context) {
  isSpainning = false;
  if (engine::UIImage* m = mask.Get()) {
    m->object().SetActive(true);
    m->color.a = 150.0f / 255.0f;
  }
  slotContext = std::dynamic_pointer_cast<SlotViewContext>(BaseContext::Share(context));
  SetActive(true);
  videoFrom = "slotmachine_pop";
  AnimateView::OnEnter(context);
  // The rewards must be in place before InitReels, which builds the reel items from them.
  if (slotContext) rewards = slotContext->rewards;
  InitReels();
  // For the second spin the handlers are already in place, and the waiting time must not start
  // anew. On a first entry the time is stamped at opening, not at the spin, so leaving without
  // spinning uses up the turn too.
  if (!slotContext || !slotContext->secondTime) {
    engine::Handle<SlotView> self = HandleAs<SlotView>();
    videos_.Add(
        *this, [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoCompleted(from); },
        [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoClosed(from); },
        [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoFailed(from); });
    GameData::SetLastGotReward(engine::WallClock::Now());
  }
  // The guide arrow appears at the first opening; the stored flag keeps it away from then on, also
  // after a restart.
  if (PrefsStore::GetOrDefault<std::int32_t>("is_open_slot", 0) != 0) {
    Show(goGuide, false);
  } else {
    Show(goGuide, true);
    PrefsStore::Set<std::int32_t>("is_open_slot", 1);
  }
  oriGold = Player().GetCoin();
  Show(panelGold, false);
  Show(panelDouble, false);
  Show(presentation.panel, false);
  AudioManager::PlayOneShot(AudioId::slotmachine_popup_01);
  if (engine::UIText* label = txtDoubleSpin.Get()) {
    // Puts the translated word in yellow and adds "+1" in the label's own colour, for example
    // "Spin+1".
    label->object().GetOrAddComponent<MultiText>()->SetFixedText(
        "str_Spin", fmt::format("<color=#FFF000FF>{0}</color>{1}", LocalizeUtil::GetString("str_Spin"), "+1"));
  }
}

// Undoes the end of a spin: the machine was shrunk and hidden, the title had slid up and the light
// was on.
void SlotView::InitReels() {
  if (engine::Object* panel = panelNewPlayer.Get()) {
    panel->SetActive(true);
    panel->transform().SetLocalScale({1, 1, 1});
  }
  if (rewardTitPanel.Get() && rewardTitStartPos.Get()) rewardTitPanel.Get()->transform().SetPosition(WorldOf(rewardTitStartPos));
  for (auto& reel : reels) {
    if (SlotComponent* r = reel.Get()) r->InitUI(rewards);
  }
  Show(goLight, false);
}

void SlotView::OnExit(BaseContext* context) {
  // The handlers go and the spin's routine is stopped, so OnSpinFinished can't pay or animate in a
  // view that is leaving.
  videos_.Remove();
  isSpainning = false;
  StopRoutine(dCoroutine);
  AnimateView::OnExit(context);
}

void SlotView::OnExitAnimEnd(BaseContext*) { SetActive(false); }

namespace {
// The handle is taken by value because the routine outlives the click that started it. isSpainning
// stays set after the spin; OnEnter or OnExit clears it, which allows one spin per entry.
engine::Routine SpinRoutine(engine::Handle<SlotView> view, int idx) {
  if (SlotView* v = view.Get()) v->isSpainning = true;
  co_await engine::WaitSeconds(SlotView::kSpinSeconds);
  if (SlotView* v = view.Get()) v->OnSpinFinished(idx);
}
}  // namespace

void SlotView::OnBtnSpinClicked() {
  if (isSpainning) return;
  Show(goGuide, false);
  StopRoutine(dCoroutine);
  const ServerData* settings = PlayerSettings::Current();
  if (settings == nullptr || !settings->timedReward) return;
  int idx = -1;
  // With nothing drawn the machine stays still, and the button can be pressed again, as no routine
  // has set isSpainning.
  if (!TimedRewards::PickReward(*settings->timedReward, idx) || idx < 0) return;
  // The result is fixed here, before anything moves; the reels merely run to it. The index comes
  // from the current settings and is later applied to the context's reward list, so the two must
  // have the same order.
  drawn_ = idx;
  // The reels come to rest on the drawn reward, one after another, within the spin's time.
  for (size_t i = 0; i < reels.size(); ++i) {
    if (SlotComponent* reel = reels[i].Get()) {
      reel->upTime = 0.6f;
      // The reels end one after another: 0.6 + 1.0 + 1.2 and up to 0.6 for the last stretch make
      // about 3.4 s for the first, then 3.8 and 4.2. Nothing waits for the reels themselves, so
      // kSpinSeconds must not be shorter than the longest.
      reel->loopTime = 1.0f + 0.4f * static_cast<float>(i);
      reel->slowTime = 1.2f;
      // No callback is given, since SpinRoutine ends the spin by its own clock. Ticking is left to
      // the first reel, or three would sound at once.
      reel->AutoScroll(idx, {}, true, i == 0);
    }
  }
  dCoroutine = StartRoutine(SpinRoutine(HandleAs<SlotView>(), idx));
  AttributionTracker::Track("slot");
}

// Both panels share one sequence handle, so hiding the second stops a hide of the first that is
// still running.
void SlotView::HidePanel(const engine::Handle<engine::Object>& panel, float delay, std::function<void()> then) {
  hide_.Kill();
  hide_ = HideLater(panel, delay, std::move(then));
}

void SlotView::CloseWithFade() {
  engine::Handle<SlotView> self = HandleAs<SlotView>();
  auto pop = [self] {
    DebugLog::Log("===========end");
    if (auto* v = self.Get()) v->UIPopSelf(UIType::SlotView);
  };
  engine::UIImage* m = mask.Get();
  if (m == nullptr) {
    pop();
    return;
  }
  fade_.Kill();
  fade_ = engine::Sequence::Create();
  fade_.Append(engine::FadeTo(*m, 1.0f, 0.1f)).Target([self] { return self.IsAlive(); }).OnComplete(pop);
}

// Decides what follows a reward: the offer of another spin after the first, the end after the
// second. This limits a visit to two spins.
void SlotView::AfterPresentation() {
  if (slotContext && slotContext->secondTime) {
    CloseWithFade();
  } else {
    ShowDoublePanel();
  }
}

// Pays the drawn reward at once and presents it after 2 s, in which the stopped reels, the light
// and the title can be seen. An index outside the list or a text that can't be used pays nothing
// and closes the view after the same wait.
void SlotView::OnSpinFinished(int idx) {
  engine::Handle<SlotView> self = HandleAs<SlotView>();
  if (idx < 0 || idx >= static_cast<int>(rewards.size())) {
    HidePanel(panelNewPlayer, 2.0f, [self] { if (auto* v = self.Get()) v->CloseWithFade(); });
    return;
  }
  const std::string text = rewards[static_cast<size_t>(idx)].rewardStr;
  std::string kind;
  int amount = -1;
  // The amount starts at -1 to show whether the text held one. "halfOff" is accepted without an
  // amount; any other reward needs one.
  if (!CommonUtils::ParseReward(text, kind, amount) || (amount < 0 && kind != "halfOff")) {
    HidePanel(panelNewPlayer, 2.0f, [self] { if (auto* v = self.Get()) v->CloseWithFade(); });
  } else {
    // Read before GiveReward below, because the counter has to start from the old balance and add
    // the amount itself.
    const int coins = Player().GetCoin();
    if (engine::UIText* title = txtRewardTit.Get()) title->SetText(RewardTexts::GetRewardText(text));
    if (rewardTitPanel.Get() && rewardTitEndPos.Get()) {
      title_.Kill();
      title_ = engine::Sequence::Create();
      title_.Append(engine::MoveYTo(rewardTitPanel.Get()->transform(), WorldOf(rewardTitEndPos).y, 0.3f));
    }
    HidePanel(panelNewPlayer, 2.0f, [self, text, amount, coins] {
      SlotView* v = self.Get();
      if (v == nullptr) return;
      if (CommonUtils::IsCoinReward(text)) {
        v->addCoin = amount;
        engine::Log::Errorf("SlotView >>> doCoinAnim >> oldcoin={},newcoin={}", coins, amount);
        Show(v->panelGold, true);
        FlyPanelController::showFlyAnimWithGold(WorldOf(v->goldStartPos), coins, amount,
                                                [self](FlyPanelController::CoinType type, float animTime) {
                                                  SlotView* view = self.Get();
                                                  if (view == nullptr) return;
                                                  // The first coin starts the counter in the gold
                                                  // panel. The last one, or a time of 0 or less, leads
                                                  // on to the offer or the end; the two tests are
                                                  // separate because one call can meet both.
                                                  if (type == FlyPanelController::CoinType::First) {
                                                    if (GoldInfoUI* g = view->goldInfoUI.Get()) g->ShowCoinAnim(animTime);
                                                  }
                                                  if (type == FlyPanelController::CoinType::Last || animTime <= 0) {
                                                    view->AfterPresentation();
                                                  }
                                                });
      } else {
        v->present_.Kill();
        v->present_ = v->presentation.Play(RewardTexts::GetRewardBigIcon(text), [self] {
          if (auto* view = self.Get()) view->AfterPresentation();
        });
      }
    });
    GameData::GiveReward(text, CoinChangeType::chest, XpChangeType::chest, false, 2.28f, {}, false);
  }
  Show(goLight, true);
}

// Pops the offer up from nothing: it overshoots to 1.2 and settles at 1 within 0.2 s, then the
// sound plays.
void SlotView::ShowDoublePanel() {
  AnalyticsManager::SendEvent(AnalyticsEvent::slotmachinePopup, std::nullopt);
  engine::Object* panel = panelDouble.Get();
  if (panel == nullptr) return;
  panel->SetActive(true);
  panel->transform().SetLocalScale({0, 0, 0});
  offer_.Kill();
  offer_ = engine::Sequence::Create();
  offer_.Append(engine::ScaleTo(panel->transform(), 1.2f, 0.1f))
      .Append(engine::ScaleTo(panel->transform(), 1.0f, 0.1f))
      .OnComplete([] { AudioManager::PlayOneShot(AudioId::video_popup); });
}

void SlotView::OnBtnWatchVideoClicked() {
  if (slotContext) slotContext->watchBtnClicked = true;
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(videoFrom, *this);
  // The backdrop is away during the video. The offer stays active, so after a failed video the
  // player can still try again or decline.
  if (engine::UIImage* m = mask.Get()) m->object().SetActive(false);
}

void SlotView::OnBtnNoClicked() {
  engine::Handle<SlotView> self = HandleAs<SlotView>();
  // The offer's shrink takes 0.28 s and the fade 0.1 s. They run side by side, and the pop doesn't
  // wait for the shrink.
  HidePanel(panelDouble, 0, {});
  CloseWithFade();
}

void SlotView::OnVideoCompleted(const std::string& from) {
  DebugLog::Log("slotview: OnVideoCompleted " + from);
  // From here on the next entry counts as the second spin. It starts in OnVideoClosed, once the
  // video is out of the way.
  if (from == videoFrom && slotContext) slotContext->secondTime = true;
}

void SlotView::OnVideoClosed(const std::string& from) {
  DebugLog::Log("slotview: OnVideoCloseed " + from);
  if (from != videoFrom) return;
  if (engine::UIImage* m = mask.Get()) m->object().SetActive(true);
  // The video was left early, so there is no second spin. The first reward has been paid already,
  // and the view can just go.
  if (!slotContext || !slotContext->secondTime) {
    UIPopSelf(UIType::SlotView);
    return;
  }
  TaskDataDailyVideo::OnProgress();
  // Enters again without a new push: same view, same context, fresh reels. secondTime, set on
  // completion, keeps the waiting time as it was.
  OnEnter(slotContext.get());
}

void SlotView::OnVideoFailed(const std::string& from) {
  if (from != videoFrom) return;
  if (slotContext) slotContext->watchBtnClicked = false;
  if (engine::UIImage* m = mask.Get()) m->object().SetActive(true);
}

// ---- Lucky wheel -----------------------------------------------------------------------------

void LuckyWheelView::InitUI() {
  isRotating = true;
  engine::Handle<LuckyWheelView> self = HandleAs<LuckyWheelView>();
  videos_.Add(
      *this, [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoCompleted(from); },
      [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoClosed(from); },
      [self](const std::string& from) { if (auto* v = self.Get()) v->OnVideoFailed(from); });
}

// The turn is a fixed angle per update, not per second, and goes clockwise as z falls. It stops
// when StopRotate clears the flag.
void LuckyWheelView::OnUpdate() {
  if (!isRotating) return;
  if (engine::Object* wheel = imgWheel.Get()) {
    engine::Vector3 e = wheel->transform().localEulerAngles();
    wheel->transform().SetLocalEulerAngles({e.x, e.y, e.z - rotateSpeed});
  }
}

void LuckyWheelView::OnDestroy() {
  videos_.Remove();
  turn_.Kill();
}

namespace {
// The 3 s leave time for the wheel's last turn. A rotateTime above that would apply the reward
// while the wheel is still moving.
engine::Routine ApplyLater(engine::Handle<LuckyWheelView> view, std::function<void()> apply) {
  co_await engine::WaitSeconds(3.0f);
  if (view.IsAlive()) apply();
}
}  // namespace

void LuckyWheelView::StopRotate() {
  // Locks the button and ends the free turning first. A second press would draw again, and
  // OnUpdate would pull against the turn started below.
  if (engine::Button* stop = btnStop.Get()) stop->SetInteractable(false);
  isRotating = false;
  const std::optional<int> k = LuckyWheel::PickReward(rewards);
  if (!k) {
    Next();  // nothing to draw: the settlement goes on
    return;
  }
  reward = rewards[static_cast<size_t>(*k)];
  hasReward = true;
  engine::Log::Info(std::string(EnumName(reward.type)));
  const int type = static_cast<int>(reward.type);
  // The target is a negative angle, so the wheel goes on clockwise. For the first reward 30 - 360
  // = -330, the same pose as +30, which lifts the segment 30 degrees clockwise of the top up to
  // the pointer. A type without an angle skips the turn, yet the reward is still applied.
  if (engine::Object* wheel = imgWheel.Get(); wheel != nullptr && type < static_cast<int>(rotates.size())) {
    turn_ = engine::LocalRotateTo(wheel->transform(), {0, 0, static_cast<float>(rotates[static_cast<size_t>(type)] - 360)},
                                  rotateTime, engine::RotateMode::Beyond360);
    engine::BindTarget(turn_, imgWheel);
  }
  engine::Handle<LuckyWheelView> self = HandleAs<LuckyWheelView>();
  StartRoutine(ApplyLater(self, [self] { if (auto* v = self.Get()) v->Apply(); }));
}

// Lets the settlement go on once. A video can lead here twice, on completion and again on closing,
// and the flag swallows the second call.
void LuckyWheelView::Next() {
  if (moved_) return;
  moved_ = true;
  if (onBtnNext) onBtnNext();
}

void LuckyWheelView::Apply() {
  switch (reward.type) {
    case LuckyWheelRewardType::SmallCoin:
    case LuckyWheelRewardType::BigCoin:
    case LuckyWheelRewardType::LargeCoin:
      // With flyCoin set, the value is handed over and this method neither adds the coins nor
      // calls Next. Otherwise the coins are added directly and the flow goes on.
      if (flyCoin) {
        flyCoin(reward.value);
      } else {
        Player().AddCoin(reward.value, CoinChangeType::levelup, true, 0);
        Next();
      }
      return;
    case LuckyWheelRewardType::AdVideo:
      // Next is not called here when a video is requested: the flow waits until one of the video
      // handlers reports an end. Without a controller no report could come, so it goes on at once.
      if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
        ads->ShowRewardVideoAd(kVideoFrom, *this);
      } else {
        Next();
      }
      return;
    case LuckyWheelRewardType::HalfOff:
      // A running free tip takes precedence, so the half-off time is not extended beside it.
      if (!GameData::IsFreeTipActive()) GameData::ExtendHalfOff(600);
      Next();
      return;
    case LuckyWheelRewardType::Free:
      // The free tip replaces any half-off time, which is therefore ended before the new period is
      // set.
      GameData::EndHalfOff();
      GameData::ExtendFreeTip(reward.value);
      Next();
      return;
  }
  DebugLog::LogError("UnKnown reward type:" + std::to_string(static_cast<int>(reward.type)));
}

void LuckyWheelView::OnVideoCompleted(const std::string& from) {
  // The hasReward test ignores a video event that comes before a draw. The free tip is granted
  // only if none is running.
  if (from != kVideoFrom || !hasReward) return;
  if (!GameData::IsFreeTipActive()) {
    reward.value = 1;
    GameConst::IsFreeTip = true;
  }
  Next();
}

void LuckyWheelView::OnVideoClosed(const std::string& from) {
  // After a completed video this second call has no effect; after one left early it moves on
  // without the tip.
  if (from == kVideoFrom) Next();
}

void LuckyWheelView::OnVideoFailed(const std::string& from) {
  if (from == kVideoFrom) Next();
}

void LuckyWheelControl::OnStart() {
  // An unset isLevelUp counts as no level-up. On a level-up the cup takes the entry's place;
  // otherwise a draw of 0 keeps the entry and any other number hides it. The event goes out when
  // the cup or the entry is shown.
  const bool levelUp = isLevelUp && isLevelUp();
  if (levelUp) {
    Show(cup, true);
    object().SetActive(false);
    UIEventCenter::Instance().SendEvent(UIEventType::UI_Disable_LineAnima);
  } else {
    Show(cup, false);
    if (engine::Random::Default().Int(0, 4) != 0) {
      object().SetActive(false);
    } else {
      UIEventCenter::Instance().SendEvent(UIEventType::UI_Disable_LineAnima);
    }
  }
  if (engine::Button* b = button.Get()) {
    engine::Handle<LuckyWheelControl> self = HandleAs<LuckyWheelControl>();
    b->onClick.Add(*this, [self] {
      LuckyWheelControl* c = self.Get();
      if (c == nullptr) return;
      // The wheel is activated before InitUI sets it turning and subscribes it to the video
      // events.
      Show(c->wheel, true);
      if (LuckyWheelView* v = c->view.Get()) v->InitUI();
      // The open wheel takes the entry's place: a second tap would start it again.
      c->object().SetActive(false);
    });
  }
}

// ---- Compensation ----------------------------------------------------------------------------

void CompensationCoinView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
  // Writes the amount with a plus sign, 50 as "+50". Another kind of context leaves the text as it
  // is.
  if (auto* c = dynamic_cast<CompensationViewContext*>(context)) {
    if (engine::UIText* t = Coin.Get()) t->SetText("+" + std::to_string(c->compensation.num));
  }
}

void CompensationCoinView::OnExitAnimEnd(BaseContext*) { SetActive(false); }

void CompensationCoinView::onOkClicked() {
  // Takes its own share of the context before the pop, so the amount and the callback can still be
  // read if the view lets go of it. Without a fitting context the dialog closes and nothing is
  // paid.
  auto context = std::dynamic_pointer_cast<CompensationViewContext>(mContext);
  UIPopSelf(UIType::CompensationCoinView);
  if (!context) return;
  AudioManager::PlayOneShot(AudioId::coin_drop);
  Player().AddCoin(context->compensation.num, CoinChangeType::compensation, true, 0);
  // Called last, after the coins are in the balance, so the callback sees the compensation as
  // paid.
  if (context->onClaim) context->onClaim(context->compensation);
}

void CompensationNoAdsView::OnEnter(BaseContext* context) {
  SetActive(true);
  AnimateView::OnEnter(context);
}

void CompensationNoAdsView::OnExitAnimEnd(BaseContext*) { SetActive(false); }

void CompensationNoAdsView::onOkClicked() {
  auto context = std::dynamic_pointer_cast<CompensationNoAdsViewContext>(mContext);
  UIPopSelf(UIType::CompensationNoAdsView);
  // The banner goes as soon as the dialog is confirmed, whether or not a context is present; the
  // claim callback needs one.
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->HideBanner();
  if (context && context->onClaim) context->onClaim(context->compensation);
}
