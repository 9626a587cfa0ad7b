// The reward dialogs headless, with the local SDK stand-in answering videos: new-player claims
// plain and doubled, the slot machine's payout, reels and one more spin, the lucky wheel's
// kinds and video, the gift button and the compensation dialog.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "app/base/game_const.h"
#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "economy/missions/daily_task_data.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/fly_panel_controller.h"
#include "app/base/common_utils.h"
#include "economy/rewards/timed_rewards.h"
#include "frontend/economy/reward_views.h"
#include "engine/ui/rect_layout.h"
#include "engine/base/random.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "services/sdk/local_native_sdk.h"
#include "tests/economy/economy_fixture.h"

namespace {

using Osk::Native::VideoMode;

// Drives the reward dialogs by calling their button handlers directly, then compares the player's
// coins, the saved counters and the open dialogs with what the press should have caused. A test
// that needs a video picks its outcome with Videos before the press, opens a dialog with Open,
// presses, and lets Settle run timers and animations until the result can be read. Game time and
// the wall clock move separately here: stepping the runtime plays animations, while cool-downs
// need clock_ to be advanced.
class RewardViewsTest : public EconomyFixture {
 protected:
  RewardViewsTest() : EconomyFixture(true) {}
  // Templates are registered before the UI root is made, and the new-player logic gets its days
  // from settings_, so this must stay after StartUp.
  void SetUp() override {
    StartUp();
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    ViewTemplates::CreateUIRoot();
    NewPlayerRewardLogic::Instance()->Initialize(settings_->newPlayerReward->GetPlayerRewards());
    runtime.Step();
  }
  void Videos(VideoMode mode) {
    Osk::Native::LocalSdkSettings s;
    s.video = mode;
    s.delay = 0.3;
    sdk_->SetSettings(s);
  }
  // The view is looked up by type and not taken from the context, so type must be the one that
  // this context shows. The two frames come first because the lookup expects the view to exist
  // already.
  template <class V>
  V* Open(std::shared_ptr<BaseContext> context, const UIType& type) {
    ContextManager::Instance().Push(std::move(context));
    runtime.StepFrames(2);
    return UIManager::Instance().GetView(type, false)->GetComponent<V>();
  }
  // Advances in 0.1 s steps instead of one jump, so chained timers and animations get frames in
  // between. The sum of steps is rounded, so one step more than seconds / 0.1 may run; treat it as
  // a minimum wait.
  void Settle(double seconds = 8) {
    for (double t = 0; t < seconds; t += 0.1) runtime.StepSeconds(0.1);
  }
  // Asks the context stack, not the scene: a view object that outlives its context counts as
  // closed.
  bool IsOpen(const UIType& type) { return ContextManager::Instance().FindContext(type) != nullptr; }
};

TEST_F(RewardViewsTest, ClaimingADayPaysItOnceAndCloses) {
  auto* view = Open<NewPlayerRewardsView>(std::make_shared<NewPlayerRewardsViewContext>(), UIType::NewPlayerRewardsView);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->dayItems.size(), 7u);
  DayItem* first = view->dayItems[0].Get();
  EXPECT_TRUE(first->currentDayBg.Get()->object().IsActiveSelf());
  EXPECT_TRUE(first->LightTurning());
  EXPECT_FALSE(view->dayItems[1].Get()->LightTurning());
  const int before = Player().GetCoin();
  view->OnBtnClamClicked();
  EXPECT_EQ(Player().GetCoin(), before + 20);
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 1);
  // The coins were credited at the click itself; the same total after the closing animation shows
  // that the animation adds no second payment.
  Settle();
  EXPECT_FALSE(IsOpen(UIType::NewPlayerRewardsView));
  EXPECT_EQ(Player().GetCoin(), before + 20);
  Restart();
  EXPECT_EQ(Player().GetCoin(), before + 20);
}

// In every day's cell the turning ring and the reward's picture lie between the day's label
// and the reward's name, covering neither.
TEST_F(RewardViewsTest, TheDaysRingLeavesItsLabelsClear) {
  auto* view = Open<NewPlayerRewardsView>(std::make_shared<NewPlayerRewardsViewContext>(), UIType::NewPlayerRewardsView);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->dayItems.size(), 7u);
  // A missing child is reported with EXPECT, since a gtest ASSERT cannot be used in a lambda that
  // returns a value. The zero corners then let the remaining cells be checked.
  auto box = [](engine::Object& cell, const char* path) {
    engine::Object* o = cell.FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? engine::GetScreenCorners(*o->rectTransform()) : std::array<engine::Vector2, 4>{};
  };
  for (const auto& item : view->dayItems) {
    engine::Object& cell = item.Get()->object();
    SCOPED_TRACE(cell.name());
    const auto label = box(cell, "bg/dayIndex"), name = box(cell, "bg/rewardName");
    for (const char* picture : {"bg/light", "bg/rewardImg"}) {
      // Both are round and the ring turns: its reach is half its side about its centre.
      const auto p = box(cell, picture);
      // Corners 0 and 2 are opposite, so their mean is the centre at any angle, and the distance
      // from corner 0 to 1 is the side. A ring of side 100 centred at y 500 thus reaches from 450
      // to 550, even when caught at 45 degrees.
      const float middle = (p[0].y + p[2].y) / 2;
      const float half = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y) / 2;
      // Screen y grows upwards: corner 0 is the bottom left, 1 the top left.
      EXPECT_LT(middle + half, label[0].y) << picture << " over the day's label";
      EXPECT_GT(middle - half, name[1].y) << picture << " over the reward's name";
    }
  }
}

TEST_F(RewardViewsTest, DoublingByVideoPaysTwiceExactlyOnce) {
  Videos(VideoMode::reward);
  auto* view = Open<NewPlayerRewardsView>(std::make_shared<NewPlayerRewardsViewContext>(), UIType::NewPlayerRewardsView);
  const int before = Player().GetCoin();
  view->OnBtnWatchVideoClicked();
  Settle();
  // Twice the 20 coins of the first day's plain claim, while the day itself counts as claimed
  // once.
  EXPECT_EQ(Player().GetCoin(), before + 40);
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 1);
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 1);
  EXPECT_FALSE(IsOpen(UIType::NewPlayerRewardsView));
}

TEST_F(RewardViewsTest, AnAbandonedVideoPaysNothingAndAFailedOneBringsThePanelBack) {
  Videos(VideoMode::abandon);
  auto* view = Open<NewPlayerRewardsView>(std::make_shared<NewPlayerRewardsViewContext>(), UIType::NewPlayerRewardsView);
  const int before = Player().GetCoin();
  view->OnBtnWatchVideoClicked();
  Settle();
  EXPECT_EQ(Player().GetCoin(), before);
  // The day stays unclaimed, which is why the dialog can be opened again below and the first day's
  // 20 coins can still be paid.
  EXPECT_EQ(GameData::GetNewPlayerRewardTimes(), 0);
  EXPECT_FALSE(IsOpen(UIType::NewPlayerRewardsView));

  Videos(VideoMode::fail);
  view = Open<NewPlayerRewardsView>(std::make_shared<NewPlayerRewardsViewContext>(), UIType::NewPlayerRewardsView);
  view->OnBtnWatchVideoClicked();
  Settle(3);
  EXPECT_TRUE(IsOpen(UIType::NewPlayerRewardsView));
  EXPECT_TRUE(view->panelNewPlayer.Get()->IsActiveSelf());
  // Being active is not enough: the panel must also be back at full scale to be seen.
  EXPECT_NEAR(view->panelNewPlayer.Get()->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_TRUE(view->mask.Get()->object().IsActiveSelf());
  view->OnBtnClamClicked();  // the plain claim still works
  EXPECT_EQ(Player().GetCoin(), before + 20);
}

TEST_F(RewardViewsTest, TheSlotPaysTheDrawnRewardWithTheReelsOnIt) {
  // Fixes the draw for repeatable runs, yet the expectations below read the drawn index and the
  // settings, so they do not depend on which reward comes up.
  engine::Random::Default().Seed(11);
  auto* slot = Open<SlotView>(std::make_shared<SlotViewContext>(), UIType::SlotView);
  ASSERT_NE(slot, nullptr);
  // Opening the dialog already starts the cool-down, before any spin. The time is kept to show
  // later that the extra spin does not restart it.
  const engine::DateTime opened = GameData::LastGotReward();
  EXPECT_FALSE(TimedRewards::IsReady());
  EXPECT_TRUE(slot->goGuide.Get()->IsActiveSelf());
  EXPECT_EQ(prefs_->GetInteger("is_open_slot"), 1);
  const int before = Player().GetCoin();
  slot->OnBtnSpinClicked();
  const int idx = slot->DrawnIndex();
  ASSERT_GE(idx, 0);
  const std::string reward = settings_->timedReward->rewards[static_cast<size_t>(idx)].rewardStr;
  slot->OnBtnSpinClicked();  // a second press while spinning does nothing
  EXPECT_EQ(slot->DrawnIndex(), idx);
  runtime.StepSeconds(5.1);
  for (auto& reel : slot->reels) {
    ASSERT_EQ(reel.Get()->slotState(), SlotComponent::SlotState::over);
    EXPECT_LT(reel.Get()->DistanceToCentre(idx), 0.5f);  // every reel rests on the drawn item
  }
  std::string kind;
  int amount = 0;
  CommonUtils::ParseReward(reward, kind, amount);
  // A reward of another kind must leave the coins as they were, so the expected gain is then 0.
  EXPECT_EQ(Player().GetCoin(), before + (kind == "coin" ? amount : 0)) << reward;
  Settle(6);
  EXPECT_TRUE(slot->panelDouble.Get()->IsActiveSelf());  // the offer follows the payout

  // One more spin by video: no second cool-down, paid once, then the dialog closes.
  Videos(VideoMode::reward);
  // Without this minute a restarted cool-down would carry the same time as the first, and the
  // comparison with opened could not tell them apart.
  clock_.Advance(engine::TimeSpan::FromSeconds(60));
  slot->OnBtnWatchVideoClicked();
  Settle(2);
  EXPECT_EQ(GameData::LastGotReward(), opened);
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 1);
  // Read after the video, so the last coin check measures the second spin alone.
  const int afterFirst = Player().GetCoin();
  slot->OnBtnSpinClicked();
  // The index is read right after the press, because the dialog closes during the wait that
  // follows.
  const std::string second = settings_->timedReward->rewards[static_cast<size_t>(slot->DrawnIndex())].rewardStr;
  Settle(12);
  CommonUtils::ParseReward(second, kind, amount);
  EXPECT_EQ(Player().GetCoin(), afterFirst + (kind == "coin" ? amount : 0)) << second;
  EXPECT_FALSE(IsOpen(UIType::SlotView));
}

class LuckyWheelTest : public RewardViewsTest {
 protected:
  // Builds a wheel straight under the canvas, without a context. A single reward in the list
  // settles the draw, and the callbacks are replaced by counters before the view is activated.
  // Both flyCoin and onBtnNext raise next_, so it counts how often a wheel moved on, whichever way
  // it did. The counters belong to the test and add up over several wheels.
  LuckyWheelView* Wheel(LuckyWheelReward only) {
    engine::Object* o = engine::Instantiate(EconomyTemplates::kLuckyWheelPath, UIManager::Instance().GetCanvasRoot());
    auto* control = o->GetComponentInChildren<LuckyWheelControl>(true);
    control->isLevelUp = [] { return false; };
    LuckyWheelView* view = control->view.Get();
    view->rewards = {only};
    view->flyCoin = [this](int coins) { flown_ += coins; ++next_; };
    view->onBtnNext = [this] { ++next_; };
    view->object().SetActive(true);
    view->InitUI();
    view->InitUI();  // a second press adds no second set of handlers
    return view;
  }
  int flown_ = 0;
  int next_ = 0;
};

TEST_F(LuckyWheelTest, EachKindTakesItsEffectThreeSecondsAfterTheStop) {
  LuckyWheelView* coins = Wheel({LuckyWheelRewardType::BigCoin, 5, 50});
  coins->StopRotate();
  EXPECT_FALSE(coins->btnStop.Get()->interactable());
  // 2.9 s and then 0.2 s more bracket the three-second wait from both sides.
  runtime.StepSeconds(2.9);
  EXPECT_EQ(flown_, 0);
  runtime.StepSeconds(0.2);
  EXPECT_EQ(flown_, 50);

  LuckyWheelView* half = Wheel({LuckyWheelRewardType::HalfOff, 5, 0});
  half->StopRotate();
  runtime.StepSeconds(3.1);
  EXPECT_TRUE(GameData::IsHalfOffActive());

  LuckyWheelView* free = Wheel({LuckyWheelRewardType::Free, 5, 300});
  free->StopRotate();
  runtime.StepSeconds(3.1);
  // The half-off period from the previous wheel was still running, as the wall clock has not
  // moved; winning the free period ends it.
  EXPECT_FALSE(GameData::IsHalfOffActive());
  EXPECT_TRUE(GameData::IsFreeTipActive());
  // One step on for each of the three wheels: the coin wheel through flyCoin, the other two
  // through onBtnNext.
  EXPECT_EQ(next_, 3);
}

TEST_F(LuckyWheelTest, TheVideoRewardGrantsAFreeHintOnceForItsOwnRequest) {
  // The flag is static and outlives a test, so it is cleared here and again before the second
  // wheel.
  GameConst::IsFreeTip = false;
  Videos(VideoMode::reward);
  LuckyWheelView* wheel = Wheel({LuckyWheelRewardType::AdVideo, 5, 0});
  // A video of another source, ended while the wheel waits, changes nothing.
  wheel->OnVideoCompleted("slotmachine_pop");
  wheel->OnVideoClosed("slotmachine_pop");
  EXPECT_EQ(next_, 0);
  wheel->StopRotate();
  Settle(5);
  EXPECT_TRUE(GameConst::IsFreeTip);
  EXPECT_EQ(next_, 1);  // complete and close both ask; the settlement moves on once
  GameConst::IsFreeTip = false;

  Videos(VideoMode::abandon);
  next_ = 0;
  LuckyWheelView* again = Wheel({LuckyWheelRewardType::AdVideo, 5, 0});
  again->StopRotate();
  Settle(5);
  EXPECT_FALSE(GameConst::IsFreeTip);
  // An abandoned video grants no hint but must still move the settlement on, or the player would
  // be stuck at the wheel.
  EXPECT_EQ(next_, 1);
}

TEST_F(RewardViewsTest, TheGiftButtonCountsDownAndItsTimerEndsWithIt) {
  // The cool-down is four hours: 14400 s less the 3600 s already gone leaves 10800 s, shown as
  // 03:00:00.
  GameData::SetLastGotReward(engine::WallClock::Now().AddSeconds(-3600));
  engine::Object* gift = engine::Instantiate(EconomyTemplates::kGiftButtonPath, UIManager::Instance().GetCanvasRoot());
  runtime.Step();
  auto* button = gift->GetComponent<GiftButtonView>();
  EXPECT_EQ(button->slotIconState, SlotIconState::NotReady);
  EXPECT_EQ(button->txtTimeReward.Get()->text, "03:00:00");
  EXPECT_EQ(button->statuImage.Get()->sprite, "icon-giftbox-unclick");
  clock_.Advance(engine::TimeSpan::FromSeconds(5));
  // Just over a second lets the button's periodic refresh run; the text itself follows the wall
  // clock, hence 10795 s left and not 10794.
  runtime.StepSeconds(1.05);
  EXPECT_EQ(button->txtTimeReward.Get()->text, "02:59:55");
  button->OnBtnTimeRewardClicked();
  EXPECT_FALSE(IsOpen(UIType::SlotView));
  // Together 3600 + 5 + 10800 = 14405 s have passed since the last reward, 5 s beyond the
  // cool-down.
  clock_.Advance(engine::TimeSpan::FromSeconds(3 * 3600));
  runtime.StepSeconds(1.05);
  EXPECT_EQ(button->slotIconState, SlotIconState::Ready);
  EXPECT_EQ(button->statuImage.Get()->sprite, "timerReward");
  EXPECT_FALSE(button->txtTimeObject.Get()->IsActiveSelf());
  // The shared pointer keeps the timer alive after the button is destroyed, so its end can still
  // be checked.
  std::shared_ptr<Timer> timer = button->RefreshTimer();
  engine::Object::Destroy(gift);
  runtime.StepFrames(2);
  EXPECT_TRUE(timer->IsDone());
}

TEST_F(RewardViewsTest, TheCompensationDialogPaysAndCallsBack) {
  // Starts at a value other than the grant's id, so the 9 below can come only from the callback,
  // which has to run within the click.
  int claimed = 0;
  CompensationManager::Compensation grant{9, 120, "coins"};
  auto* view = Open<CompensationCoinView>(
      std::make_shared<CompensationViewContext>(grant, [&](const CompensationManager::Compensation& g) { claimed = g.id; }),
      UIType::CompensationCoinView);
  EXPECT_EQ(view->Coin.Get()->text, "+120");
  const int before = Player().GetCoin();
  view->onOkClicked();
  EXPECT_EQ(Player().GetCoin(), before + 120);
  EXPECT_EQ(claimed, 9);
}

}  // namespace
