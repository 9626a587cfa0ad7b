// The bridge's facade, its native calls and its callback receiver.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "services/sdk/controller.h"
#include "services/sdk/native_messages.h"
#include "tests/services/sdk/sdk_fixture.h"

namespace {

using Bridge = ::Osk::Client::Osk;
using Osk::Native::Controller;
using Osk::Native::NativeArg;
using Osk::Native::NativeCall;

class BridgeTest : public SdkFixture {};

TEST_F(BridgeTest, InitCreatesTheFacadeOnceWithItsReceiver) {
  engine::LogCapture log;
  // The accessors can be used before Init: the tracker is simply null until the facade exists.
  EXPECT_FALSE(Bridge::isInitialized());
  EXPECT_EQ(Bridge::EventTracker(), nullptr);
  StartBridge();
  ASSERT_TRUE(Bridge::isInitialized());
  EXPECT_EQ(Bridge::Version(), "2.1.5");

  engine::Object* facade = engine::Object::Find("Osk");
  ASSERT_NE(facade, nullptr);
  EXPECT_TRUE(facade->IsPersistent());
  engine::Object* receiver = facade->FindChild("Controller");
  ASSERT_NE(receiver, nullptr);
  // Instance() has to be the component on this very child, because native messages are addressed
  // to an object by the name Controller.
  EXPECT_EQ(receiver->GetComponent<Controller>(), Controller::Instance());
  EXPECT_EQ(Bridge::EventTracker(), facade->GetComponent<Osk::Client::EventTracker>());
  EXPECT_NE(Bridge::InterstitialAd(), nullptr);
  EXPECT_NE(Bridge::Feedback(), nullptr);
  EXPECT_TRUE(log.Contains("Osk SDK begin init"));

  // A second Init must leave the facade as it is. The frame step gives work put off to the next
  // frame a chance to show before the pointer is compared.
  auto* tracker = Bridge::EventTracker();
  Bridge::Init();
  runtime().Step();
  EXPECT_EQ(Bridge::EventTracker(), tracker);
  int facades = 0;
  // Counting by name reveals a second facade, which Find would hide because it hands back a single
  // object.
  engine::Object::VisitAll(true, [&](const engine::Object& o) {
    facades += o.name() == "Osk";
    return true;
  });
  EXPECT_EQ(facades, 1);
}

TEST_F(BridgeTest, InitThatFindsAnObjectNamedOskOnlyMarksTheBridge) {
  engine::Object::Create("Osk");
  // Init goes by the object's name alone. The one made above has no components, so the bridge
  // counts as initialised while tracker and receiver stay null.
  Bridge::Init();
  EXPECT_TRUE(Bridge::isInitialized());
  EXPECT_EQ(Bridge::EventTracker(), nullptr);
  EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST_F(BridgeTest, WithoutANativeSideCallsAreSkippedAndDelegatesNeverFire) {
  // Init is called without binding a backend first. The step still starts the receiver, which
  // leaves the missing native side as the one reason for the calls below to be skipped.
  Bridge::Init();
  runtime().Step();
  int shown = 0;
  Bridge::InterstitialAd()->Show("261", [&](const std::string&) { ++shown; }, nullptr, nullptr);
  Bridge::EventTracker()->Track("slot");
  // Parsed settings default to a delay of one second, so five seconds would leave ample room for
  // an answer if one were coming.
  runtime().StepSeconds(5);
  EXPECT_EQ(shown, 0);
  // The receiver exists here, yet its AndroidAdUtils stays empty because no backend was bound when
  // it started.
  EXPECT_FALSE(Controller::Instance()->AndroidAdUtils);
}

TEST_F(BridgeTest, CallsBeforeTheReceiverHasStartedAreSkipped) {
  // The backend is bound and would answer without delay, so the only thing lacking is the frame in
  // which the receiver starts.
  auto sdk = Osk::Native::BindLocalStandIn({.interstitial = Osk::Native::InterstitialMode::show,
                                            .delay = 0});
  Bridge::Init();
  int shown = 0;
  Bridge::InterstitialAd()->Show("261", [&](const std::string&) { ++shown; }, nullptr, nullptr);
  Bridge::EventTracker()->Track("slot", {});
  EXPECT_TRUE(sdk->Calls().empty());
  // Three frames would be enough for a postponed request to go out and be answered at zero delay.
  // That shown stays 0 means early calls are dropped, not queued.
  runtime().StepFrames(3);
  EXPECT_EQ(shown, 0);

  // Once the receiver has started, the same requests reach the native side.
  Bridge::EventTracker()->Track("slot", {});
  // Exactly one call: the Track made before the start had the same arguments and was not replayed.
  EXPECT_EQ(sdk->Calls().size(), 1u);
}

// Renders a call as one string, so that method, argument order and argument types are compared
// together. Strings are quoted but not escaped, so JSON keeps its inner quotes: an empty parameter
// list reads trackEvent("slot", "{}").
std::string Describe(const NativeCall& call) {
  std::string text = call.method + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    if (i) text += ", ";
    if (const auto* s = std::get_if<std::string>(&call.args[i])) {
      text += '"' + *s + '"';
    } else {
      // std::get throws when the argument is neither a string nor a 32-bit integer, so an argument
      // of a new type fails the test instead of being printed wrongly.
      text += std::to_string(std::get<std::int32_t>(call.args[i]));
    }
  }
  return text + ")";
}

TEST_F(BridgeTest, EachOperationCallsItsNativeMethodWithItsArguments) {
  StartBridge({.video = Osk::Native::VideoMode::silent,
               .interstitial = Osk::Native::InterstitialMode::silent});
  struct Case {
    std::function<void()> request;
    std::string expected;
  };
  // Each entry makes one facade call and gives the one native call it must cause. Track without
  // parameters sends an empty text, while an empty parameter list sends {}. Parameters keep the
  // order given, b before a, and a quote inside a value is escaped.
  const std::vector<Case> cases = {
      {[] { Bridge::InterstitialAd()->Show("261", nullptr, nullptr, nullptr); },
       R"(showInterstitialAd("261"))"},
      {[] { Bridge::InterstitialAd()->CheckPreloadAd("261"); }, R"(checkPreloadAd("261"))"},
      {[] { Bridge::RewardVideoAd()->Show("267", nullptr, nullptr, nullptr, nullptr); },
       R"(showRewardedVideoAd("267"))"},
      {[] { Bridge::RewardVideoAd()->registerDidReceive("267", nullptr); },
       R"(setAdPreloadCallback("267"))"},
      {[] { Bridge::ExitAd()->Show("9", nullptr); }, R"(showExitAd("9"))"},
      {[] {
         // Enumerators cross to the native side as plain integers, Bottom as 1 and
         // OskBannerSize728x90 as 7, so renumbering either enum would change what is sent.
         Bridge::Banner()->Show("5", Osk::Client::BannerPosition::Bottom,
                             Osk::Client::BannerSize::OskBannerSize728x90);
       },
       R"(showBannerAd("5", 1, 7))"},
      {[] { Bridge::Banner()->Hide(); }, "hideBannerAd()"},
      {[] { Bridge::NativeAd()->Show("3"); }, R"(showPauseAd("3"))"},
      {[] { Bridge::NativeAd()->Hide(); }, "hidePauseAd()"},
      {[] { Bridge::EventTracker()->Track("slot"); }, R"(trackEvent("slot", ""))"},
      {[] { Bridge::EventTracker()->Track("slot", {}); }, R"(trackEvent("slot", "{}"))"},
      {[] { Bridge::EventTracker()->Track("e", {{"b", "2"}, {"a", "x\"y"}}); },
       R"(trackEvent("e", "{"b":"2","a":"x\"y"}"))"},
      {[] { Bridge::Feedback()->Show(); }, "showScoreGuide()"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the expected count of one belongs to this request alone.
    sdk().ClearCalls();
    c.request();
    const auto calls = sdk().Calls();
    ASSERT_EQ(calls.size(), 1u) << c.expected;
    EXPECT_EQ(Describe(calls[0]), c.expected);
    EXPECT_EQ(calls[0].className, Controller::AD_CONTROLLER_PATH);
  }
  // Operations that only store a delegate or compute locally call nothing native.
  sdk().ClearCalls();
  Bridge::EventTracker()->SetAppStatusCallback([](const std::string&) {});
  Bridge::TimingReward()->Register({"1", "2"}, [](const std::string&) {});
  Bridge::AppGuide()->Show({10, 20});
  Bridge::AppGuide()->Hide();
  EXPECT_EQ(Bridge::AppGuide()->GetSize().x, 0);
  EXPECT_TRUE(sdk().Calls().empty());
}

TEST_F(BridgeTest, ACallbackReachesTheLatestRequestOfItsKind) {
  StartBridge({.interstitial = Osk::Native::InterstitialMode::silent});
  std::vector<std::string> hides;
  // Both requests write the same hide slot although their ids differ, so the second Show discards
  // the first delegate.
  Bridge::InterstitialAd()->Show("261", nullptr, nullptr,
                              [&](const std::string& id) { hides.push_back("first " + id); });
  Bridge::InterstitialAd()->Show("263", nullptr, nullptr,
                              [&](const std::string& id) { hides.push_back("second " + id); });
  // The id in the message is handed to the delegate but does not select it: a late 261 would reach
  // the second delegate too.
  EXPECT_TRUE(Osk::Native::DeliverNativeMessage("Controller", "InterstitialHide", "263"));
  EXPECT_EQ(hides, std::vector<std::string>{"second 263"});
}

// Watched from outside the delegate, so that the check reads nothing of a closure that may
// already be gone.
std::weak_ptr<int> gWatchedCapture;
// A global, so that the delegate can store its finding without going through a reference captured
// in the closure under test.
bool gCaptureReleasedDuringCall = false;

TEST_F(BridgeTest, ADelegateThatMakesANewRequestOfItsKindKeepsItsStateUntilItReturns) {
  StartBridge({.interstitial = Osk::Native::InterstitialMode::silent});
  // Stands in for the closure's lifetime: once the local owner is reset, only the delegate's
  // capture keeps this value alive, so the weak pointer expires when the closure is destroyed.
  auto capture = std::make_shared<int>(1);
  gWatchedCapture = capture;
  gCaptureReleasedDuringCall = false;
  Bridge::InterstitialAd()->Show("261", nullptr, nullptr, [capture](const std::string&) {
    // Showing the next advert from the hide callback overwrites the slot this delegate sits in.
    Bridge::InterstitialAd()->Show("263", nullptr, nullptr, nullptr);
    // The slot has already been overwritten here. The value would be expired if the receiver ran
    // the delegate straight from the slot instead of holding on to it for the length of the call.
    gCaptureReleasedDuringCall = gWatchedCapture.expired();
  });
  // Without this reset the local owner would keep the value alive: the first expiry check could
  // not fail and the second could not pass.
  capture.reset();
  EXPECT_TRUE(Osk::Native::DeliverNativeMessage("Controller", "InterstitialHide", "261"));
  EXPECT_FALSE(gCaptureReleasedDuringCall);
  // Once the call is over, the replaced delegate is released and the slot holds the new one.
  EXPECT_TRUE(gWatchedCapture.expired());
  // The inner Show passed nullptr for hide, so the new content of the slot is an empty delegate.
  EXPECT_FALSE(Controller::Instance()->interstitialDidHideDelegate);
}

TEST_F(BridgeTest, EveryReceiverMethodInvokesItsOwnSlot) {
  StartBridge();
  Controller& c = *Controller::Instance();
  std::vector<std::string> got;
  // Makes a delegate that records its own label, so a method wired to the wrong slot shows the
  // wrong prefix. The label is copied because the parameter ends with this call; got outlives the
  // deliveries below and is taken by reference.
  auto slot = [&](std::string name) {
    return [&got, name](const std::string& arg) { got.push_back(name + ":" + arg); };
  };
  // The slots are filled directly, so all eleven hold a delegate at once and a message that
  // reached two of them would leave two entries.
  c.interstitialDidShowDelegate = slot("iShow");
  c.interstitialDidFailDelegate = slot("iFail");
  c.interstitialDidHideDelegate = slot("iHide");
  c.rewardVideoDidShowDelegate = slot("vShow");
  c.rewardVideoDidFailDelegate = slot("vFail");
  c.rewardVideoDidHideDelegate = slot("vHide");
  c.rewardVideoDidRewardDelegate = slot("vReward");
  c.rewardVideoDidReceiveDelegate = slot("vReceive");
  c.exitAdDidExitDelegate = slot("exit");
  c.didTimingReward = slot("timing");
  c.didAppStatus = slot("app");
  // Message name on the left, slot label on the right. Two pairs are easy to miss:
  // RewardVideoPreloadSuccess ends in rewardVideoDidReceiveDelegate, and App in didAppStatus.
  const std::vector<std::pair<std::string, std::string>> table = {
      {"InterstitialShow", "iShow"},   {"InterstitialFail", "iFail"},
      {"InterstitialHide", "iHide"},   {"RewardVideoShow", "vShow"},
      {"RewardVideoFail", "vFail"},    {"RewardVideoHide", "vHide"},
      {"RewardVideoReward", "vReward"}, {"RewardVideoPreloadSuccess", "vReceive"},
      {"ExitAdExit", "exit"},          {"TimingReward", "timing"},
      {"App", "app"},
  };
  for (const auto& [method, name] : table) {
    got.clear();
    EXPECT_TRUE(Osk::Native::DeliverNativeMessage("Controller", method, "7"));
    EXPECT_EQ(got, std::vector<std::string>{name + ":7"}) << method;
  }
  // An empty slot drops the callback.
  c.didAppStatus = nullptr;
  got.clear();
  // Delivery still returns true, so its result does not tell whether a delegate ran.
  EXPECT_TRUE(Osk::Native::DeliverNativeMessage("Controller", "App", "0"));
  EXPECT_TRUE(got.empty());
}

TEST_F(BridgeTest, BadMessagesAreLoggedAndDroppedAndNoCallbackRunsTwice) {
  StartBridge({.video = Osk::Native::VideoMode::silent});
  int shown = 0;
  Bridge::RewardVideoAd()->Show("267", nullptr, [&](const std::string&) { ++shown; }, nullptr, nullptr);
  struct Case {
    std::string object, method, argument;
  };
  // Each entry spoils one part of the valid message Controller, RewardVideoShow, 267, so a check
  // that is dropped fails in its own case.
  const std::vector<Case> bad = {
      {"Controller", "RewardVideoShown", "267"},  // unknown method
      {"Controller", "rewardvideoshow", "267"},   // names are case-sensitive
      {"Controler", "RewardVideoShow", "267"},    // no such object
      {"", "RewardVideoShow", "267"},
      {"Controller", "", "267"},
      {"Controller", "RewardVideoShow", std::string("26\xff", 3)},  // not UTF-8
      {"Controller", "RewardVideoShow", std::string("\xe2\x82", 2)},  // cut short
  };
  for (const Case& c : bad) {
    // A new capture for each case, so an error logged for an earlier message cannot satisfy this
    // one.
    engine::LogCapture log;
    Osk::Native::SendNativeMessage(c.object, c.method, c.argument);
    runtime().Step();
    EXPECT_TRUE(log.Contains("native message", engine::LogLevel::Error)) << c.method;
  }
  EXPECT_EQ(shown, 0);

  // A delegate that throws is contained by the delivery, runs once, and the next message is
  // still delivered.
  int failures = 0;
  Bridge::RewardVideoAd()->Show(
      "267", nullptr,
      [&](const std::string&) {
        // Counted before the throw, so that a second run would be visible as 2.
        ++shown;
        throw std::runtime_error("view gone");
      },
      [&](const std::string&) { ++failures; }, nullptr);
  engine::LogCapture log;
  // Both messages are sent before a frame runs, which gives the exception from the first a chance
  // to take the second down with it.
  Osk::Native::SendNativeMessage("Controller", "RewardVideoShow", "267");
  Osk::Native::SendNativeMessage("Controller", "RewardVideoFail", "267");
  // More frames than the delivery needs: a message put back after the exception would run again
  // and raise shown to 2.
  runtime().StepFrames(3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(log.Contains("view gone", engine::LogLevel::Error));
}

TEST_F(BridgeTest, FocusChangesReachTheAppStatusCallback) {
  StartBridge();
  std::vector<std::string> codes;
  Bridge::EventTracker()->SetAppStatusCallback([&](const std::string& code) { codes.push_back(code); });
  // Losing focus is reported as "1" and regaining it as "0". The step after each change lets its
  // code arrive before the next change.
  runtime().SetFocus(false);
  runtime().Step();
  runtime().SetFocus(true);
  runtime().Step();
  EXPECT_EQ(codes, (std::vector<std::string>{"1", "0"}));
}

}  // namespace
