// The wall clock: what time and day it is for the player, in local and universal time.
//
// Every reading of the current date and time in the game goes through WallClock, so that a
// test can fix the instant, move it forward, or set it back as a player who changes the
// device's clock would. Only the source of the current instant is replaced; the zone rules
// always come from the C library (tests change the zone with ScopedTimeZone).
//
// The source is process-wide. Reading it is safe from any thread; replacing it is for start-up
// and tests.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace engine {

// Where the current instant comes from.
class WallClockSource {
 public:
  virtual ~WallClockSource() = default;
  // The current instant as a universal date-time.
  virtual DateTime UtcNow() const = 0;
};

// The device's clock.
class SystemWallClock final : public WallClockSource {
 public:
  DateTime UtcNow() const override;
};

class WallClock {
 public:
  // The current local date-time (kind Local).
  static DateTime Now();
  // The current universal date-time (kind Utc).
  static DateTime UtcNow();
  // Midnight that began the current local day (kind Local).
  static DateTime LocalMidnight();
  // Day of the year of the current local date, 1 to 366.
  static int DayOfYear();
  // Whole seconds since 1970-01-01 00:00:00 UTC.
  static std::int64_t UnixSeconds();
  // Ticks of the current local date-time: 100-ns units since 0001-01-01 00:00:00 of the local
  // calendar, without a zone.
  static std::int64_t Ticks();
  // Local minus universal time now, and at a given date-time (a universal value is taken as
  // that instant; a local or unspecified one as a local wall time).
  static TimeSpan UtcOffset();
  static TimeSpan UtcOffsetAt(const DateTime& at);

  // Replaces the source of the current instant; nullptr restores the device's clock. The
  // caller keeps the source alive while it is installed. Returns the previous source.
  static WallClockSource* SetSource(WallClockSource* source);
  static const WallClockSource& Source();
};

// A clock for tests that stands still until told otherwise. Constructing it installs it as the
// wall clock's source; destroying it puts back the source that was there before.
class TestWallClock final : public WallClockSource {
 public:
  // Starts at `start` (converted to universal time unless it already is).
  explicit TestWallClock(const DateTime& start);
  ~TestWallClock() override;
  TestWallClock(const TestWallClock&) = delete;
  TestWallClock& operator=(const TestWallClock&) = delete;

  DateTime UtcNow() const override;
  // Jumps to `instant` (converted to universal time unless it already is), earlier or later.
  void Set(const DateTime& instant);
  // Moves the clock by `span`; a negative span sets it back.
  void Advance(TimeSpan span);

 private:
  std::atomic<std::int64_t> utcTicks_;
  WallClockSource* previous_ = nullptr;
};

}  // namespace engine
