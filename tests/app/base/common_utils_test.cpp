/*
 * Pins the edge behaviour of the shared helpers: text parsing, map access, cyclic indexes, and
 * time and colour conversion. Most parsing tests run a table of cases and check both the returned
 * value and the error log, because a fallback such as 0 can also be a valid result. The time tests
 * that depend on a zone set it themselves, so they do not vary with the machine.
 */
#include "app/base/common_utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/time/local_zone.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// The test-client flag makes DebugLog print, so that error lines reach the capture. Without it the
// checks for logged errors could fail on a client with logging off.
class CommonUtilsTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  void SetUp() override { testClient_.emplace(); }
  engine::LogCapture capture;
};

TEST_F(CommonUtilsTest, SplitListDropsEmptyPiecesAndKeepsBlanks) {
  using V = std::vector<std::string>;
  // The three escaped bytes separate pieces just as the ASCII comma does. The last escape ends at
  // S because S is no hex digit; a letter from A to F right after it would be read as part of the
  // escape.
  EXPECT_EQ(CommonUtils::SplitList("FLOW\xEF\xBC\x8CSUDOKU,"), (V{"FLOW", "SUDOKU"}));
  EXPECT_EQ(CommonUtils::SplitList("a, b,,c"), (V{"a", " b", "c"}));
  EXPECT_EQ(CommonUtils::SplitList(""), V{});
  EXPECT_EQ(CommonUtils::SplitList(",,\xEF\xBC\x8C"), V{});
  EXPECT_TRUE(CommonUtils::SameLength(V{"a"}, std::vector<int>{1}));
  // Two empty lists do not count as matching, so this one check also rejects missing data.
  EXPECT_FALSE(CommonUtils::SameLength(V{}, V{}));
  EXPECT_FALSE(CommonUtils::SameLength(V{"a", "b"}, V{"a"}));
}

TEST_F(CommonUtilsTest, ToIntReadsDecimalIntegersAndLogsTheRest) {
  struct Case {
    const char* text;
    int value;
    bool logged;
  };
  // Surrounding blanks and a single sign are accepted. One above the int maximum gives 0 and a log
  // line instead of wrapping to a negative number.
  const Case cases[] = {
      {"42", 42, false},         {"  -17 ", -17, false},       {"+8", 8, false},
      {"2147483647", std::numeric_limits<int>::max(), false},  {"12a", 0, true},
      {"", 0, true},             {"2147483648", 0, true},      {"1.5", 0, true},
      {"+-5", 0, true},          {"--5", 0, true},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that a line logged by an earlier case cannot satisfy this one.
    capture.Clear();
    EXPECT_EQ(CommonUtils::ToInt(c.text), c.value) << c.text;
    EXPECT_EQ(capture.Contains(std::string("toInt32 error:") + c.text, engine::LogLevel::Error),
              c.logged)
        << c.text;
  }
}

TEST_F(CommonUtilsTest, ParseRewardTakesTheFirstLetterRunAndTheFirstDigitRun) {
  struct Case {
    const char* text;
    bool parsed;
    const char* kind;
    int amount;
    const char* log;
  };
  // Letters and digits are searched for separately, so 12coin5x gives coin and 12, and the later 5
  // is ignored. A missing number gives -1. A number too large for int also ends as -1, not as
  // ToInt's 0, and the reward still counts as parsed.
  const Case cases[] = {
      {"coin20", true, "coin", 20, nullptr},
      {"xp", true, "xp", -1, nullptr},
      {"halfOff", true, "halfOff", -1, nullptr},
      {"oneMore30", true, "oneMore", 30, nullptr},
      {"Coin20", true, "Coin", 20, nullptr},
      {"12coin5x", true, "coin", 12, nullptr},
      {" coin 7 ", true, "coin", 7, nullptr},
      {"coin2147483647", true, "coin", std::numeric_limits<int>::max(), nullptr},
      {"coin2147483648", true, "coin", -1, "toInt32 error:2147483648"},
      {"20", false, "unKnown", -1, "UnKnown rewards:20"},
      {"", false, "unKnown", -1, "UnKnown rewards:"},
  };
  for (const Case& c : cases) {
    capture.Clear();
    // Starts both outputs with values that no case expects, which proves they are written on
    // failure too.
    std::string kind = "left over";
    int amount = 99;
    EXPECT_EQ(CommonUtils::ParseReward(c.text, kind, amount), c.parsed) << c.text;
    EXPECT_EQ(kind, c.kind) << c.text;
    EXPECT_EQ(amount, c.amount) << c.text;
    if (c.log) {
      EXPECT_TRUE(capture.Contains(c.log, engine::LogLevel::Error)) << c.text;
    }
    if (!c.log) {
      EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << c.text;
    }
  }
}

TEST_F(CommonUtilsTest, CoinAndOneMoreRewardsByTheirStart) {
  EXPECT_TRUE(CommonUtils::IsOneMoreReward("ONEMORE5"));
  EXPECT_TRUE(CommonUtils::IsOneMoreReward("oneMore"));
  EXPECT_FALSE(CommonUtils::IsOneMoreReward("one"));
  EXPECT_FALSE(CommonUtils::IsOneMoreReward("xoneMore5"));
  EXPECT_TRUE(CommonUtils::IsCoinReward("coin10"));
  // A one-more reward also counts as a coin reward, and that prefix ignores case. The plain coin
  // prefix does not, so Coin10 below is refused.
  EXPECT_TRUE(CommonUtils::IsCoinReward("OneMore10"));
  EXPECT_FALSE(CommonUtils::IsCoinReward("Coin10"));
  EXPECT_FALSE(CommonUtils::IsCoinReward("xp10"));
  EXPECT_FALSE(CommonUtils::IsCoinReward(""));
}

TEST_F(CommonUtilsTest, ParseGameTypeNeverTurnsABadNameIntoARealGame) {
  EXPECT_EQ(CommonUtils::ParseGameType("SUDOKU"), GameType::SUDOKU);
  EXPECT_EQ(CommonUtils::ParseGameType(" HUELANE"), GameType::HUELANE);  // list pieces keep blanks
  // Digits are taken as the enum's number, so 9 gives SUDOKU. 99 below has no member and must fail
  // instead of becoming an unnamed value.
  EXPECT_EQ(CommonUtils::ParseGameType("9"), GameType::SUDOKU);
  EXPECT_TRUE(capture.Lines().empty());
  for (const char* bad : {"sudoku", "SUDOKUS", "", "99", "FLOW,TANGRAM"}) {
    capture.Clear();
    EXPECT_EQ(CommonUtils::ParseGameType(bad), GameType::UNKNOW) << bad;
    // The message has three blanks after the name, and the check includes them.
    EXPECT_TRUE(capture.Contains(std::string("UnKnown game type:") + bad + "   ",
                                 engine::LogLevel::Error))
        << bad;
  }
}

TEST_F(CommonUtilsTest, MapAccessWithDefaults) {
  std::map<std::string, int> counts{{"a", 1}};
  // Returns a reference into the map: the new entry starts at 0 and the addition is stored, giving
  // 5.
  CommonUtils::GetOrCreate(counts, "b") += 5;
  EXPECT_EQ(counts.at("b"), 5);
  EXPECT_EQ(CommonUtils::GetOrDefault(counts, "zz"), 0);
  // The lookup just above must not have inserted zz, or this would return the stored 0 instead of
  // 9.
  EXPECT_EQ(CommonUtils::GetOrDefault(counts, "zz", 9), 9);
  EXPECT_EQ(CommonUtils::GetOrDefault(counts, "a", 9), 1);
  CommonUtils::AddIfAbsent(counts, "a", 100);
  EXPECT_EQ(counts.at("a"), 1);
  std::map<int, engine::Color> colors;
  EXPECT_EQ(CommonUtils::GetOrDefault(colors, 3), engine::Color::Clear());
}

TEST_F(CommonUtilsTest, CyclicIndexArithmetic) {
  const std::vector<int> five{10, 11, 12, 13, 14};
  EXPECT_EQ(CommonUtils::NextIndex(five, 3), 4);
  EXPECT_EQ(CommonUtils::NextIndex(five, 4), 0);
  EXPECT_EQ(CommonUtils::NextIndexOf(five, 12), 3);
  EXPECT_EQ(CommonUtils::NextIndexOf(five, 14), 0);
  // A value that is not in the list gives 0, the same answer as for the last element, so a caller
  // cannot tell the two apart.
  EXPECT_EQ(CommonUtils::NextIndexOf(five, 99), 0);
  EXPECT_EQ(CommonUtils::CyclicDistance(five, 4, 4), 0);
  // Counts forward steps only: 4 to 0 to 1 is two. The opposite direction, 1 to 4, is three, and
  // the two add up to the list size.
  EXPECT_EQ(CommonUtils::CyclicDistance(five, 4, 1), 2);
  EXPECT_EQ(CommonUtils::CyclicDistance(five, 1, 4), 3);
  // The start is included and the end is not, so the range has as many entries as the distance: 4
  // and 0.
  EXPECT_EQ(CommonUtils::CyclicRange(five, 4, 1), (std::vector<int>{4, 0}));
  EXPECT_EQ(CommonUtils::CyclicRange(five, 3, 1), (std::vector<int>{3, 4, 0}));
  EXPECT_TRUE(CommonUtils::CyclicRange(five, 2, 2).empty());
  EXPECT_EQ(CommonUtils::Join(five, ','), "10,11,12,13,14");
  EXPECT_EQ(CommonUtils::Join(std::vector<std::string>{"a"}, "; "), "a");
  EXPECT_EQ(CommonUtils::Join(std::vector<float>{}, ','), "");
}

TEST_F(CommonUtilsTest, FormatHmsShowsTotalHours) {
  // One day and one hour become 25 hours; days are never shown apart. The four-argument form
  // begins with days, the three-argument form with hours.
  EXPECT_EQ(CommonUtils::FormatHms(TimeSpan(1, 1, 3, 4)), "25:03:04");
  EXPECT_EQ(CommonUtils::FormatHms(TimeSpan(0, 9, 5)), "00:09:05");
  EXPECT_EQ(CommonUtils::FormatHms(TimeSpan(123, 0, 0)), "123:00:00");
  // Negative spans show as zero, so a countdown that has run out never prints a minus sign.
  EXPECT_EQ(CommonUtils::FormatHms(TimeSpan(-1, -30, -3)), "00:00:00");
  EXPECT_EQ(CommonUtils::FormatHms(TimeSpan(0, 0, -3)), "00:00:00");
}

TEST_F(CommonUtilsTest, UnixSecondsDropTheFractionTowardZero) {
  EXPECT_EQ(CommonUtils::ToUnixSeconds(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 0);
  // Half a second before the epoch is -0.5, which truncates to 0. Rounding down would give -1.
  EXPECT_EQ(CommonUtils::ToUnixSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), 0);
  EXPECT_EQ(CommonUtils::ToUnixSeconds(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc)), 1);
}

TEST_F(CommonUtilsTest, FromUnixSecondsUsesTheZoneRulesOfTheInstant) {
  engine::ScopedTimeZone zone("Europe/Berlin");
  // 2026-07-01 12:00:00 UTC is 14:00 in Berlin's summer time, not 13:00.
  const std::int64_t summer = DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
  DateTime local = CommonUtils::FromUnixSeconds(summer);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 14);
  EXPECT_EQ(CommonUtils::ToUnixSeconds(local), summer);
  const std::int64_t winter = DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc).ToUnixSeconds();
  // The same zone gives one hour in January and two in July, so the offset must come from the
  // converted instant, not from the current date.
  EXPECT_EQ(CommonUtils::FromUnixSeconds(winter).Hour(), 13);
  EXPECT_EQ(CommonUtils::ToUnixSeconds(CommonUtils::FromUnixSeconds(winter)), winter);
}

TEST_F(CommonUtilsTest, DaysBetweenCountsLocalCalendarDays) {
  struct Case {
    DateTime later;
    DateTime earlier;
    double days;
  };
  // The 60 is 31 days of January, 28 of February and 1 March. Going backwards gives a negative
  // count within a year, as with -2, but 0 across a year boundary.
  const Case cases[] = {
      // New Year's Day is one day after New Year's Eve, whatever the hours.
      {DateTime(2027, 1, 1, 1, 0, 0), DateTime(2026, 12, 31, 23, 0, 0), 1},
      {DateTime(2027, 1, 2, 0, 30, 0), DateTime(2026, 12, 31, 23, 0, 0), 2},
      {DateTime(2027, 3, 1, 0, 0, 0), DateTime(2026, 12, 31, 0, 0, 0), 60},
      // Within a year the times of day never count.
      {DateTime(2026, 5, 2, 0, 0, 1), DateTime(2026, 5, 1, 23, 59, 59), 1},
      {DateTime(2026, 5, 1, 23, 0, 0), DateTime(2026, 5, 1, 1, 0, 0), 0},
      {DateTime(2026, 5, 1, 0, 0, 0), DateTime(2026, 5, 3, 0, 0, 0), -2},
      // A later date in an earlier year (a clock set back over New Year) gives 0.
      {DateTime(2025, 12, 30, 0, 0, 0), DateTime(2026, 1, 2, 0, 0, 0), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonUtils::DaysBetween(c.later, c.earlier), c.days)
        << c.later.ToIsoString() << " - " << c.earlier.ToIsoString();
  }
}

TEST_F(CommonUtilsTest, DaysBetweenReadsUniversalTimesAsLocalDates) {
  engine::ScopedTimeZone zone("Europe/Berlin");
  // 23:30 UTC on 31 December is already 1 January in Berlin.
  DateTime utc(2026, 12, 31, 23, 30, 0, DateTimeKind::Utc);
  DateTime localEve(2026, 12, 31, 20, 0, 0, DateTimeKind::Local);
  // The first time becomes 00:30 on 1 January locally. Comparing the dates as written, both 31
  // December, would give 0.
  EXPECT_EQ(CommonUtils::DaysBetween(utc, localEve), 1);
}

TEST_F(CommonUtilsTest, ParseHtmlColor) {
  // Alpha comes last: hex 80 is 128. The six-digit form below leaves it out and matches a colour
  // built without an alpha argument.
  EXPECT_EQ(CommonUtils::ParseHtmlColor("#FF000080"), engine::Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(CommonUtils::ParseHtmlColor("#00ff00"), engine::Color::FromBytes(0, 255, 0));
  EXPECT_TRUE(capture.Lines().empty());
  // Bad digits give the clear colour and an error that names the text.
  EXPECT_EQ(CommonUtils::ParseHtmlColor("#GG0000"), engine::Color::Clear());
  EXPECT_TRUE(capture.Contains("#GG0000", engine::LogLevel::Error));
}

}  // namespace
