// The local stand-in as the bridge's native side: its answers, their timing on the real clock,
// the threaded hand-over, the analytics lines and its settings.
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/time/date_time.h"
#include "engine/time/wall_clock.h"
#include "services/sdk/controller.h"
#include "tests/services/sdk/sdk_fixture.h"

namespace {

using Bridge = ::Osk::Client::Osk;
using Osk::Native::InterstitialMode;
using Osk::Native::LocalSdkSettings;
using Osk::Native::VideoMode;

class LocalNativeSdkTest : public SdkFixture {
 protected:
  // One delegate call as it happened: at is the real clock in seconds at that moment, thread the
  // one that ran the delegate.
  struct Event {
    std::string what;
    double at;
    std::thread::id thread;
  };

  // The delegate owns its label but reaches the fixture through a pointer, so it must not run
  // after the fixture is gone. Recorder("show") called with 267 appends show:267.
  auto Recorder(std::string what) {
    return [this, what](const std::string& id) {
      events_.push_back({what + ":" + id, RealNow(), std::this_thread::get_id()});
    };
  }

  // The recorders follow the order of the bridge's parameters, reward before show, which is not
  // the order in which the answers arrive.
  void ShowVideo() {
    Bridge::RewardVideoAd()->Show("267", Recorder("reward"), Recorder("show"), Recorder("fail"),
                               Recorder("hide"));
  }
  void ShowInterstitial() {
    Bridge::InterstitialAd()->Show("261", Recorder("show"), Recorder("fail"), Recorder("hide"));
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& e : events_) names.push_back(e.what);
    return names;
  }

  std::vector<Event> events_;
};

struct AdCase {
  const char* name;
  LocalSdkSettings settings;
  bool video;  // else an interstitial
  std::vector<std::string> expected;
};

TEST_F(LocalNativeSdkTest, AdAnswersArriveInOrderAfterTheDelayInEveryMode) {
  const double d = 0.5;
  const std::vector<AdCase> cases = {
      {"video reward", {.video = VideoMode::reward, .delay = d}, true,
       {"show:267", "reward:267", "hide:267"}},
      {"video abandon", {.video = VideoMode::abandon, .delay = d}, true, {"show:267", "hide:267"}},
      {"video fail", {.video = VideoMode::fail, .delay = d}, true, {"fail:267"}},
      {"video silent", {.video = VideoMode::silent, .delay = d}, true, {}},
      {"interstitial show", {.interstitial = InterstitialMode::show, .delay = d}, false,
       {"show:261", "hide:261"}},
      {"interstitial fail", {.interstitial = InterstitialMode::fail, .delay = d}, false,
       {"fail:261"}},
      {"interstitial silent", {.interstitial = InterstitialMode::silent, .delay = d}, false, {}},
  };
  // One bridge serves all the cases and SetSettings switches the mode between them, so each case
  // has to use up its answers before the next one starts.
  StartBridge();
  for (const AdCase& c : cases) {
    SCOPED_TRACE(c.name);
    sdk().SetSettings(c.settings);
    events_.clear();
    const double start = RealNow();
    c.video ? ShowVideo() : ShowInterstitial();
    // Nothing before the delay has passed on the real clock.
    runtime().StepSeconds(d * 0.8);
    EXPECT_TRUE(events_.empty());
    // With d at 0.5 the first stretch ends at 0.4 s, before any answer is due. This one adds 0.8 s
    // and ends at 1.2 s, past the second round of answers at 2 * d = 1.0 s.
    runtime().StepSeconds(d * 1.2 + 0.2);
    EXPECT_EQ(Names(), c.expected);
    for (std::size_t i = 0; i < events_.size(); ++i) {
      // The first answer after one delay, the rest after the advert stayed up another one.
      EXPECT_GE(events_[i].at, start + (i == 0 ? d : 2 * d) - 1e-9) << events_[i].what;
    }
    // This holds for the silent modes too, so a missing answer there is not merely a late one.
    EXPECT_EQ(sdk().PendingAnswers(), 0u);
  }
}

TEST_F(LocalNativeSdkTest, RewardPrecedesHideEvenWithoutADelay) {
  StartBridge({.video = VideoMode::reward, .delay = 0});
  // Three videos are under way together, with three answers each, hence nine events.
  for (int i = 0; i < 3; ++i) ShowVideo();
  runtime().StepFrames(3);
  ASSERT_EQ(events_.size(), 9u);
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (events_[i].what.starts_with("hide")) {
      // Guards the index below: with i at 0, the unsigned i - 1 would wrap round and read outside
      // the vector.
      ASSERT_GT(i, 0u);
      // The entry directly before a hide must be a reward, so answers of other videos may not come
      // between the two.
      EXPECT_TRUE(events_[i - 1].what.starts_with("reward"));
    }
  }
}

TEST_F(LocalNativeSdkTest, PreloadAndExitAdAnswerWithTheirStrategyId) {
  StartBridge({.video = VideoMode::abandon, .delay = 0.2});
  Bridge::RewardVideoAd()->registerDidReceive("267", Recorder("received"));
  Bridge::ExitAd()->Show("8", Recorder("exit"));
  // This request takes no delegate and so adds no event. The other two share one delay and are
  // answered in the order they were made.
  Bridge::InterstitialAd()->CheckPreloadAd("261");
  runtime().StepSeconds(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"received:267", "exit:8"}));

  // Videos that fail to load never report a finished preload.
  events_.clear();
  sdk().SetSettings({.video = VideoMode::fail, .delay = 0.2});
  Bridge::RewardVideoAd()->registerDidReceive("267", Recorder("received"));
  runtime().StepSeconds(1);
  EXPECT_TRUE(events_.empty());
}

TEST_F(LocalNativeSdkTest, ThreadedAnswersRunTheirCallbacksOnTheMainThread) {
  StartBridge({.video = VideoMode::reward, .delay = 0.1, .threaded = true});
  ShowVideo();
  ShowInterstitial();
  for (int frame = 0; frame < 60 && events_.size() < 5; ++frame) {
    runtime().Step();
    sdk().WaitIdle();
  }
  // Both adverts have the same delay, so the two shows come first, in request order, and the later
  // answers follow in that order as well.
  EXPECT_EQ(Names(), (std::vector<std::string>{"show:267", "show:261", "reward:267", "hide:267",
                                               "hide:261"}));
  // events_ is filled without a lock, which relies on delegates running on the thread that steps
  // the frames.
  for (const Event& e : events_) EXPECT_EQ(e.thread, std::this_thread::get_id()) << e.what;
}

TEST_F(LocalNativeSdkTest, EveryCallIsRecordedWithItsTime) {
  StartBridge({.delay = 0});
  // Moves the real clock away from its starting value, so that a time of zero in the record could
  // not pass.
  runtime().StepSeconds(1);
  const double before = RealNow();
  Bridge::NativeAd()->Show("3");
  const auto calls = sdk().Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "showPauseAd");
  // No frame runs between reading the clock and making the call, so both see the same time.
  EXPECT_DOUBLE_EQ(calls[0].time, before);
}

TEST_F(LocalNativeSdkTest, TrackedEventsBecomeJsonLinesInTheDataFolder) {
  // The time stamps come from this clock: the first event gets 06:00:00Z and one sent after the
  // Advance gets 06:00:02Z.
  engine::TestWallClock clock(engine::DateTime(2026, 12, 30, 6, 0, 0, engine::DateTimeKind::Utc));
  StartBridge();
  Bridge::EventTracker()->Track("Aaa_game_start", {{"level", "3"}, {"from", "home"}});
  Bridge::EventTracker()->Track("slot");
  clock.Advance(engine::TimeSpan::FromSeconds(2));
  // Bytes outside ASCII in an event name have to survive both the writing and the parsing.
  Bridge::EventTracker()->Track("gameplay_\xe9\x80\x9a\xe5\x85\xb3", {});
  // A text that was not JSON is kept as the text sent.
  Osk::Native::BoundNativeBackend()->CallStatic(Osk::Native::Controller::AD_CONTROLLER_PATH,
                                                "trackEvent",
                                                std::vector<Osk::Native::NativeArg>{
                                                    // Sent to the backend directly because Track cannot
                                                    // produce such a text: it sends either an empty text
                                                    // or JSON that it built.
                                                    std::string("raw"), std::string("{oops")});

  std::ifstream file(folderPath() / "analytics.jsonl");
  ASSERT_TRUE(file);
  std::vector<nlohmann::ordered_json> lines;
  // parse throws on a malformed line, so each line has to be complete JSON by itself. ordered_json
  // keeps the keys in file order, which the dump below compares.
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].dump(),
            R"({"event":"Aaa_game_start","params":{"level":"3","from":"home"},)"
            R"("time":"2026-12-30T06:00:00Z"})");
  EXPECT_EQ(lines[1]["event"], "slot");
  // params is a string here but an object for the events around it, so a reader of the file must
  // accept both types.
  EXPECT_EQ(lines[1]["params"], "");
  EXPECT_EQ(lines[2]["event"], "gameplay_\xe9\x80\x9a\xe5\x85\xb3");
  EXPECT_EQ(lines[2]["params"].dump(), "{}");
  EXPECT_EQ(lines[2]["time"], "2026-12-30T06:00:02Z");
  EXPECT_EQ(lines[3]["params"], "{oops");
}

struct ParseCase {
  const char* text;
  VideoMode video;
  InterstitialMode interstitial;
  double delay;
  bool threaded;
};

TEST(LocalSdkSettingsTest, ParsesModesAndIgnoresWhatItDoesNotKnow) {
  // The text is a list of key=value pairs split by commas, and spaces around keys and values do
  // not matter. What cannot be used leaves the default standing: video=maybe keeps reward, a delay
  // of -1, abc or nan keeps 1.0, and threaded without a value stays off.
  const std::vector<ParseCase> cases = {
      {"", VideoMode::reward, InterstitialMode::show, 1.0, false},
      {"video=abandon", VideoMode::abandon, InterstitialMode::show, 1.0, false},
      {"video=reward,interstitial=show,delay=1.5", VideoMode::reward, InterstitialMode::show, 1.5,
       false},
      {" video = fail , interstitial=silent ,delay=0,threaded=on", VideoMode::fail,
       InterstitialMode::silent, 0, true},
      {"video=silent,,threaded=off", VideoMode::silent, InterstitialMode::show, 1.0, false},
      {"video=maybe,delay=-1,delay=abc,delay=nan,colour=red,threaded", VideoMode::reward,
       InterstitialMode::show, 1.0, false},
  };
  for (const ParseCase& c : cases) {
    const LocalSdkSettings s = LocalSdkSettings::Parse(c.text);
    EXPECT_EQ(s.video, c.video) << c.text;
    EXPECT_EQ(s.interstitial, c.interstitial) << c.text;
    EXPECT_DOUBLE_EQ(s.delay, c.delay) << c.text;
    EXPECT_EQ(s.threaded, c.threaded) << c.text;
  }
}

TEST(LocalSdkSettingsTest, TheCommandLineGoesOverTheEnvironment) {
  ::setenv("COGMERE_SDK_MODE", "video=fail,delay=2", 1);
  // The two sources merge key by key: delay=0.5 replaces the environment's 2, while video=fail
  // remains because the command line does not mention it.
  const LocalSdkSettings both = LocalSdkSettings::FromEnvironment("delay=0.5,interstitial=fail");
  const LocalSdkSettings environment = LocalSdkSettings::FromEnvironment(std::nullopt);
  ::unsetenv("COGMERE_SDK_MODE");
  EXPECT_EQ(both.video, VideoMode::fail);
  EXPECT_EQ(both.interstitial, InterstitialMode::fail);
  EXPECT_DOUBLE_EQ(both.delay, 0.5);
  EXPECT_DOUBLE_EQ(environment.delay, 2);
  // With the variable removed the default reward is back, so the earlier reads left nothing
  // behind.
  EXPECT_EQ(LocalSdkSettings::FromEnvironment(std::nullopt).video, VideoMode::reward);
}

}  // namespace
