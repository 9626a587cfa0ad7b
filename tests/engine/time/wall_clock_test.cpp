/*
 * Checks the static readings of WallClock, which come from whichever source is current.
 * Constructing a TestWallClock makes it that source, and the end of its scope brings back the one
 * before. Most tests set such a clock to an instant, move it with Advance or Set, and compare the
 * UTC and local readings in Berlin time.
 */
#include "engine/time/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/time/local_zone.h"

namespace engine {
namespace {

class TestClock : public testing::Test {
 protected:
  // Local readings depend on the process's zone, so it is fixed before each test body makes its
  // clock.
  ScopedTimeZone zone_{"Europe/Berlin"};
};

TEST_F(TestClock, ReadingsFollowTheFixedInstant) {
  TestWallClock clock(DateTime(2026, 12, 30, 6, 2, 40, DateTimeKind::Utc));
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2026, 12, 30, 6, 2, 40));
  EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(WallClock::Now(), DateTime(2026, 12, 30, 7, 2, 40));
  EXPECT_EQ(WallClock::Now().Kind(), DateTimeKind::Local);
  // Ticks counts local wall time, while UnixSeconds on the next line counts from the UTC instant,
  // so the hour of offset shows in one and not in the other.
  EXPECT_EQ(WallClock::Ticks(), DateTime(2026, 12, 30, 7, 2, 40).Ticks());
  EXPECT_EQ(WallClock::UnixSeconds(), 1'798'610'560);
  EXPECT_EQ(WallClock::UtcOffset(), TimeSpan(1, 0, 0));
  EXPECT_EQ(WallClock::LocalMidnight(), DateTime(2026, 12, 30));
  EXPECT_EQ(WallClock::LocalMidnight().Kind(), DateTimeKind::Local);
  EXPECT_EQ(WallClock::DayOfYear(), 364);
}

TEST_F(TestClock, AdvancingCrossesLocalMidnightAndTheYear) {
  // 23:59:59 on 31 December of a leap year in Berlin.
  TestWallClock clock(DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Local));
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2024, 12, 31, 22, 59, 59));
  EXPECT_EQ(WallClock::DayOfYear(), 366);
  EXPECT_EQ(WallClock::LocalMidnight(), DateTime(2024, 12, 31));

  // Local midnight comes an hour before UTC's: it is now 23:00 UTC, still 31 December. The day of
  // the year and LocalMidnight therefore have to follow the local date.
  clock.Advance(TimeSpan(0, 0, 1));
  EXPECT_EQ(WallClock::Now(), DateTime(2025, 1, 1));
  EXPECT_EQ(WallClock::DayOfYear(), 1);
  EXPECT_EQ(WallClock::LocalMidnight(), DateTime(2025, 1, 1));
}

TEST_F(TestClock, CanBeSetBackAsAPlayerWouldTheirDevice) {
  TestWallClock clock(DateTime(2026, 3, 29, 12, 0, 0, DateTimeKind::Local));
  const DateTime before = WallClock::Now();

  // A day back in real time crosses the spring change, so the local clock reads an hour less.
  clock.Advance(-TimeSpan(1, 0, 0, 0));
  // 12:00 summer time is 10:00 UTC; 24 hours earlier, 10:00 UTC reads 11:00 in winter time.
  EXPECT_EQ(WallClock::Now(), DateTime(2026, 3, 28, 11, 0, 0));
  EXPECT_LT(WallClock::Now(), before);
  // The day before the spring change is still winter time.
  EXPECT_EQ(WallClock::UtcOffset(), TimeSpan(1, 0, 0));

  clock.Set(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2020, 1, 1));
  EXPECT_EQ(WallClock::Now(), DateTime(2020, 1, 1, 1, 0, 0));

  // The saved reading is a local one, so Set has to convert it to its instant; the summer offset
  // comes back with it.
  clock.Set(before);
  EXPECT_EQ(WallClock::Now(), before);
  EXPECT_EQ(WallClock::UtcOffset(), TimeSpan(2, 0, 0));
}

// The clock stands in January, yet the offset comes from the instant passed in. On 25 October
// 00:30 and 01:30 UTC lie on either side of the change at 01:00. A local argument is converted
// first: 03:30 is 02:30 UTC, after the change.
TEST_F(TestClock, OffsetAtAnInstantUsesThatInstantsRules) {
  TestWallClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc));
  EXPECT_EQ(WallClock::UtcOffsetAt(DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc)),
            TimeSpan(2, 0, 0));
  EXPECT_EQ(WallClock::UtcOffsetAt(DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc)),
            TimeSpan(1, 0, 0));
  EXPECT_EQ(WallClock::UtcOffsetAt(DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc)),
            TimeSpan(2, 0, 0));
  EXPECT_EQ(WallClock::UtcOffsetAt(DateTime(2026, 10, 25, 3, 30, 0, DateTimeKind::Local)),
            TimeSpan(1, 0, 0));
}

TEST(WallClockSource, TestClocksNestAndTheDeviceClockComesBack) {
  // The address is kept to show later that the very same source returns, not just one with similar
  // readings.
  const WallClockSource* device = &WallClock::Source();
  {
    TestWallClock outer(DateTime(2000, 1, 1, DateTimeKind::Utc));
    {
      TestWallClock inner(DateTime(2010, 1, 1, DateTimeKind::Utc));
      EXPECT_EQ(WallClock::UtcNow().Year(), 2010);
    }
    EXPECT_EQ(&WallClock::Source(), &outer);
    EXPECT_EQ(WallClock::UtcNow().Year(), 2000);
  }
  EXPECT_EQ(&WallClock::Source(), device);
  // The device clock counts from the same epoch as the C library's clock.
  const std::int64_t system = static_cast<std::int64_t>(std::time(nullptr));
  // The two clocks are read one after the other, so a few seconds of difference are allowed.
  EXPECT_NEAR(static_cast<double>(WallClock::UnixSeconds()), static_cast<double>(system), 5.0);
  EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace engine
