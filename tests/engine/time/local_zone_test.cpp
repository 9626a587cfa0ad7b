/*
 * Checks conversion between UTC and local time under time zones set for the length of a scope by
 * ScopedTimeZone. Tables of instants go through ExpectConversions, with most cases placed around
 * the two yearly clock changes in Berlin, where wall times are skipped or repeated. Further tests
 * cover how each kind is read, Unix seconds, and the return of the earlier zone when a scope ends.
 */
#include "engine/time/local_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/time/date_time.h"

namespace engine {
namespace {

// The kind of the from value picks the direction of the conversion, and the to value must carry
// the opposite kind, since that is compared too.
struct ZoneCase {
  const char* what;
  DateTime from;
  DateTime to;
};

// This helper and the next only label the given parts with a kind; neither converts. Local(2026,
// 1, 15, 13, 0) holds 13:00, whatever the zone.
DateTime Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h, int mi, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

void ExpectConversions(const ZoneCase* begin, const ZoneCase* end) {
  for (const ZoneCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    const DateTime converted =
        c->from.Kind() == DateTimeKind::Utc ? c->from.ToLocalTime() : c->from.ToUniversalTime();
    // Compared as text because equality of DateTime ignores the kind, and so that a failure shows
    // readable times.
    EXPECT_EQ(converted.ToIsoString(), c->to.ToIsoString());
    EXPECT_EQ(converted.Kind(), c->to.Kind());
  }
}

// At 01:00 UTC on 29 March the offset goes from one hour to two, so the clock jumps from 01:59:59
// to 03:00. On 25 October both 00:30 and 01:30 UTC read 02:30 locally, so a local 02:30 needs a
// rule to choose between them.
TEST(LocalZone, BerlinConvertsWithTheOffsetInForceAtEachInstant) {
  ScopedTimeZone zone("Europe/Berlin");
  ASSERT_TRUE(zone.Known());
  // In 2026 summer time runs from 29 March 01:00 UTC to 25 October 01:00 UTC.
  const ZoneCase cases[] = {
      {"winter", Utc(2026, 1, 15, 12, 0), Local(2026, 1, 15, 13, 0)},
      {"summer", Utc(2026, 7, 15, 12, 0), Local(2026, 7, 15, 14, 0)},
      {"last second before spring", Utc(2026, 3, 29, 0, 59, 59), Local(2026, 3, 29, 1, 59, 59)},
      {"spring change", Utc(2026, 3, 29, 1, 0), Local(2026, 3, 29, 3, 0)},
      {"repeated hour, first time", Utc(2026, 10, 25, 0, 30), Local(2026, 10, 25, 2, 30)},
      {"repeated hour, second time", Utc(2026, 10, 25, 1, 30), Local(2026, 10, 25, 2, 30)},
      {"local winter", Local(2026, 1, 15, 13, 0), Utc(2026, 1, 15, 12, 0)},
      {"local summer", Local(2026, 7, 15, 14, 0), Utc(2026, 7, 15, 12, 0)},
      {"local just before the gap", Local(2026, 3, 29, 1, 59, 59), Utc(2026, 3, 29, 0, 59, 59)},
      {"local just after the gap", Local(2026, 3, 29, 3, 0), Utc(2026, 3, 29, 1, 0)},
      // A skipped wall time keeps the offset before the change, so it lands after the gap.
      {"local inside the gap", Local(2026, 3, 29, 2, 30), Utc(2026, 3, 29, 1, 30)},
      // A repeated wall time is read as standard time.
      {"local repeated hour", Local(2026, 10, 25, 2, 30), Utc(2026, 10, 25, 1, 30)},
      {"local after the repeated hour", Local(2026, 10, 25, 3, 0), Utc(2026, 10, 25, 2, 0)},
  };
  ExpectConversions(std::begin(cases), std::end(cases));

  // The argument is in UTC ticks, which makes the answer unique even in the repeated hour.
  EXPECT_EQ(LocalZone::OffsetAtUtc(Utc(2026, 7, 1, 0, 0).Ticks()), TimeSpan(2, 0, 0));
  EXPECT_EQ(LocalZone::OffsetAtUtc(Utc(2026, 12, 1, 0, 0).Ticks()), TimeSpan(1, 0, 0));
  EXPECT_TRUE(LocalZone::IsDaylightSavingAtUtc(Utc(2026, 7, 1, 0, 0).Ticks()));
  EXPECT_FALSE(LocalZone::IsDaylightSavingAtUtc(Utc(2026, 12, 1, 0, 0).Ticks()));
}

// 02:30 on 29 March falls into Berlin's gap but is an ordinary time here. With an offset of zero
// the first tick of the calendar also converts without leaving the range.
TEST(LocalZone, UtcZoneLeavesTheWallTimeAsItIs) {
  ScopedTimeZone zone("UTC");
  ASSERT_TRUE(zone.Known());
  const ZoneCase cases[] = {
      {"to local", Utc(2026, 7, 15, 12, 0), Local(2026, 7, 15, 12, 0)},
      {"to universal", Local(2026, 3, 29, 2, 30), Utc(2026, 3, 29, 2, 30)},
      {"first day", DateTime(0, DateTimeKind::Local), DateTime(0, DateTimeKind::Utc)},
  };
  ExpectConversions(std::begin(cases), std::end(cases));
  EXPECT_EQ(LocalZone::OffsetAtUtc(Utc(2026, 7, 1, 0, 0).Ticks()), TimeSpan());
}

TEST(LocalZone, KindsDecideHowAValueIsRead) {
  ScopedTimeZone zone("Europe/Berlin");
  const DateTime unspecified(2026, 7, 15, 12, 0, 0);
  // Unspecified reads as local time when going to universal time, and the other way round.
  EXPECT_EQ(unspecified.ToUniversalTime(), Utc(2026, 7, 15, 10, 0));
  // Read as UTC, 12:00 gains two hours of summer time; the line before read the same value as
  // Berlin time and took two hours off.
  EXPECT_EQ(unspecified.ToLocalTime(), Local(2026, 7, 15, 14, 0));
  // A value already of the target kind is not moved.
  EXPECT_EQ(Utc(2026, 7, 15, 12, 0).ToUniversalTime(), Utc(2026, 7, 15, 12, 0));
  EXPECT_EQ(Local(2026, 7, 15, 12, 0).ToLocalTime(), Local(2026, 7, 15, 12, 0));
  // Conversions past either end of the calendar stop at it.
  EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(),
            DateTime::MaxTicks);
  // Berlin is ahead of UTC, so the conversion would go below tick 0. It is held there, unlike the
  // Add methods, which throw at the ends of the calendar.
  EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime().Ticks(), 0);
}

TEST(LocalZone, UnixSecondsRoundTripInSummerTime) {
  ScopedTimeZone zone("Europe/Berlin");
  const DateTime noon = Local(2026, 7, 1, 12, 0);
  // Unix seconds count from a UTC epoch, so noon in Berlin is first taken to 10:00 UTC.
  EXPECT_EQ(noon.ToUnixSeconds(), 1'782'900'000);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'782'900'000), Utc(2026, 7, 1, 10, 0));
  EXPECT_EQ(DateTime::FromUnixSeconds(noon.ToUnixSeconds()).ToLocalTime(), noon);
  EXPECT_EQ(Utc(2026, 12, 30, 6, 2, 40).ToUnixSeconds(), 1'798'610'560);
  // The fraction is dropped toward zero on both sides of the epoch.
  EXPECT_EQ(Utc(1970, 1, 1, 0, 0).ToUnixSeconds(), 0);
  // This is half a second before the epoch, -0.5, and gives 0; rounding down would give -1.
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59).AddMilliseconds(500).ToUnixSeconds(), 0);
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 58).ToUnixSeconds(), -2);
  EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::Min());
}

// TZ is shared by the whole process, so each scope has to put back what it found, in nested order.
// The test covers an earlier value, a nested one and no value at all.
TEST(ScopedTimeZone, RestoresThePreviousZone) {
  ::setenv("TZ", "Asia/Shanghai", 1);
  {
    ScopedTimeZone outer("Europe/Berlin");
    {
      ScopedTimeZone inner("UTC");
      EXPECT_STREQ(std::getenv("TZ"), "UTC");
    }
    EXPECT_STREQ(std::getenv("TZ"), "Europe/Berlin");
    // Shows that the zone in force went back to Berlin, and not only the text of the variable.
    EXPECT_EQ(LocalZone::OffsetAtUtc(Utc(2026, 7, 1, 0, 0).Ticks()), TimeSpan(2, 0, 0));
  }
  EXPECT_STREQ(std::getenv("TZ"), "Asia/Shanghai");
  ::unsetenv("TZ");
  {
    ScopedTimeZone zone("Nowhere/Atlantis");
    EXPECT_FALSE(zone.Known());
  }
  // TZ was not set before this scope, so it has to be gone again, even after an unknown zone name.
  EXPECT_EQ(std::getenv("TZ"), nullptr);
}

}  // namespace
}  // namespace engine
