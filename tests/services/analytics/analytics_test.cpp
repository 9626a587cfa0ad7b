// Analytics sending: value conversion, absent maps and values, order, names, and failures,
// observed at the native side (the stand-in with its adverts silenced).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/analytics_manager.h"
#include "app/base/attribution_tracker.h"
#include "app/base/client_version.h"
#include "app/core/game_type.h"
#include "engine/base/log.h"
#include "tests/services/sdk/sdk_fixture.h"

namespace {

using Osk::Native::NativeCall;

// Exercises the analytics senders through the native bridge and reads back what reached it.
// Starting the bridge with silent adverts keeps advert calls out of the recorded list, so a test
// can compare that list as a whole. Tests call AnalyticsManager or AttributionTracker, then Sent()
// turns the recorded calls into pairs that are compared with a Sends list in sending order.
class AnalyticsTest : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    StartBridge({.video = Osk::Native::VideoMode::silent,
                 .interstitial = Osk::Native::InterstitialMode::silent});
  }

  // The tracked events as (name, JSON text) pairs.
  std::vector<std::pair<std::string, std::string>> Sent() {
    std::vector<std::pair<std::string, std::string>> sent;
    // A call to another native method fails here instead of being skipped, so stray calls show up.
    // Both arguments must hold strings, because std::get throws on another alternative.
    for (const NativeCall& call : sdk().Calls()) {
      EXPECT_EQ(call.method, "trackEvent");
      EXPECT_EQ(call.args.size(), 2u);
      sent.emplace_back(std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1)));
    }
    return sent;
  }
  using Sends = std::vector<std::pair<std::string, std::string>>;
};

// An enum that has no text names, unlike GameType: its value a goes out as the number 4, while
// GameType::SUDOKU goes out by name.
enum class Unnamed { a = 4 };

TEST_F(AnalyticsTest, ValuesGoOutAsText) {
  struct Case {
    AnalyticsValue value;
    std::string text;
  };
  // Numbers and booleans also arrive as JSON strings: 42 gives {"v":"42"}. The text column holds
  // the form after JSON escaping, hence the backslashes in the quotes case. 0.1f must not be
  // widened to double first, which would show extra digits, and a uint8_t counts as a number
  // although char counts as a character.
  const std::vector<Case> cases = {
      {"gamepage", "gamepage"},
      {std::string("with \"quotes\""), R"(with \"quotes\")"},
      {42, "42"},
      {-7L, "-7"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
      {1.5f, "1.5"},
      {0.1f, "0.1"},
      {0.1, "0.1"},
      {3.0, "3"},
      {true, "true"},
      {'x', "x"},
      {static_cast<std::uint8_t>(200), "200"},
      {GameType::SUDOKU, "SUDOKU"},
      {Unnamed::a, "4"},
      {std::optional<int>(5), "5"},
  };
  for (const Case& c : cases) {
    // Without this the list would still hold the events of the earlier cases.
    sdk().ClearCalls();
    AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_hint, AnalyticsParams{{"v", c.value}});
    EXPECT_EQ(Sent(), (Sends{{"gameplay_hint", R"({"v":")" + c.text + R"("})"}})) << c.text;
  }
}

TEST_F(AnalyticsTest, AnAbsentMapSendsNothingAndLogsNothing) {
  engine::LogCapture log;
  // An absent map means no event at all, whereas an empty map is sent as "{}".
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_hint, std::nullopt);
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_hint, 2.5f, std::nullopt);
  EXPECT_TRUE(sdk().Calls().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsTest, AValueSumIsAcceptedAndNotSent) {
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_AddXp, 25.0f,
                              AnalyticsParams{{"from", "levelcomplete"}, {"xp", 25}});
  // The sum 25.0f leaves no trace in the JSON; the "xp" entry comes from the map.
  EXPECT_EQ(Sent(), (Sends{{"gameplay_AddXp", R"({"from":"levelcomplete","xp":"25"})"}}));
}

TEST_F(AnalyticsTest, OneKeyFormTurnsAnAbsentValueIntoTheEmptyText) {
  AnalyticsManager::SendEvent(AnalyticsEvent::share, "from", std::nullopt);
  // A null C string has to be treated like nullopt. In both cases the event is still sent.
  AnalyticsManager::SendEvent(AnalyticsEvent::share, "from", static_cast<const char*>(nullptr));
  AnalyticsManager::SendEvent(AnalyticsEvent::honor_click, "from", "gamepage");
  EXPECT_EQ(Sent(), (Sends{{"share", R"({"from":""})"},
                           {"share", R"({"from":""})"},
                           {"honor_click", R"({"from":"gamepage"})"}}));
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndNamesKeepTheirCharacters) {
  AnalyticsParams params;
  // The keys are inserted out of alphabetical order on purpose of the check: a sorting map would
  // give alpha, mid, zeta.
  params["zeta"] = 1;
  params["alpha"] = "x";
  params["mid"] = GameType::FLOW;
  AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_通关时长, params);
  AnalyticsManager::SendEvent(AnalyticsEvent::gamelplay_GuideComplete, AnalyticsParams{});
  AnalyticsManager::SendEvent(AnalyticsEvent::POPUP_rateus, "名前", "値");
  EXPECT_EQ(Sent(), (Sends{{"gameplay_通关时长",
                            R"({"zeta":"1","alpha":"x","mid":"FLOW"})"},
                           {"gamelplay_GuideComplete", "{}"},
                           {"POPUP_rateus", R"({"名前":"値"})"}}));
}

TEST_F(AnalyticsTest, AValueWithoutATextFormDropsTheEventWithAnError) {
  // The first entry pairs a good value with an empty one, so it shows that one bad value drops the
  // whole event and not just its key.
  const std::vector<AnalyticsParams> bad = {
      {{"from", "home"}, {"level", AnalyticsValue()}},
      {{"time", std::nan("")}},
      {{"time", std::numeric_limits<float>::infinity()}},
  };
  for (const AnalyticsParams& params : bad) {
    // A new capture for each case makes the expected count 1 and not a running total.
    engine::LogCapture log;
    AnalyticsManager::SendEvent(AnalyticsEvent::gameplay_LevelComplete, params);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
  EXPECT_TRUE(sdk().Calls().empty());
}

TEST_F(AnalyticsTest, TrackerSendsAnEmptyObjectAndLogsItsFailures) {
  AttributionTracker::Track("game_free_coins");
  AttributionTracker::StartLevel("FLOW-Easy-1");
  AttributionTracker::TrackRichEvent("game_time", {{"time", "12"}});
  EXPECT_EQ(Sent(), (Sends{{"game_free_coins", "{}"}, {"FLOW-Easy-1", "{}"},
                           {"game_time", R"({"time":"12"})"}}));

  sdk().ClearCalls();
  engine::LogCapture log;
  // The explicit length 4 covers "bad" and a lone 0xC3, a UTF-8 lead byte without its continuation
  // byte, so the text is not valid UTF-8. The 0xFF below cannot occur in UTF-8 at all.
  AttributionTracker::TrackRichEvent("shop", {{"from", std::string("bad\xc3", 4)}});
  EXPECT_TRUE(log.Contains("TrackRichEvent >>> ", engine::LogLevel::Error));
  AnalyticsManager::SendEvent(AnalyticsEvent::shop, "from", std::string("\xff"));
  // The capture spans both sends: one error from the tracker and one from the manager.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(sdk().Calls().empty());
}

// Uses no fixture, so no bridge has been started; both tracker calls must turn that failure into a
// log line instead of letting an exception out.
TEST(AnalyticsWithoutBridgeTest, FailuresAreLoggedNotThrown) {
  engine::Runtime runtime;
  ScopedTestClient testClient;
  engine::LogCapture log;
  AttributionTracker::TrackRichEvent("slot", {});
  AttributionTracker::Track("slot");
  EXPECT_TRUE(log.Contains("TrackRichEvent >>> the SDK bridge is not initialised"));
  EXPECT_TRUE(log.Contains("Track >>> the SDK bridge is not initialised"));
}

}  // namespace
