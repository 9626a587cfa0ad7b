/*
 * Checks the ISO 8601 text form of DateTime, written by ToIsoString and read by ParseIso. The
 * ending of the text carries the kind: Z for UTC, an offset for local time, nothing for
 * unspecified. Tests that write or read local times run in a fixed zone, because both the offset
 * written and the local time read depend on it. ParseIso reports bad text through its result, with
 * a reason, and does not throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/date_time.h"
#include "engine/time/local_zone.h"

namespace engine {
namespace {

// One text and the value it stands for. For a local time the ticks are those of the wall time in
// the fixed zone, not of UTC.
struct IsoCase {
  std::string text;
  std::int64_t ticks;
  DateTimeKind kind;
};

class IsoText : public testing::Test {
 protected:
  // Local texts carry the offset of the zone they were written in, so the zone is fixed.
  ScopedTimeZone zone_{"Europe/Berlin"};
};

// 2026-12-30T06:02:40 as ticks; the cases add fractions of 1 to 7 digits to it.
constexpr std::int64_t kBase = 639'342'073'600'000'000;

// Trailing zeros of the fraction are dropped and leading ones kept: 5'000'000 ticks give .5, 1
// tick gives .0000001, and a whole second has no fraction at all. The same local kind gets +01:00
// in December and +02:00 in July.
TEST_F(IsoText, WritesEachKindAndTheShortestExactFraction) {
  // Without the zone's rules the offsets expected below would mean nothing, so the test stops
  // here.
  ASSERT_TRUE(zone_.Known());
  ASSERT_EQ(DateTime(2026, 12, 30, 6, 2, 40).Ticks(), kBase);
  const IsoCase cases[] = {
      {"2026-12-30T06:02:40.1234567Z", kBase + 1'234'567, DateTimeKind::Utc},
      {"2026-12-30T06:02:40Z", kBase, DateTimeKind::Utc},
      {"2026-12-30T06:02:40.5Z", kBase + 5'000'000, DateTimeKind::Utc},
      {"2026-12-30T06:02:40.0000001Z", kBase + 1, DateTimeKind::Utc},
      {"2026-12-30T06:02:40.12", kBase + 1'200'000, DateTimeKind::Unspecified},
      {"2026-12-30T06:02:40.1234567+01:00", kBase + 1'234'567, DateTimeKind::Local},
      {"2026-07-01T12:00:00.001+02:00", DateTime(2026, 7, 1, 12, 0, 0, 1).Ticks(),
       DateTimeKind::Local},
      {"0001-01-01T00:00:00", 0, DateTimeKind::Unspecified},
      {"9999-12-31T23:59:59.9999999Z", DateTime::MaxTicks, DateTimeKind::Utc},
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime value(c.ticks, c.kind);
    EXPECT_EQ(value.ToIsoString(), c.text);
    const DateTimeParse parsed = DateTime::ParseIso(c.text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.value->Ticks(), c.ticks);
    EXPECT_EQ(parsed.value->Kind(), c.kind);
  }
}

TEST_F(IsoText, EveryFractionLengthRoundTripsToTheTick) {
  // Ticks within one second, of differing written length: 4'500 becomes .00045 and 800'000 becomes
  // .08. The last value is one tick short of a full second, so with the time 23:59:59 any rounding
  // up would spill into the next day.
  const std::int64_t fractions[] = {0, 1, 10, 120, 4'500, 67'000, 800'000, 9'999'999};
  const DateTimeKind kinds[] = {DateTimeKind::Utc, DateTimeKind::Local,
                                DateTimeKind::Unspecified};
  for (DateTimeKind kind : kinds) {
    for (std::int64_t fraction : fractions) {
      // A summer date, so that local time carries a different offset than in the table above.
      const DateTime value(DateTime(2026, 8, 15, 23, 59, 59).Ticks() + fraction, kind);
      SCOPED_TRACE(value.ToIsoString());
      const DateTimeParse parsed = DateTime::ParseIso(value.ToIsoString());
      ASSERT_TRUE(parsed) << parsed.error;
      EXPECT_EQ(parsed.value->Ticks(), value.Ticks());
      EXPECT_EQ(parsed.value->Kind(), kind);
    }
  }
}

// The offset is subtracted to get UTC, then Berlin's own offset is added: 08:00 at -04:30 is 12:30
// UTC, which is 14:30 in summer. Even +00:00 gives a local value; only Z gives a UTC one.
TEST_F(IsoText, AnOffsetOfAnotherZoneIsReadAsThatInstantInLocalTime) {
  const IsoCase cases[] = {
      // 08:00 at +08:00 is midnight UTC, one in the morning in Berlin in winter.
      {"2026-01-15T08:00:00+08:00", DateTime(2026, 1, 15, 1, 0, 0).Ticks(),
       DateTimeKind::Local},
      {"2026-07-15T08:00:00-04:30", DateTime(2026, 7, 15, 14, 30, 0).Ticks(),
       DateTimeKind::Local},
      {"2026-07-15T08:00:00+00:00", DateTime(2026, 7, 15, 10, 0, 0).Ticks(),
       DateTimeKind::Local},
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTimeParse parsed = DateTime::ParseIso(c.text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.value->Ticks(), c.ticks);
    EXPECT_EQ(parsed.value->Kind(), c.kind);
  }
}

// The form is strict: seconds are required, a fraction has one to seven digits, an offset needs
// its colon, and spaces around the text are not skipped. The last two texts are well formed, but
// their offsets move them an hour before year 1 and past the end of year 9999.
TEST(IsoTextErrors, MalformedTextsAreRefusedWithAReason) {
  const char* const bad[] = {
      "",
      "2026",
      "2026-12-30",
      "2026-12-30 06:02:40Z",
      "2026-12-30T06:02Z",
      "2026-12-30T06:02:40.Z",
      "2026-12-30T06:02:40.12345678Z",
      "2026-12-30T06:02:40ZZ",
      "2026-12-30T06:02:40z",
      "2026-12-30T06:02:40+0100",
      "2026-12-30T06:02:40+01",
      "2026-12-30T06:02:40+15:00",
      "2026-12-30T06:02:40+01:60",
      "2026-12-30T06:02:40 ",
      " 2026-12-30T06:02:40",
      "2026-13-01T00:00:00",
      "2026-02-29T00:00:00",
      "2026-04-31T00:00:00",
      "0000-01-01T00:00:00",
      "2026-12-30T24:00:00",
      "2026-12-30T23:60:00",
      "2026-12-30T23:59:60",
      "2026-1-30T06:02:40",
      "+2026-12-30T06:02:40",
      "2026-12-30T06:02:4x",
      "0001-01-01T00:00:00+01:00",
      "9999-12-31T23:59:59-01:00",
  };
  // This test does not use the fixture, so it sets a zone itself. With UTC no local offset can
  // bring the two texts at the ends of the calendar back into range.
  ScopedTimeZone zone("UTC");
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    const DateTimeParse parsed = DateTime::ParseIso(text);
    EXPECT_FALSE(parsed);
    EXPECT_FALSE(parsed.error.empty());
  }
}

}  // namespace
}  // namespace engine
