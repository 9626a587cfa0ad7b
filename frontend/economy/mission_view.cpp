/*
 * Builds and runs the mission screens and the two buttons that belong to them. Pushing a view
 * context leads to OnEnter, which hands over to init(): for the mission list it creates the unlock
 * items, sizes the list and starts the scroll, and for the prop animation it plays one timed
 * sequence that pops its own view at the end. The coin badge is redrawn on start and on each
 * new-reward event. The video button works in two steps, where the ad's completion only marks a
 * reward as earned and the ad's closing pays it. Callbacks that may run after a widget is gone
 * hold handles and resolve them at the moment of use.
 */
#include "frontend/economy/mission_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/audio/audio_id.h"
#include "app/audio/audio_manager.h"
#include "app/base/common_utils.h"
#include "app/base/debug_log.h"
#include "app/base/ui_event_center.h"
#include "app/locale/localize_util.h"
#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/widgets/toast.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "data/player/prefs_store.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/task_manager.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/mission_items.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/ui/ui_system.h"
#include "services/ads/puzzle_ad_controller.h"
#include "services/analytics/analytics_manager.h"

// ---- Mission view --------------------------------------------------------------------------

void MissionView::OnWake() { instance = HandleAs<MissionView>(); }

void MissionView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
  // The bar's label is the view's: the items count their coins into it.
  if (engine::UIText* text = textGold.Get()) text->SetText(std::to_string(GameData::GetPlayerData().GetCoin()));
  // Runs after the base class has entered, because the items made here are handed the view's own
  // widgets.
  init();
}

void MissionView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  // The scroll writes to the list on each step, so it is stopped before the object that owns the
  // list is destroyed.
  scroll_.Kill();
  DestroySelf();
}

void MissionView::OnBtnCloseClicked() { ContextManager::Instance().Pop(UIType::MissionView, true); }

void MissionView::init() {
  engine::Object* list = content.Get();
  const std::vector<TaskDataUnlock::Entry> entries = TaskDataUnlock::Entries();
  if (list != nullptr && unlockPrefab) {
    for (const TaskDataUnlock::Entry& entry : entries) {
      engine::Object* made = engine::Instantiate(unlockPrefab, list);
      // A failed item is skipped but keeps its slot: positions come from the entry's index, and
      // the list height below counts all entries.
      if (made == nullptr) continue;
      made->MoveToLastSibling();
      if (engine::RectTransform* rect = made->rectTransform()) {
        // The index is found by pointer distance, so the loop must go over the vector by
        // reference; a copied entry would give a meaningless offset.
        const float index = static_cast<float>(kFixedItems) + static_cast<float>(&entry - entries.data());
        // Slots are 400 apart (360 high plus a gap of 40), and the extra half height places the
        // item's middle. The first unlock entry has index 6, so y = -180 - 6 * 400 = -2580.
        rect->SetAnchoredPosition({0, -(itemHeight * 0.5f) - index * (itemHeight + speceing)});
      }
      // The item gets the view's animation points, coin label and touch blocker here, since a
      // prefab instance has no links to this particular view.
      if (auto* item = made->GetComponent<MissionItemUnlock>()) {
        item->animSecondPos = animSecondPos;
        item->animEndpos = animEndpos;
        item->goldText = textGold;
        item->gameName = CommonUtils::ParseGameType(entry.name);
        item->goldInfoUI = goldInfoUI;
        item->interceptTouchObj = interceptTouchObj;
      }
    }
  }

  // Only the height changes. The last item has no gap after it, so one spacing is taken off: with
  // 4 unlock entries, 10 * 400 - 40 = 3960.
  if (engine::RectTransform* rect = list != nullptr ? list->rectTransform() : nullptr) {
    const float count = static_cast<float>(kFixedItems + entries.size());
    rect->SetSizeDelta({rect->sizeDelta().x, count * (itemHeight + speceing) - speceing});
  }
  // Reset first, so that each early return below leaves the values that mean no scroll.
  scrollTarget_ = -1;
  scrollDuration_ = 0;
  const int i = TaskManager::Instance() ? TaskManager::Instance()->getFirstRewardIndex() : -1;
  // Index 0 is already at the top and -1 means no reward is waiting, so neither needs a scroll.
  if (i == 0 || i == -1 || list == nullptr) return;
  const float n = static_cast<float>(entries.size());
  // A view made this frame has no settled rectangles yet.
  if (engine::UiSystem* ui = engine::UiSystem::Current()) ui->SettleLayout();
  engine::RectTransform* port = viewPort.Get() ? viewPort.Get()->rectTransform() : nullptr;
  const float h = port ? port->rect().height : 0.0f;
  // The furthest the list can move: its full height less the visible height. With 4 unlock entries
  // and a view 1560 high, 3960 - 1560 = 2400.
  const float m = itemHeight * (n + kFixedItems) + speceing * (n + kFixedItems - 1) - h;
  float t = static_cast<float>(i) * itemHeight + static_cast<float>(i) * speceing;
  // Keeps the list from scrolling past its end. With a limit of 2400, item 3 gives 3 * 400 = 1200
  // and stays, while item 8 gives 3200 and is cut to 2400.
  t = std::min(t, m);
  const float x = list->transform().localPosition().x;
  DebugLog::LogError(fmt::format("firstRewardIndex: {} positionX: {} newNormalizedPosition: {}", i, x, t));
  // A list no longer than its view has nothing to scroll (and t / m would be 0 / 0 or negative).
  if (m <= 0 || t <= 0) return;
  scrollTarget_ = t;
  // The time is the share of the full range covered, so the speed is the same for any target: 1200
  // of 2400 takes 0.5, and the longest scroll takes 1.
  scrollDuration_ = t / m;
  engine::Handle<engine::Object> target = list->handle();
  // Moves only y, keeping the x read above. Both callbacks look the list up through its handle, so
  // a step that runs after the list is gone does nothing.
  scroll_ = engine::TweenFloat(
      [target] { return target.Get() ? target.Get()->transform().localPosition().y : 0.0f; },
      [target, x](float y) {
        if (engine::Object* o = target.Get()) o->transform().SetLocalPosition({x, y, 0});
      },
      t, scrollDuration_);
  engine::BindTarget(scroll_, target);
}

// ---- Prop animation ------------------------------------------------------------------------

void MissionPropAnimView::OnEnter(BaseContext* context) {
  BaseView::OnEnter(context);
  SetActive(true);
  // Stored before init(), which reads the sprite and the callback from it.
  missionPropAnimContext = mContext;
  init();
}

void MissionPropAnimView::OnExit(BaseContext* context) {
  BaseView::OnExit(context);
  sequence_.Kill();
  DestroySelf();
}

void MissionPropAnimView::init() {
  // A context of another type, or none, gives null here; the animation then still plays, without a
  // callback.
  auto* context = dynamic_cast<MissionPropAnimViewContext*>(missionPropAnimContext.get());
  engine::UIImage* image = oneSpriteImage.Get();
  engine::UIText* des = oneSpriteDes.Get();
  engine::Object* panel = panelOneSprite.Get();
  engine::Object* end = oneSpriteEndPos.Get();
  std::function<void()> onComplete = context ? context->onComplete : std::function<void()>{};
  // Without its widgets there is nothing to animate, but the callback still runs and the view
  // still pops, so whoever waits for the end is not left hanging.
  if (image == nullptr || des == nullptr || panel == nullptr || end == nullptr) {
    if (onComplete) onComplete();
    ContextManager::Instance().Pop(UIType::MissionPropAnimView, true);
    return;
  }
  panel->SetActive(true);
  // Resting positions and colours are saved before anything moves, because the sequence changes
  // them and its end puts them back.
  const engine::Vector3 imagePos = image->object().transform().position();
  const engine::Vector3 desPos = des->object().transform().position();
  const engine::Color imageColor = image->color;
  const engine::Color desColor = des->color;
  const float endY = end->transform().position().y;
  const std::string sprite = context ? context->sprite : std::string();

  engine::Handle<engine::UIImage> img(image);
  engine::Handle<engine::UIText> text(des);
  engine::Handle<engine::Object> panelHandle = panel->handle();
  engine::Handle<MissionPropAnimView> self = HandleAs<MissionPropAnimView>();
  sequence_ = engine::Sequence::Create();
  // The image hops on the spot for 0.25 while the text grows to full size, both hold until 2.25,
  // then both rise and fade until 2.5. The text's target keeps its distance from the image: with
  // the image at y 5, the text at 3 and an end of 10, the text stops at 10 - (5 - 3) = 8.
  sequence_.Append(engine::JumpTo(image->object().transform(), imagePos, 1.0f, 1, 0.25f))
      .Interval(2.0f)
      .Append(engine::FadeTo(*image, 0.0f, 0.25f))
      .Insert(2.25f, engine::MoveYTo(image->object().transform(), endY, 0.25f))
      .Insert(0.0f, engine::ScaleTo(des->object().transform(), 1.0f, 0.25f))
      .Insert(2.25f, engine::MoveYTo(des->object().transform(), endY - (imagePos.y - desPos.y), 0.25f))
      .Insert(2.25f, engine::FadeTo(*des, 0.0f, 0.25f))
      .Target([self] { return self.IsAlive(); })
      .OnStart([img, text, sprite] {
        AudioManager::PlayOneShot(AudioId::get_tool_reward);
        if (engine::UIImage* i = img.Get()) {
          i->object().SetActive(true);
          i->SetSprite(sprite);
        }
        // Starts the text at nothing, which gives the scale step to 1 something to grow from.
        if (engine::UIText* t = text.Get()) t->object().transform().SetLocalScale({0, 0, 0});
      })
      .OnComplete([img, text, panelHandle, imagePos, desPos, imageColor, desColor, onComplete] {
        if (engine::UIImage* i = img.Get()) {
          i->object().transform().SetPosition(imagePos);
          i->color = imageColor;
        }
        if (engine::UIText* t = text.Get()) {
          t->object().transform().SetPosition(desPos);
          t->color = desColor;
          t->object().transform().SetLocalScale({0, 0, 0});
        }
        if (engine::Object* p = panelHandle.Get()) p->SetActive(false);
        // Same order as the early exit in init(): callback first, then pop. The callback is a copy
        // held by the closure, so it does not depend on the context object.
        if (onComplete) onComplete();
        ContextManager::Instance().Pop(UIType::MissionPropAnimView, true);
      });
}

// ---- Mission button ------------------------------------------------------------------------

void MissionButton::OnWake() {
  engine::Handle<MissionButton> self = HandleAs<MissionButton>();
  // Registered with this object as the key, which OnDestroy() must pass again to remove it.
  UIEventCenter::Instance().AddListener(UIEventType::TASK_NEW_REWARD, this, [self](UIEvent&) {
    if (MissionButton* b = self.Get()) b->updateUI();
  });
}

// The listener only hears later events, so a reward that is already waiting is picked up here.
void MissionButton::OnStart() { updateUI(); }

void MissionButton::OnDestroy() { UIEventCenter::Instance().RemoveListener(UIEventType::TASK_NEW_REWARD, this); }

void MissionButton::updateUI() {
  TaskManager* manager = TaskManager::Instance();
  const bool has = manager != nullptr && manager->hasNewReward();
  if (engine::UIImage* badge = coin.Get()) badge->object().SetActive(has);
}

void MissionButton::onMissionClicked() {
  TaskManager* manager = TaskManager::Instance();
  // Asked afresh rather than read from the badge, so the event reports the state at the click.
  const bool has = manager != nullptr && manager->hasNewReward();
  AnalyticsManager::SendEvent(AnalyticsEvent::mission_click,
                              AnalyticsParams{{"from", SceneManager::IsHome() ? "home" : "gameplay"},
                                              {"state", has ? "hascollect" : "nocollect"}});
  PrefsStore::Set<bool>(PrefsStore::KEY_MISSION_CLICKED, true);
  ContextManager::Instance().Push(std::make_shared<MissionViewContext>());
}

// ---- Mission video button ------------------------------------------------------------------

void MissionVideoButton::OnWake() {
  // This name goes out with the ad request and comes back in the signals, which is how the
  // handlers tell this button's videos from others.
  videoFrom = std::string(EnumName(VideoFrom::mission));
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    engine::Handle<MissionVideoButton> self = HandleAs<MissionVideoButton>();
    completeToken_ = ads->onRewardVideoComplete.Add(*this, [self](const std::string& from) {
      if (MissionVideoButton* b = self.Get()) b->OnRewardVideoComplete(from);
    });
    closeToken_ = ads->onRewardVideoClose.Add(*this, [self](const std::string& from) {
      if (MissionVideoButton* b = self.Get()) b->OnRewardVideoClose(from);
    });
  }
}

void MissionVideoButton::OnDestroy() {
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) {
    ads->onRewardVideoComplete.Remove(completeToken_);
    ads->onRewardVideoClose.Remove(closeToken_);
  }
}

void MissionVideoButton::OnEnable() {
  // Read again on each enabling, as the remaining count may have changed while the button was
  // hidden.
  videoADCount = GameData::GetRemainingVideoCount();
  if (engine::Button* button = videoButton.Get()) {
    if (engine::Object* label = button->object().FindChild("reward/Text")) {
      const ServerData* settings = PlayerSettings::Current();
      const int reward = settings && settings->adsettings ? settings->adsettings->videoReward : 0;
      if (auto* text = label->GetComponent<engine::UIText>()) text->SetText("+" + std::to_string(reward));
    }
  }
}

void MissionVideoButton::OnUpdate() {
  engine::Button* button = videoButton.Get();
  if (button == nullptr) return;
  if (auto* image = button->object().GetComponent<engine::UIImage>()) {
    const std::string& wanted = videoADCount <= 0 ? spriteOff : spriteOn;
    // This runs every frame, so the sprite is set only when it differs from the one shown.
    if (image->sprite != wanted) image->SetSprite(wanted);
  }
}

void MissionVideoButton::OnWatchVideoClick() {
  // With no videos left, the click shows a message with the configured number of videos and no ad
  // is requested. If formatting fails, the unformatted text is shown.
  if (videoADCount <= 0) {
    const ServerData* settings = PlayerSettings::Current();
    const int times = settings && settings->adsettings ? settings->adsettings->videoTimes : 0;
    const std::string text = LocalizeUtil::Format(LocalizeUtil::GetString("str_Youcouldwatc"),
                                                  LocalizeUtil::Args(times))
                                 .value_or(LocalizeUtil::GetString("str_Youcouldwatc"));
    Toast::showToast(text);
    return;
  }
  AnalyticsManager::SendEvent(AnalyticsEvent::video_click, AnalyticsParams{{"From", "mission"}, {"State", "ready"}});
  if (PuzzleAdController* ads = PuzzleAdController::Instance()) ads->ShowRewardVideoAd(videoFrom, *this);
}

void MissionVideoButton::OnRewardVideoComplete(const std::string& from) {
  // Only a mark: the coins wait for the close, so the payout and its animation start once the ad
  // is gone.
  if (from == videoFrom) shouldAddCoinByAD = true;
}

void MissionVideoButton::OnRewardVideoClose(const std::string& from) {
  // A video closed before completion leaves the mark unset and pays nothing.
  if (from != videoFrom || !shouldAddCoinByAD) return;
  // Cleared before paying, so a second close signal cannot pay the same video twice.
  shouldAddCoinByAD = false;
  videoADCount = GameData::OnRewardedVideoWatched();
  const ServerData* settings = PlayerSettings::Current();
  const int reward = settings && settings->adsettings ? settings->adsettings->videoReward : 0;
  PlayerInfo& player = GameData::GetPlayerData();
  // The balance changes at once, before any coin flies; the animation below only makes the label
  // catch up.
  player.AddCoin(reward, CoinChangeType::video, false, 0);
  const engine::Vector3 start = startPos.Get() ? startPos.Get()->transform().position() : engine::Vector3{};
  const engine::Vector3 end = endPos.Get() ? endPos.Get()->transform().position() : engine::Vector3{};
  engine::Handle<MissionVideoButton> self = HandleAs<MissionVideoButton>();
  bool counted = false;
  FlyPanelController::showFlyAnim(
      start, start, end, reward,
      [self, reward, counted](FlyPanelController::CoinType type, float animTime) mutable {
        MissionVideoButton* b = self.Get();
        if (type == FlyPanelController::CoinType::First && b != nullptr) {
          const int now = GameData::GetPlayerData().GetCoin();
          if (engine::UIText* text = b->goldText.Get()) {
            engine::Handle<engine::UIText> label(text);
            // The balance already holds the reward, so the count starts below it: with 150 coins
            // after a reward of 20, the label runs from 130 to 150.
            engine::Tween count = engine::CountUp(now - reward, now, animTime, [label](int v) {
              if (engine::UIText* t = label.Get()) t->SetText(std::to_string(v));
            });
            engine::BindTarget(count, label);
          }
          if (GoldInfoUI* widget = b->goldInfoUI.Get()) widget->ShowCoinAnim(animTime);
        }
        // The video counts for the daily mission once, when its last coin lands (a burst of
        // one coin lands its first and last coin at once).
        if (!counted && (type == FlyPanelController::CoinType::Last || animTime <= 0.0f)) {
          counted = true;
          TaskDataDailyVideo::OnProgress();
        }
      },
      false);
}
