/*
 * Checks DateTime and TimeSpan, which count time in ticks of 100 nanoseconds, with tick 0 at
 * midnight on 1 January of year 1. A table of known dates is taken from parts to ticks and back;
 * the other tests cover refused input, arithmetic, comparison and the span between two dates.
 * Equality looks at ticks and ignores the kind, so a test that cares about the kind asserts it
 * separately.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

struct PartsCase {
  int year, month, day, hour, minute, second, millisecond;
  // A millisecond is 10'000 ticks: the 1900 rows for 28 February 23:59:59.999 and 1 March 00:00
  // differ by exactly that much.
  std::int64_t ticks;
  // Counted from 1. Day 60 is 29 February in a leap year such as 2000 but 1 March in 1900 and
  // 2100.
  int dayOfYear;
  DayOfWeek dayOfWeek;
};

// Expected ticks computed independently from the proleptic Gregorian calendar; the dates
// straddle leap days, century years that are (1600, 2000) and are not (1900, 2100) leap, and
// both ends of the range.
const PartsCase kPartsCases[] = {
    {1, 1, 1, 0, 0, 0, 0, 0, 1, DayOfWeek::Monday},
    {1600, 2, 29, 12, 0, 0, 0, 504'646'416'000'000'000, 60, DayOfWeek::Tuesday},
    {1900, 2, 28, 23, 59, 59, 999, 599'317'055'999'990'000, 59, DayOfWeek::Wednesday},
    {1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000, 60, DayOfWeek::Thursday},
    {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, 1, DayOfWeek::Thursday},
    {2000, 2, 29, 6, 30, 15, 250, 630'874'026'152'500'000, 60, DayOfWeek::Tuesday},
    {2024, 12, 31, 23, 59, 59, 999, 638'712'863'999'990'000, 366, DayOfWeek::Tuesday},
    {2100, 3, 1, 0, 0, 0, 0, 662'431'392'000'000'000, 60, DayOfWeek::Monday},
    {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, 365, DayOfWeek::Friday},
};

TEST(DateTime, PartsAndTicksConvertBothWays) {
  for (const PartsCase& c : kPartsCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const DateTime fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond,
                             DateTimeKind::Utc);
    EXPECT_EQ(fromParts.Ticks(), c.ticks);
    EXPECT_EQ(fromParts.Kind(), DateTimeKind::Utc);

    // Starts again from the table's ticks, not from fromParts, so an error made in one direction
    // cannot cancel the same error in the other.
    const DateTime fromTicks(c.ticks);
    EXPECT_EQ(fromTicks.Year(), c.year);
    EXPECT_EQ(fromTicks.Month(), c.month);
    EXPECT_EQ(fromTicks.Day(), c.day);
    EXPECT_EQ(fromTicks.Hour(), c.hour);
    EXPECT_EQ(fromTicks.Minute(), c.minute);
    EXPECT_EQ(fromTicks.Second(), c.second);
    EXPECT_EQ(fromTicks.Millisecond(), c.millisecond);
    EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(fromTicks.DayOfWeek(), c.dayOfWeek);
  }
}

// Parts are never carried over: hour 24, minute 60 and millisecond 1000 throw instead of rolling
// into the next unit. The last line is the counterpart that must pass, since 2024 does have a 29
// February.
TEST(DateTime, ImpossiblePartsAndTicksAreRefused) {
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(0, 12, 31), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // MaxTicks is the last tick of year 9999, so one more would be midnight of year 10000.
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, DateIsMidnightOfTheSameDayWithTheSameKind) {
  const DateTime t(2024, 12, 31, 23, 59, 59, 999, DateTimeKind::Local);
  const DateTime midnight = t.Date();
  EXPECT_EQ(midnight, DateTime(2024, 12, 31));
  EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 23, 59, 59, 999));
  EXPECT_EQ(t.DayOfYear(), 366);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
}

// Starts an hour before 29 February 2024, so small steps cross the leap day. Going back 365 days
// lands on the same date in 2023 because that leap day lies after the start.
TEST(DateTime, AddingKeepsTheKindAndCrossesMonthsAndYears) {
  const DateTime t(2024, 2, 28, 23, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(t.AddHours(1), DateTime(2024, 2, 29));
  EXPECT_EQ(t.AddDays(2).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.AddDays(2), DateTime(2024, 3, 1, 23, 0, 0));
  EXPECT_EQ(t.AddDays(-365), DateTime(2023, 2, 28, 23, 0, 0));
  EXPECT_EQ(t.AddMinutes(61), DateTime(2024, 2, 29, 0, 1, 0));
  EXPECT_EQ(t.AddSeconds(0.5).Millisecond(), 500);
  EXPECT_EQ(t.AddMilliseconds(-1).Millisecond(), 999);
  EXPECT_EQ(t.AddTicks(1).Ticks(), t.Ticks() + 1);
  // Four numbers are days, hours, minutes and seconds; three, as on the next line, are hours,
  // minutes and seconds.
  EXPECT_EQ(t + TimeSpan(1, 0, 0, 0), DateTime(2024, 2, 29, 23, 0, 0));
  EXPECT_EQ(t - TimeSpan(23, 0, 0), DateTime(2024, 2, 28));

  EXPECT_THROW(DateTime::Max().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::Min().AddSeconds(-1), std::out_of_range);
  // This many days does not fit a 64-bit tick count, so the size has to be checked before the
  // floating-point value is turned into an integer.
  EXPECT_THROW(DateTime::Min().AddDays(1e300), std::out_of_range);
  // Here the sum itself would overflow 64 bits. The limit has to be tested without adding first,
  // or a wrapped result could pass as a valid date.
  EXPECT_THROW(DateTime::Max().AddTicks(INT64_MAX), std::out_of_range);
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
  const DateTime a(2026, 1, 1, DateTimeKind::Utc);
  const DateTime b(2026, 1, 1, DateTimeKind::Local);
  EXPECT_EQ(a, b);
  EXPECT_LT(a, a.AddTicks(1));
  EXPECT_GT(DateTime::Max(), a);
  EXPECT_EQ(DateTime::Min().Ticks(), 0);
  EXPECT_EQ(DateTime::Max().Ticks(), 3'155'378'975'999'999'999);
}

TEST(TimeSpan, DifferencesGiveTotalsAndWholeComponents) {
  const DateTime from(2024, 12, 31, 23, 0, 0);
  const DateTime to(2025, 1, 2, 0, 3, 4, 500);
  const TimeSpan span = to - from;
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 25 + 3 / 60.0 + 4.5 / 3600.0);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90184.5);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 90184.5 / 86400.0);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90184.5 / 60.0);

  // Components of a negative span are negative: they truncate toward zero.
  const TimeSpan back = from - to;
  EXPECT_EQ(back.Days(), -1);
  EXPECT_EQ(back.Hours(), -1);
  EXPECT_EQ(back.Seconds(), -4);
  EXPECT_DOUBLE_EQ(back.TotalSeconds(), -90184.5);

  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
  // 0.00000005 seconds is half a tick, and it rounds up to one instead of being cut to zero.
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1);
  EXPECT_EQ(TimeSpan::FromMinutes(90) - TimeSpan::FromHours(1), TimeSpan(0, 30, 0));
}

}  // namespace
}  // namespace engine
