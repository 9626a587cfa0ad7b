// The advertisement controller against the local stand-in: placement ids, the rewarded-video
// paths, the main-thread hand-over, the failure toast and the interstitial rules.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/widgets/toast.h"
#include "engine/base/log.h"
#include "engine/core/object.h"
#include "services/sdk/native_messages.h"
#include "tests/services/ads/ads_fixture.h"

namespace {

using Osk::Native::InterstitialMode;
using Osk::Native::VideoMode;

// A view that asks for a video.
class Requester : public engine::Component {};

// The listeners fill heard, frames and threads in step, one entry in each per signal, so the same
// index in all three describes the same call.
class PuzzleAdControllerTest : public AdsFixture {
 protected:
  // Listens to the four video signals and records "signal:from" with the frame it ran in.
  void Listen() {
    // The name is captured by value because the listeners run long after this lambda's own
    // parameters are gone.
    auto add = [this](engine::Signal<const std::string&>& signal, std::string name) {
      signal.Add([this, name](const std::string& from) {
        heard.push_back(name + ":" + from);
        frames.push_back(frame);
        threads.push_back(std::this_thread::get_id());
      });
    };
    add(Ads().onRewardVideoShowed, "showed");
    add(Ads().onRewardVideoComplete, "complete");
    add(Ads().onRewardVideoClose, "close");
    add(Ads().onRewardVideoError, "error");
  }

  // The counter goes up before the step, so a listener that runs inside the step records that
  // step's number; the first step is frame 1.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      runtime().Step();
    }
  }

  // A callback as the native side sends it, delivered at once.
  static void Native(const char* method, const char* argument) {
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on
    // with its next line.
    ASSERT_TRUE(Osk::Native::DeliverNativeMessage("Controller", method, argument));
  }

  std::vector<std::string> heard;
  std::vector<int> frames;
  std::vector<std::thread::id> threads;
  int frame = 0;
};

struct VideoCase {
  const char* name;
  VideoMode mode;
  std::vector<std::string> events;
  std::vector<std::string> heard;
  bool toast;
  bool openAfter;
};

TEST_F(PuzzleAdControllerTest, EachVideoPathReachesTheListenersWithItsSource) {
  // A close alone is no reward: "abandon" differs from "reward" only in lacking the rewarded event
  // and the complete signal. A failure gives an error and the toast but no close, and still ends
  // the request.
  const std::vector<VideoCase> cases = {
      {"reward",
       VideoMode::reward,
       {R"(ad_viedo_showed {"From":"shop"})", R"(ad_viedo_rewarded {"From":"shop"})"},
       {"showed:shop", "complete:shop", "close:shop"},
       false,
       false},
      {"abandon",
       VideoMode::abandon,
       {R"(ad_viedo_showed {"From":"shop"})"},
       {"showed:shop", "close:shop"},
       false,
       false},
      {"fail", VideoMode::fail, {R"(ad_viedo_loading_failed {"From":"shop"})"}, {"error:shop"}, true, false},
      {"silent", VideoMode::silent, {}, {}, false, true},
  };
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest runs this pair once around the whole test, so the loop repeats it to restart the
    // fixture for each case. It ends on SetUp, which leaves the final TearDown its match. The
    // recording vectors belong to the test object and outlive the restart, hence the clearing by
    // hand.
    TearDown();
    SetUp();
    heard.clear();
    frames.clear();
    threads.clear();
    Start({.video = c.mode, .delay = 0.5});
    Listen();
    Ads().ShowRewardVideoAd(VideoFrom::shop);
    EXPECT_EQ(Ads().videoFrom, "shop");
    // Checked before any frame runs: the request goes to the native side within the call itself,
    // not through a later step.
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"showRewardedVideoAd 267"});
    EXPECT_TRUE(Ads().IsRewardVideoOpen());
    Frames(60);
    EXPECT_EQ(TrackedEvents(), c.events);
    EXPECT_EQ(heard, c.heard);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(Toast::current() != nullptr, c.toast);
    if (c.toast) {
      EXPECT_EQ(Toast::current()->messageText->text, "No network connection. Please try again later.");
    }
    // In the silent case no answer comes, so the request stays open however many frames pass.
    EXPECT_EQ(Ads().IsRewardVideoOpen(), c.openAfter);
  }
}

TEST_F(PuzzleAdControllerTest, ListenersRunOnTheMainThreadOneFrameAfterTheAnswer) {
  Start({.video = VideoMode::reward, .delay = 0.2, .threaded = true});
  Listen();
  Ads().ShowRewardVideoAd("mission");
  // Find the frame in which the native answer arrived: its attribution event is sent then.
  int answeredIn = -1;
  // Ends after the three expected signals or after 60 frames, so a lost answer fails the checks
  // below instead of looping for ever.
  for (int i = 0; i < 60 && heard.size() < 3; ++i) {
    sdk().WaitIdle();
    Frames(1);
    // Tracked events stay in the list, so the test on answeredIn keeps the first frame that had
    // one. If the answer is seen in frame 12, the first listener must have run in frame 13.
    if (answeredIn < 0 && !TrackedEvents().empty()) answeredIn = frame;
  }
  // These two must stop the test on failure: frames.front() below needs at least one recorded
  // signal.
  ASSERT_GE(answeredIn, 0);
  ASSERT_EQ(heard, (std::vector<std::string>{"showed:mission", "complete:mission", "close:mission"}));
  EXPECT_EQ(frames.front(), answeredIn + 1);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(PuzzleAdControllerTest, AFailureShowsTheToastWithoutListeners) {
  // Listen is left out on purpose here, so the toast has to come from the controller itself. The
  // empty dispatcher queue at the end shows that the hand-over has run.
  Start({.video = VideoMode::fail, .delay = 0});
  Ads().ShowRewardVideoAd(VideoFrom::game_tip);
  Frames(3);
  ASSERT_NE(Toast::current(), nullptr);
  EXPECT_EQ(Toast::current()->messageText->text, "No network connection. Please try again later.");
  EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

TEST_F(PuzzleAdControllerTest, ASecondRequestChangesTheSourceOfEveryLaterCallback) {
  Start({.video = VideoMode::reward, .delay = 1});
  Listen();
  Ads().ShowRewardVideoAd(VideoFrom::gamepage);
  // Ten frames are fewer than the one-second delay takes, so the second request is made while the
  // first is still unanswered.
  Frames(10);
  Ads().ShowRewardVideoAd(VideoFrom::slotmachine_pop);
  Frames(120);
  // The first request's answers reach the second's delegates; each kind counts once.
  EXPECT_EQ(heard, (std::vector<std::string>{"showed:slotmachine_pop", "complete:slotmachine_pop",
                                             "close:slotmachine_pop"}));
  // Both requests reach the native side, although the listeners hear only one set of signals.
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"showRewardedVideoAd 267", "showRewardedVideoAd 267"}));
}

TEST_F(PuzzleAdControllerTest, RepeatedLateAndStrayAnswersChangeNothing) {
  Start({.video = VideoMode::silent});
  Listen();
  engine::LogCapture log;

  // Before any request the bridge's slots are empty: nothing happens.
  EXPECT_TRUE(Osk::Native::DeliverNativeMessage("Controller", "RewardVideoReward", "267"));
  // Listeners run a frame after delivery, so an empty list checked at once would prove nothing.
  Frames(2);
  EXPECT_TRUE(heard.empty());

  Ads().ShowRewardVideoAd("levelup_double");
  // Of these nine answers three count: the first show, the first reward for 267 and the first
  // hide. The 999 names another placement, the second show and second reward are repeats, and the
  // last three come after the close. All are delivered before a frame runs, so the listeners'
  // order below is the order of delivery.
  Native("RewardVideoReward", "999");  // another placement
  Native("RewardVideoShow", "267");
  Native("RewardVideoShow", "267");
  Native("RewardVideoReward", "267");
  Native("RewardVideoReward", "267");
  Native("RewardVideoHide", "267");
  Native("RewardVideoReward", "267");  // after the close
  Native("RewardVideoHide", "267");
  Native("RewardVideoFail", "267");
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"showed:levelup_double", "complete:levelup_double",
                                             "close:levelup_double"}));
  EXPECT_EQ(TrackedEvents(), (std::vector<std::string>{R"(ad_viedo_showed {"From":"levelup_double"})",
                                                       R"(ad_viedo_rewarded {"From":"levelup_double"})"}));
  // The late failure must not bring up the toast either.
  EXPECT_EQ(Toast::current(), nullptr);
  EXPECT_TRUE(log.Contains("names another placement"));
  EXPECT_TRUE(log.Contains("came twice"));
  EXPECT_TRUE(log.Contains("already ended"));
}

TEST_F(PuzzleAdControllerTest, AnswersForADestroyedRequesterReachNobody) {
  Start({.video = VideoMode::silent});
  Listen();
  engine::Object* view = engine::Object::Create("view");
  auto* requester = view->AddComponent<Requester>();
  Ads().ShowRewardVideoAd(VideoFrom::shop, *requester);
  Native("RewardVideoShow", "267");
  // The show was delivered while the view existed, but its listeners were still waiting for the
  // next frame. The requester therefore has to be checked when they run, not only when the answer
  // arrives.
  engine::Object::DestroyNow(view);  // gone before the hand-over ran
  Native("RewardVideoReward", "267");
  Native("RewardVideoHide", "267");
  Frames(3);
  EXPECT_TRUE(heard.empty());
  // The hide still ends the request in the controller, even though no listener is told.
  EXPECT_FALSE(Ads().IsRewardVideoOpen());

  // A request without a requester is unaffected.
  Ads().ShowRewardVideoAd(VideoFrom::shop);
  Native("RewardVideoReward", "267");
  Native("RewardVideoHide", "267");
  Frames(2);
  // The list was empty before this request, so an exact match also shows that nothing from the
  // destroyed requester's video turned up late.
  EXPECT_EQ(heard, (std::vector<std::string>{"complete:shop", "close:shop"}));
}

// The back request uses placement 263 and the pass-level request 261. A silent interstitial leaves
// neither an event nor a signal.
TEST_F(PuzzleAdControllerTest, InterstitialsUseTheirPlacementsAndReportOutcomes) {
  struct Case {
    const char* name;
    InterstitialMode mode;
    bool back;
    std::string call;
    std::vector<std::string> events;
    int closes, errors;
  };
  const std::vector<Case> cases = {
      {"back shown", InterstitialMode::show, true, "showInterstitialAd 263",
       {R"(interstital_ad_succeed {"From":"homepage"})"}, 1, 0},
      {"pass failed", InterstitialMode::fail, false, "showInterstitialAd 261",
       {R"(interstital_ad_failed {"From":"levelpage"})"}, 0, 1},
      {"silent", InterstitialMode::silent, false, "showInterstitialAd 261", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start({.interstitial = c.mode, .delay = 0.2});
    // Made anew for each case, so a line logged by an earlier case cannot satisfy this one's
    // check.
    engine::LogCapture log;
    int closes = 0, errors = 0;
    Ads().onInterstitialClose.Add([&] { ++closes; });
    Ads().onInterstitialError.Add([&] { ++errors; });
    if (c.back) {
      Ads().ShowBackInterstitialAd(AdFrom::homepage);
      EXPECT_TRUE(log.Contains("ShowInterstitial >>> unitid=263, from=homepage"));
    } else {
      Ads().ShowPassLevelInterstitialAd(AdFrom::levelpage);
      EXPECT_TRUE(log.Contains("ShowInterstitial >>> unitid=261, from=levelpage"));
    }
    Frames(30);
    EXPECT_EQ(AdCalls(), std::vector<std::string>{c.call});
    EXPECT_EQ(TrackedEvents(), c.events);
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(Toast::current(), nullptr);  // a failed interstitial shows the player nothing
  }
}

TEST_F(PuzzleAdControllerTest, TheQuietRequestsAskTheBridgeForNothingButTheirHides) {
  Start();
  engine::LogCapture log;
  Ads().ShowResetInterstitialAd(AdFrom::levelpage);
  Ads().ShowNative();
  Ads().ShowBanner();
  EXPECT_TRUE(log.Contains("调用 banner广告！"));
  // Has to come before the calls below, because the recorded calls add up and the hides do reach
  // the bridge.
  EXPECT_TRUE(AdCalls().empty());
  Ads().CheckPreloadInterstitialAd("261");
  Ads().HideBanner();
  Ads().HideNative();
  Frames(30);
  // AdCalls writes text and number arguments alike, so "261" here does not show which of the two
  // was passed.
  EXPECT_EQ(AdCalls(), (std::vector<std::string>{"checkPreloadAd 261", "hideBannerAd", "hidePauseAd"}));
  EXPECT_TRUE(TrackedEvents().empty());
}

// The value names are what the events carry as "From", so renaming a value changes the tracked
// text. The numbers are pinned as well: a value inserted before exitapp or game_tip would shift
// them.
TEST(AdSources, ValueNamesAreTheTextsSent) {
  EXPECT_EQ(EnumText(AdFrom::sectionpage), "sectionpage");
  EXPECT_EQ(static_cast<int>(AdFrom::exitapp), 5);
  EXPECT_EQ(EnumText(VideoFrom::promotion_shopclose), "promotion_shopclose");
  EXPECT_EQ(static_cast<int>(VideoFrom::game_tip), 10);
  EXPECT_EQ(EnumText(VideoFrom::trial_section), "trial_section");
}

}  // namespace
