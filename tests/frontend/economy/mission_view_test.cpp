// The mission view headless: its items built from the missions, the scroll to the first
// claimable item, claims that pay coins through the fly-coins and release the touch blocker,
// the half-price rewards with the prop animation, the mission button's badge and the mission
// video button through the local SDK stand-in.
#include <memory>
#include <string>

#include "app/views/context_manager.h"
#include "app/views/ui_manager.h"
#include "app/views/view_templates.h"
#include "economy/missions/achievement_tasks.h"
#include "economy/missions/daily_task_data.h"
#include "economy/missions/mission_hooks.h"
#include "economy/missions/task_manager.h"
#include "frontend/economy/economy_templates.h"
#include "frontend/economy/fly_panel_controller.h"
#include "frontend/economy/mission_items.h"
#include "frontend/economy/mission_view.h"
#include "engine/ui/rect_layout.h"
#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "services/sdk/local_native_sdk.h"
#include "services/sdk/osk.h"
#include "tests/frontend/economy/coin_flight.h"
#include "tests/economy/economy_fixture.h"
#include "tests/frontend/economy/game_icon_checks.h"

namespace {

constexpr int kHas = DailyTaskData::STATUS_HAS_REWARD;
constexpr int kDone = DailyTaskData::STATUS_FINISH;

class MissionViewTest : public EconomyFixture {
 protected:
  // `standInSdk` is handed on to the base fixture; the video tests pass true to get an SDK whose
  // answers they can choose.
  explicit MissionViewTest(bool standInSdk = false) : EconomyFixture(standInSdk) {}
  void SetUp() override {
    // Installed ahead of StartUp, so the hooks are in place for whatever startup and the tests'
    // progress calls set off.
    MissionHooks::Install();
    StartUp();
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    ViewTemplates::Register();
    EconomyTemplates::Register();
    ViewTemplates::CreateUIRoot();
    runtime.Step();
  }

  // Returns the view that registered itself as the current instance, so two views opened in turn
  // must be popped in between to keep them apart.
  MissionView* Open() {
    ContextManager::Instance().Push(std::make_shared<MissionViewContext>());
    runtime.StepFrames(2);
    return MissionView::instance.Get();
  }

  // Finds a single item of the type. That fits the fixed missions; there are two unlock items, so
  // their tests fetch the whole list.
  template <class Item>
  Item* ItemOf(MissionView* view) {
    return view->content.Get()->GetComponentInChildren<Item>(true);
  }

  // An empty handle counts as not shown, so a false result does not prove that the object exists.
  // The test is the object's own active flag and ignores hidden parents.
  static bool Shown(const engine::Handle<engine::Button>& b) { return b.Get() && b.Get()->object().IsActiveSelf(); }
  static bool Shown(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }

  // Returns at once when no coins are flying, and gives up after 300 steps so that a stuck overlay
  // cannot hang the test.
  void RunOutFlights() {
    for (int i = 0; i < 300 && engine::Object::FindFirstComponent<FlyPanelController>() != nullptr; ++i) runtime.Step();
  }
};

TEST_F(MissionViewTest, TheListHoldsTheSixFixedItemsAndOneUnlockItemPerEntry) {
  MissionView* view = Open();
  ASSERT_NE(view, nullptr);
  std::vector<MissionItemUnlock*> unlocks = view->content.Get()->GetComponentsInChildren<MissionItemUnlock>(true);
  ASSERT_EQ(unlocks.size(), 2u);
  EXPECT_EQ(unlocks[0]->gameName, GameType::TANGRAM);
  EXPECT_EQ(unlocks[1]->gameName, GameType::FLOW);
  EXPECT_TRUE(unlocks[0]->object().IsActiveSelf());
  // FLOW is unlocked from the start: claimable; TANGRAM is locked: go now.
  EXPECT_TRUE(Shown(unlocks[1]->claim));
  EXPECT_TRUE(Shown(unlocks[0]->goNow));
  // Six fixed items and the two unlock items.
  EXPECT_EQ(view->content.Get()->childCount(), 8);
  // The unlock item of FLOW is the first claimable: position 7, 2800 units down, clamped to the
  // last page; the view scrolls there.
  const float h = view->viewPort.Get()->rectTransform()->rect().height;
  // Eight items of 360 and seven gaps of 40 make 3160, less the height of the view port. One item
  // with its gap is 400, so position 7 starts at 2800; a port taller than 360 makes the clamp win.
  const float m = 8 * 360 + 7 * 40 - h;
  EXPECT_NEAR(view->ScrollTarget(), std::min(7 * 400.0f, m), 1e-3);
  runtime.StepSeconds(1.1);
  EXPECT_NEAR(view->content.Get()->transform().localPosition().y, view->ScrollTarget(), 1e-2);
}

TEST_F(MissionViewTest, EachUnlockItemShowsItsGameIconOnATileOfItsCardColour) {
  // Registered before the view opens, so the icon names resolve when the items are built.
  economy_test::StandInGameIcons();
  MissionView* view = Open();
  for (MissionItemUnlock* item : view->content.Get()->GetComponentsInChildren<MissionItemUnlock>(true)) {
    SCOPED_TRACE(static_cast<int>(item->gameName));
    economy_test::ExpectIconOnItsTile(item->gameName, item->gameIcon.Get(), item->gameIconBack.Get());
  }
}

// The coin icon, at its sprite's native size, ends before the text of its amount begins.
TEST_F(MissionViewTest, TheCoinIconOfAnUnlockItemLeavesItsAmountClear) {
  MissionView* view = Open();
  for (MissionItemUnlock* item : view->content.Get()->GetComponentsInChildren<MissionItemUnlock>(true)) {
    SCOPED_TRACE(static_cast<int>(item->gameName));
    const auto icon = engine::GetScreenCorners(*item->iconReward.Get()->object().rectTransform());
    const auto text = engine::GetScreenCorners(*item->textReward.Get()->object().rectTransform());
    // Corners 0 and 2 are opposite, so this compares the icon's right edge with the left edge of
    // the text.
    EXPECT_LT(icon[2].x, text[0].x) << item->textReward.Get()->text;
  }
}

TEST_F(MissionViewTest, NoScrollWithoutAClaimOrForTheFirstItem) {
  // FLOW's unlock is the one reward claimable on a fresh save; taking it leaves nothing to scroll
  // to, which is reported as a negative target.
  TaskDataUnlock::Claim(GameType::FLOW);
  MissionView* view = Open();
  EXPECT_LT(view->ScrollTarget(), 0);
  ContextManager::Instance().Pop(UIType::MissionView, true);
  runtime.StepFrames(2);
  // Three completed levels meet the daily target, but that item is first in the list and already
  // in sight, so the target stays negative.
  for (int i = 0; i < 3; ++i) TaskDataDailyLevelComplete::OnProgress();
  view = Open();
  EXPECT_LT(view->ScrollTarget(), 0);
}

TEST_F(MissionViewTest, AListShorterThanItsViewDoesNotScroll) {
  MissionView* view = Open();
  // Shows that something is claimable, so that the negative target further down can only come from
  // the height.
  EXPECT_GT(view->ScrollTarget(), 0);  // FLOW's unlock item is claimable
  // A view port taller than the whole list: there is nothing to scroll to.
  view->viewPort.Get()->rectTransform()->SetSizeDelta({0, 6000});
  // The first opening may have begun its scroll; starting again from 0 lets the last check tell
  // whether the list moves.
  view->content.Get()->transform().SetLocalPosition({0, 0, 0});
  view->init();
  EXPECT_LT(view->ScrollTarget(), 0);
  runtime.StepSeconds(1);
  EXPECT_FLOAT_EQ(view->content.Get()->transform().localPosition().y, 0.0f);
}

TEST_F(MissionViewTest, ClaimingDailyLevelsPaysStoredCoinsAndReleasesTheBlocker) {
  for (int i = 0; i < 5; ++i) TaskDataDailyLevelComplete::OnProgress();
  MissionView* view = Open();
  auto* item = ItemOf<MissionItemDailyLevelComplete>(view);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->progress.Get()->text, "5/3");
  EXPECT_TRUE(Shown(item->claim));
  const int before = Player().GetCoin();
  item->claim.Get()->onClick.Emit();
  EXPECT_EQ(Player().GetCoin(), before + 30);  // at once, before the coins land
  // A claim uses up the target and keeps the rest: 5 - 3 = 2, which is below 3, so the item offers
  // the go-now button again.
  EXPECT_EQ(item->progress.Get()->text, "2/3");
  EXPECT_TRUE(Shown(item->goNow));
  RunOutFlights();
  EXPECT_FALSE(Shown(view->interceptTouchObj));
  EXPECT_EQ(view->textGold.Get()->text, std::to_string(before + 30));
  // Stored: a new run shows the coins.
  Restart();
  // Read from the reloaded save, which proves that the payment was written and not just held in
  // memory.
  EXPECT_EQ(Player().GetCoin(), before + 30);
}

// The bar shows the balance from the start, and a claim's coins count up on it as they land
// on the coin widget's icon.
TEST_F(MissionViewTest, AClaimsCoinsCountUpOnTheBalanceAsTheyLand) {
  for (int i = 0; i < 5; ++i) TaskDataDailyLevelComplete::OnProgress();
  const int before = Player().GetCoin();
  MissionView* view = Open();
  ASSERT_EQ(view->textGold.Get()->text, std::to_string(before));
  auto* item = ItemOf<MissionItemDailyLevelComplete>(view);
  ASSERT_NE(item, nullptr);
  // Taken before the press, because the pulses scale the icon while the coins land.
  const engine::Vector3 icon = coin_flight::IconMiddle(*view->goldInfoUI.Get());
  item->claim.Get()->onClick.Emit();
  // Watch has to start straight after the press with no step between: the first recorded frame
  // must still show the old balance, and a value between the old and the new one has to appear.
  coin_flight::ExpectCountUpOnTheIcon(coin_flight::Watch(runtime, *view->textGold.Get()), before, before + 30, icon);
}

TEST_F(MissionViewTest, ClaimingAMilestoneMovesToTheNextAndPopsItsStar) {
  for (int level = 0; level < 3; ++level) GameData::SetLevelCompleted(GameType::FLOW, 0, level);
  MissionView* view = Open();
  auto* item = ItemOf<MissionItemLevelComplete>(view);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->targetDes.Get()->text, "3");
  EXPECT_TRUE(Shown(item->claim));
  const int before = Player().GetCoin();
  item->claim.Get()->onClick.Emit();
  EXPECT_EQ(Player().GetCoin(), before + 100);
  // The item is half updated at this point: the progress already counts towards 5 while the target
  // text still reads 3. The blocker covers that gap until the flight is over.
  EXPECT_TRUE(Shown(view->interceptTouchObj));  // until the last coin lands
  EXPECT_EQ(item->progress.Get()->text, "3/5");
  EXPECT_EQ(item->targetDes.Get()->text, "3");
  RunOutFlights();
  EXPECT_FALSE(Shown(view->interceptTouchObj));
  EXPECT_EQ(item->targetDes.Get()->text, "5");
  // Time for the star's pop. Just the first star may show, as one milestone has been claimed.
  runtime.StepSeconds(1);
  EXPECT_TRUE(item->stars[0].Get()->object().IsActiveSelf());
  EXPECT_FALSE(item->stars[1].Get()->object().IsActiveSelf());
  // Three completed levels are short of the next milestone of 5.
  EXPECT_EQ(TaskDataLevelComplete::GetState(), DailyTaskData::STATUS_NO_REWARD);
}

TEST_F(MissionViewTest, ClaimingTheUnlockOfAGameFinishesItsItem) {
  MissionView* view = Open();
  std::vector<MissionItemUnlock*> unlocks = view->content.Get()->GetComponentsInChildren<MissionItemUnlock>(true);
  ASSERT_EQ(unlocks.size(), 2u);
  MissionItemUnlock* flow = unlocks[1];
  const int before = Player().GetCoin();
  flow->claim.Get()->onClick.Emit();
  flow->claim.Get()->onClick.Emit();  // a second press pays nothing
  // 300 once, not 600: the state changes with the first press, before any coin has flown.
  EXPECT_EQ(Player().GetCoin(), before + 300);
  RunOutFlights();
  // The finished panel replaces the action panel some time after the coins, not on the same frame.
  runtime.StepSeconds(1.2);
  EXPECT_TRUE(Shown(flow->panelFinish));
  EXPECT_FALSE(Shown(flow->panelAction));
  EXPECT_EQ(TaskDataUnlock::GetState(GameType::FLOW), kDone);
  EXPECT_FALSE(Shown(view->interceptTouchObj));
}

TEST_F(MissionViewTest, AHalfPriceRewardShowsThePropAnimationAndPaysNoCoins) {
  // Two hints are what this mission needs to become claimable.
  TaskDataDailyHint::OnProgress();
  TaskDataDailyHint::OnProgress();
  MissionView* view = Open();
  auto* item = ItemOf<MissionItemDailyHint>(view);
  EXPECT_EQ(TaskDataDailyHint::GetState(), kHas);
  const int before = Player().GetCoin();
  item->claim.Get()->onClick.Emit();
  // The reward is the half-price offer, so the balance must not move and there is no coin flight
  // to wait for; the prop animation holds the blocker instead.
  EXPECT_EQ(Player().GetCoin(), before);
  EXPECT_TRUE(GameData::IsHalfOffActive());
  EXPECT_NE(ContextManager::Instance().FindContext(UIType::MissionPropAnimView), nullptr);
  EXPECT_TRUE(Shown(view->interceptTouchObj));
  // Long enough for the prop animation to close itself, which also releases the blocker.
  runtime.StepSeconds(2.7);
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::MissionPropAnimView), nullptr);
  EXPECT_FALSE(Shown(view->interceptTouchObj));
  EXPECT_TRUE(Shown(item->panelFinish));
}

TEST_F(MissionViewTest, TheMissionButtonBadgeFollowsTheClaimableRewards) {
  // Removes the reward a fresh save already offers; otherwise the badge would be lit from the
  // start.
  TaskDataUnlock::Claim(GameType::FLOW);
  engine::Object* button = engine::Instantiate(EconomyTemplates::kMissionButtonPath, UIManager::Instance().GetCanvasRoot());
  ASSERT_NE(button, nullptr);
  runtime.Step();
  auto* mission = button->GetComponent<MissionButton>();
  EXPECT_FALSE(mission->coin.Get()->object().IsActiveSelf());
  TaskDataDailyHint::OnProgress();
  TaskDataDailyHint::OnProgress();
  // No step runs between the progress and this check, so the badge has to react to the change
  // itself and not to a later frame.
  EXPECT_TRUE(mission->coin.Get()->object().IsActiveSelf());
  TaskDataDailyHint::Claim();
  EXPECT_FALSE(mission->coin.Get()->object().IsActiveSelf());
  button->GetComponent<engine::Button>()->onClick.Emit();
  EXPECT_TRUE(prefs_->GetInteger(PrefsStore::KEY_MISSION_CLICKED) == 1);
  EXPECT_NE(ContextManager::Instance().FindContext(UIType::MissionView), nullptr);
  // The hint reward was claimed just before, so the press is reported with nothing to collect.
  EXPECT_EQ(Sent("mission_click"), (std::vector<SentParams>{{{"from", "gameplay"}, {"state", "nocollect"}}}));
}

}  // namespace

namespace {

using Osk::Native::VideoMode;

class MissionVideoTest : public MissionViewTest {
 protected:
  MissionVideoTest() : MissionViewTest(true) {}
  // The stand-in answers the next videos as `mode`.
  void UseStandIn(VideoMode mode) {
    Osk::Native::LocalSdkSettings settings;
    settings.video = mode;
    // Well inside the 2 s that the tests step after a press, so the video's whole course fits in
    // that time.
    settings.delay = 0.5;
    sdk_->SetSettings(settings);
  }
  MissionVideoButton* VideoButton(MissionView* view) {
    return view->object().GetComponentInChildren<MissionVideoButton>(true);
  }
};

TEST_F(MissionVideoTest, AWatchedVideoPaysTheVideoRewardOnceAndCountsTheDay) {
  UseStandIn(VideoMode::reward);
  MissionView* view = Open();
  MissionVideoButton* button = VideoButton(view);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->VideoADCount(), 4);
  const int before = Player().GetCoin();
  button->OnWatchVideoClick();
  runtime.StepSeconds(2.0);  // shown, rewarded, hidden, handed to the main thread
  EXPECT_EQ(Player().GetCoin(), before + 25);
  // The allowance drops from 4 to 3 when the reward is paid; the button and the save must agree on
  // it.
  EXPECT_EQ(button->VideoADCount(), 3);
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);
  RunOutFlights();
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 1);
  // A reward delivered twice, for instance once on the reward and again on hiding, would show up
  // in this extra wait.
  runtime.StepSeconds(2.0);
  EXPECT_EQ(Player().GetCoin(), before + 25);  // nothing more arrives
  EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 1);
  // Stored: a new run has the coins.
  Restart();
  EXPECT_EQ(Player().GetCoin(), before + 25);
}

TEST_F(MissionVideoTest, AnAbandonedOrFailedVideoPaysNothing) {
  for (VideoMode mode : {VideoMode::abandon, VideoMode::fail}) {
    UseStandIn(mode);
    MissionView* view = Open();
    MissionVideoButton* button = VideoButton(view);
    const int before = Player().GetCoin();
    button->OnWatchVideoClick();
    runtime.StepSeconds(2.0);
    RunOutFlights();
    EXPECT_EQ(Player().GetCoin(), before);
    EXPECT_EQ(TaskDataDailyVideo::GetProgress(), 0);
    // Still 4 in the second pass as well, so neither the abandoned nor the failed video uses up
    // the allowance.
    EXPECT_EQ(GameData::GetRemainingVideoCount(), 4);
    // Closed so that the next mode gets a newly built view and button.
    ContextManager::Instance().Pop(UIType::MissionView, true);
    runtime.StepFrames(2);
  }
}

TEST_F(MissionVideoTest, WithNoVideoLeftTheButtonOnlyTellsTheAllowance) {
  UseStandIn(VideoMode::reward);
  GameData::GetRemainingVideoCount();  // today is the stored day
  // Uses up the whole allowance of 4 before the view opens, so the button is built in its off
  // state.
  for (int i = 0; i < 4; ++i) GameData::OnRewardedVideoWatched();
  MissionView* view = Open();
  MissionVideoButton* button = VideoButton(view);
  runtime.Step();
  EXPECT_EQ(button->VideoADCount(), 0);
  EXPECT_EQ(button->videoButton.Get()->object().GetComponent<engine::UIImage>()->sprite, button->spriteOff);
  // Drops what startup and opening sent to the SDK, so the calls examined below come from after
  // this point.
  sdk_->ClearCalls();
  const int before = Player().GetCoin();
  button->OnWatchVideoClick();
  runtime.StepSeconds(2.0);
  EXPECT_EQ(Player().GetCoin(), before);
  // An unchanged balance alone would not do, since a video might have been shown without paying.
  for (const auto& call : sdk_->Calls()) EXPECT_NE(call.method, "showRewardVideo") << call.method;
}

}  // namespace
