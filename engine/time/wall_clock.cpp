/*
 * Answers time queries by reading one process-wide source pointer, with null standing for the
 * device's clock. Local values are derived from the universal instant through the zone rules, so
 * replacing the source shifts them all together. The test clock installs itself on construction
 * and puts back its predecessor on destruction.
 */
#include "engine/time/wall_clock.h"

#include <chrono>

#include "engine/time/local_zone.h"

namespace engine {
namespace {

SystemWallClock& DeviceClock() {
  static SystemWallClock clock;
  return clock;
}

std::atomic<WallClockSource*>& InstalledSource() {
  static std::atomic<WallClockSource*> source{nullptr};
  return source;
}

}  // namespace

DateTime SystemWallClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Converts whatever resolution the system clock has to 100-ns ticks, then shifts the origin from
  // 1970 to that of DateTime.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          sinceEpoch)
          .count();
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime WallClock::UtcNow() { return Source().UtcNow().WithKind(DateTimeKind::Utc); }
DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }
DateTime WallClock::LocalMidnight() { return Now().Date(); }
int WallClock::DayOfYear() { return Now().DayOfYear(); }
std::int64_t WallClock::UnixSeconds() { return UtcNow().ToUnixSeconds(); }
std::int64_t WallClock::Ticks() { return Now().Ticks(); }
TimeSpan WallClock::UtcOffset() { return LocalZone::OffsetAtUtc(UtcNow().Ticks()); }

// Local and unspecified kinds both take the wall-time branch.
TimeSpan WallClock::UtcOffsetAt(const DateTime& at) {
  return at.Kind() == DateTimeKind::Utc ? LocalZone::OffsetAtUtc(at.Ticks())
                                        : LocalZone::OffsetAtLocal(at.Ticks());
}

WallClockSource* WallClock::SetSource(WallClockSource* source) {
  return InstalledSource().exchange(source);
}

const WallClockSource& WallClock::Source() {
  WallClockSource* source = InstalledSource().load();
  return source != nullptr ? *source : DeviceClock();
}

// The instant is initialised before the clock is installed because utcTicks_ is declared first;
// keep that member order.
TestWallClock::TestWallClock(const DateTime& start)
    : utcTicks_(start.ToUniversalTime().Ticks()), previous_(WallClock::SetSource(this)) {}

// Nested test clocks must be destroyed in reverse order of creation, or a stale source is
// reinstated.
TestWallClock::~TestWallClock() { WallClock::SetSource(previous_); }

DateTime TestWallClock::UtcNow() const { return DateTime(utcTicks_.load(), DateTimeKind::Utc); }

void TestWallClock::Set(const DateTime& instant) {
  utcTicks_.store(instant.ToUniversalTime().Ticks());
}

void TestWallClock::Advance(TimeSpan span) {
  utcTicks_.store(UtcNow().Add(span).Ticks());
}

}  // namespace engine
