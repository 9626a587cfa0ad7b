// The rewarded-video button and the video dialogs: counts, payouts, the shared allowance and
// the dialogs' own paths.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/widgets/color_util.h"
#include "app/widgets/toast.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "frontend/services/video_ad_button.h"
#include "frontend/services/video_views.h"
#include "tests/frontend/services/views_fixture.h"

namespace {

// A stand-in for the free-hint view of the front end.
class FreeHintStandIn : public BaseView {};

// Buttons are made straight from their template, without a context, and their state is read from
// public fields; the fixture plays the native side of each video.
class VideoViewsTest : public ViewsFixture {
 protected:
  VideoADButton* MakeButton(VideoFrom from) {
    engine::Object* o = engine::Instantiate(ServicesTemplates::VideoButton(from));
    return o ? o->GetComponent<VideoADButton>() : nullptr;
  }
  static std::string CountText(VideoADButton& b) { return b.txtVideoCount->text; }

  // Collects the names of events sent without parameters; an event carrying any parameter is left
  // out, so the exact comparisons below cover the bare names only.
  std::vector<std::string> Attribution() const {
    std::vector<std::string> names;
    for (const auto& e : events_) {
      if (e.params.empty()) names.push_back(e.name);
    }
    return names;
  }
};

// Both buttons draw on one daily allowance: a video watched through one must lower the count shown
// by the other.
TEST_F(VideoViewsTest, AShopVideoPaysTheShopButtonAndTakesOneFromTheGameButton) {
  VideoADButton* game = MakeButton(VideoFrom::gamepage);
  VideoADButton* shop = MakeButton(VideoFrom::shop);
  ASSERT_TRUE(game && shop);
  Frames(1);
  EXPECT_EQ(CountText(*game), "4");
  EXPECT_EQ(CountText(*shop), "4");
  // Listening starts before the press, so the order in which the two events arrive is recorded in
  // full.
  BusRecorder bus({UIEventType::Data_PlayerCoin_Changed, UIEventType::UI_Close_Shop});
  const int before = Coins();

  shop->videoButton->Press();
  EXPECT_EQ(shopActions, 1);
  EXPECT_EQ(Attribution(), std::vector<std::string>{"shop_free_coins"});
  EarnAndClose();

  // The 25 coins are the videoReward the fixture puts in the settings.
  EXPECT_EQ(Coins(), before + 25);
  EXPECT_EQ(DailyVideos(), 1);
  EXPECT_EQ(shop->videoADCount, 3);
  EXPECT_EQ(CountText(*shop), "3");
  EXPECT_EQ(game->videoADCount, 3);
  EXPECT_EQ(GameData::GetRemainingVideoCount(), 3);
  // The shop closes at once; the coin animation's event waits 1.2 s.
  ASSERT_EQ(bus.seen.size(), 1u);
  EXPECT_EQ(bus.seen[0].first, UIEventType::UI_Close_Shop);
  // These 30 frames and the 3 of EarnAndClose make at most 1.1 s, still short of the wait; the 9
  // frames that follow bring it to 1.4 s, past it.
  Seconds(1.0f);
  EXPECT_EQ(bus.seen.size(), 1u);
  Seconds(0.3f);
  ASSERT_EQ(bus.seen.size(), 2u);
  EXPECT_EQ(bus.seen[1].first, UIEventType::Data_PlayerCoin_Changed);
}

TEST_F(VideoViewsTest, AnEarnedGameVideoOpensTheFreeHintViewAndPaysNoCoins) {
  // The view opened after the reward belongs to another part of the front end, so a bare layer is
  // registered under its path for the push to build.
  engine::Templates::Register(UIType::FreeHintView.Path(),
                              [](engine::TemplateBuilder& b) { b.Layer("UI").Stretch().With<FreeHintStandIn>(); });
  VideoADButton* game = MakeButton(VideoFrom::gamepage);
  Frames(1);
  const int before = Coins();
  game->videoButton->Press();
  EXPECT_EQ(Attribution(), std::vector<std::string>{"game_free_coins"});
  EarnAndClose();
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(DailyVideos(), 1);
  EXPECT_EQ(game->videoADCount, 3);
  EXPECT_NE(ContextManager::Instance().FindContext(UIType::FreeHintView), nullptr);
  // The shop hook belongs to presses on the shop's button; a press on the game's button must not
  // run it.
  EXPECT_EQ(shopActions, 0);
}

// Runs both unpaid endings on one button. The allowance is still 4 afterwards, so neither the
// press nor the showing of a video uses it up, only an earned reward.
TEST_F(VideoViewsTest, AVideoClosedWithoutRewardOrFailedPaysNothing) {
  VideoADButton* shop = MakeButton(VideoFrom::shop);
  Frames(1);
  const int before = Coins();
  shop->videoButton->Press();
  Answer("RewardVideoShow");
  Answer("RewardVideoHide");
  Frames(3);
  shop->videoButton->Press();
  Answer("RewardVideoFail");
  Frames(3);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(shop->videoADCount, 4);
  EXPECT_EQ(DailyVideos(), 0);
  ASSERT_NE(Toast::current(), nullptr);
  EXPECT_EQ(Toast::current()->messageText->text, "No network connection. Please try again later.");
}

TEST_F(VideoViewsTest, WithNoVideoLeftTheCountHidesAndAClickOnlyExplains) {
  GameData::GetRemainingVideoCount();  // today's count starts
  // Four watched videos bring the allowance from 4 to 0 before the button exists, so the button
  // has to read the empty state when it starts.
  for (int i = 0; i < 4; ++i) GameData::OnRewardedVideoWatched();
  VideoADButton* game = MakeButton(VideoFrom::gamepage);
  Frames(1);
  EXPECT_EQ(game->videoADCount, 0);
  EXPECT_FALSE(game->txtVideoCount->enabled());
  EXPECT_FALSE(game->imgVideoCount->enabled());
  EXPECT_FALSE(game->imgVideoCount->object().IsActiveSelf());
  // The free-hint text's outline turns grey.
  EXPECT_EQ(game->txtFreeHint->outlineColor, ColorUtil::HexToColor("848484ff"));
  // Taken just before the press: an unchanged number afterwards shows that the click sent no event
  // at all.
  const std::size_t sdkCallsBefore = events_.size();
  game->videoButton->Press();
  EXPECT_FALSE(PuzzleAdController::Instance()->IsRewardVideoOpen());
  EXPECT_EQ(events_.size(), sdkCallsBefore);
  ASSERT_NE(Toast::current(), nullptr);
  EXPECT_EQ(Toast::current()->messageText->text, "You can watch 4 videos a day. Come back tomorrow!");
}

// The second button has the same source as the first, so a reward handed out by source instead of
// by the pressed button would show up on it.
TEST_F(VideoViewsTest, AButtonDestroyedDuringItsVideoIsNotPaidAndNobodyElseIs) {
  VideoADButton* shop = MakeButton(VideoFrom::shop);
  VideoADButton* other = MakeButton(VideoFrom::shop);
  Frames(1);
  const int before = Coins();
  shop->videoButton->Press();
  Answer("RewardVideoShow");
  // The destroy falls between show and reward, and the frame after it carries it out, so the
  // reward arrives when its button is already gone.
  engine::Object::Destroy(&shop->object());
  Frames(1);
  Answer("RewardVideoReward");
  Answer("RewardVideoHide");
  Frames(3);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(other->videoADCount, 4);
  EXPECT_FALSE(other->shouldAddCoinByAD);
}

// Opens the offer through the context stack, with the source that decides how an earned video is
// counted.
class PromoTest : public VideoViewsTest {
 protected:
  VideoADPromoView* Open(VideoFrom from) {
    ContextManager::Instance().Push(std::make_shared<VideoADPromoViewContext>(from));
    Frames(2);
    engine::Object* o = engine::Object::Find(UIType::VideoADPromoView.Name());
    return o ? o->GetComponent<VideoADPromoView>() : nullptr;
  }
  // Asks the context stack, not the scene: after closing, the object lives on until its exit
  // animation has run.
  bool IsOpen() { return ContextManager::Instance().FindContext(UIType::VideoADPromoView) != nullptr; }
};

TEST_F(PromoTest, TheOfferNamesTheCoinsOfOneVideo) {
  VideoADPromoView* view = Open(VideoFrom::game_tip);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->videoFrom, VideoFrom::game_tip);
  EXPECT_EQ(view->textCoin->text, "Watch a video to get <color=#FFD437FF>25</color> coins");
}

TEST_F(PromoTest, TheCoinsOfAnEarnedVideoFollowTheSource) {
  struct Case {
    VideoFrom from;
    int watchedAfter;
  };
  // An earned video leaves the watch count at 0 for game_tip and raises it to 1 for
  // promotion_shopclose; coins and daily task rise the same way for both.
  for (const Case& c : std::vector<Case>{{VideoFrom::game_tip, 0}, {VideoFrom::promotion_shopclose, 1}}) {
    SCOPED_TRACE(EnumText(c.from));
    GameData::GetRemainingVideoCount();  // today's count started, as the shop's buttons do
    // Both cases run in the same world, so the watch count is set back here, while the daily
    // progress, which keeps growing, is compared with its value at the start of the case.
    GameData::SetVideoWatchCount(0);
    const int dailyBefore = DailyVideos();
    BusRecorder bus({UIEventType::Data_PlayerCoin_Changed});
    VideoADPromoView* view = Open(c.from);
    ASSERT_NE(view, nullptr);
    const int before = Coins();
    // No show answer is delivered in this test; the reward followed by the hide is enough to pay.
    view->WatchVideoAd();
    Answer("RewardVideoReward");
    Answer("RewardVideoHide");
    Frames(2);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_EQ(DailyVideos(), dailyBefore + 1);
    EXPECT_EQ(GameData::GetVideoWatchCount(), c.watchedAfter);
    EXPECT_FALSE(IsOpen());
    // Six frames are enough here: the coin event of the offer comes much sooner than the 1.2 s of
    // the shop button.
    Seconds(0.2f);
    EXPECT_EQ(bus.seen.size(), 1u);
    // Lets the closed offer finish its exit and be destroyed, so that the next case finds its own
    // view under the shared name.
    Seconds(1);
  }
}

// Breaking off a video counts as an answer to the offer and closes it, in contrast to a failed
// video, which leaves it open.
TEST_F(PromoTest, AVideoClosedWithoutRewardClosesTheOfferUnpaid) {
  VideoADPromoView* view = Open(VideoFrom::game_tip);
  const int before = Coins();
  view->WatchVideoAd();
  Answer("RewardVideoShow");
  Answer("RewardVideoHide");
  Frames(3);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(IsOpen());
  Seconds(1);
  EXPECT_EQ(engine::Object::Find(UIType::VideoADPromoView.Name()), nullptr);  // destroyed after its exit
}

TEST_F(PromoTest, AFailedVideoLeavesTheOfferOpen) {
  VideoADPromoView* view = Open(VideoFrom::game_tip);
  view->WatchVideoAd();
  Answer("RewardVideoFail");
  Frames(3);
  EXPECT_TRUE(IsOpen());
  ASSERT_NE(Toast::current(), nullptr);
}

// The callback given to the context decides whether OnClose does anything: with one it runs once
// and the view leaves the stack, with null the view stays.
TEST_F(VideoViewsTest, TheLoadingViewClosesOnlyWithACallbackAndSpins) {
  int closed = 0;
  ContextManager::Instance().Push(std::make_shared<VideoLoadingViewContext>([&] { ++closed; }));
  Frames(2);
  engine::Object* o = engine::Object::Find(UIType::VideoLoadingView.Name());
  ASSERT_NE(o, nullptr);
  auto* view = o->GetComponent<VideoLoadingView>();
  auto angle = [view] { return view->loadingImage->object().transform().localEulerAngles().z; };
  const float start = angle();
  Seconds(0.5f);  // a quarter turn
  // Adding 360 before the remainder keeps the difference positive across the wrap: from 300 to 30
  // gives -270 + 360 = 90. A turn the other way would give 270 and fail.
  EXPECT_NEAR(std::fmod(angle() - start + 360.0f, 360.0f), 90, 0.5);
  view->OnClose();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::VideoLoadingView), nullptr);

  Frames(1);
  ContextManager::Instance().Push(std::make_shared<VideoLoadingViewContext>(nullptr));
  Frames(2);
  o = engine::Object::Find(UIType::VideoLoadingView.Name());
  ASSERT_NE(o, nullptr);
  o->GetComponent<VideoLoadingView>()->OnClose();
  EXPECT_NE(ContextManager::Instance().FindContext(UIType::VideoLoadingView), nullptr);
}

}  // namespace
