#include "engine/time/local_zone.h"

#include <ctime>
#include <cstdlib>
#include <filesystem>

#include "engine/time/date_time.h"

namespace engine {
namespace {

constexpr std::int64_t kEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;

// Whole seconds since the Unix epoch, rounded down so that a tick before a zone change is
// judged by the rules before it.
std::time_t UnixSecondsFloor(std::int64_t ticks) {
  std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
  return static_cast<std::time_t>(seconds - kEpochSeconds);
}

struct ZoneReading {
  std::int64_t offsetSeconds = 0;
  bool dst = false;
};

ZoneReading ReadZone(std::time_t unixSeconds) {
  std::tm local{};
  if (localtime_r(&unixSeconds, &local) == nullptr) return {};
  return {local.tm_gmtoff, local.tm_isdst > 0};
}

}  // namespace

TimeSpan LocalZone::OffsetAtUtc(std::int64_t utcTicks) {
  return TimeSpan(ReadZone(UnixSecondsFloor(utcTicks)).offsetSeconds * TimeSpan::TicksPerSecond);
}

bool LocalZone::IsDaylightSavingAtUtc(std::int64_t utcTicks) {
  return ReadZone(UnixSecondsFloor(utcTicks)).dst;
}

TimeSpan LocalZone::OffsetAtLocal(std::int64_t localTicks) {
  // A wall time L maps to the instant L - offset for whichever offset is in force at that
  // instant. Zone changes are at least days apart, so the offsets a day before and a day after
  // are the only candidates; each is kept when it reads back as L.
  const std::time_t wall = UnixSecondsFloor(localTicks);
  const std::int64_t day = 86'400;
  const ZoneReading before = ReadZone(wall - day - ReadZone(wall - day).offsetSeconds);
  const ZoneReading after = ReadZone(wall + day - ReadZone(wall + day).offsetSeconds);

  auto fits = [wall](const ZoneReading& candidate) {
    const std::time_t instant = wall - candidate.offsetSeconds;
    return ReadZone(instant).offsetSeconds == candidate.offsetSeconds;
  };
  const bool beforeFits = fits(before);
  const bool afterFits = fits(after);
  std::int64_t chosen = before.offsetSeconds;
  if (beforeFits && afterFits && before.offsetSeconds != after.offsetSeconds) {
    // The repeated hour: prefer standard time.
    chosen = before.dst && !after.dst ? after.offsetSeconds : before.offsetSeconds;
  } else if (afterFits && !beforeFits) {
    chosen = after.offsetSeconds;
  }
  // Neither fits only inside a skipped hour, where the offset before the change applies.
  return TimeSpan(chosen * TimeSpan::TicksPerSecond);
}

ScopedTimeZone::ScopedTimeZone(const std::string& zone) {
  if (const char* old = std::getenv("TZ")) previous_ = old;
  ::setenv("TZ", zone.c_str(), 1);
  ::tzset();
  const char* dir = std::getenv("TZDIR");
  std::error_code ignored;
  known_ = std::filesystem::is_regular_file(
      std::filesystem::path(dir != nullptr ? dir : "/usr/share/zoneinfo") / zone, ignored);
}

ScopedTimeZone::~ScopedTimeZone() {
  if (previous_) {
    ::setenv("TZ", previous_->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace engine
