// The rules of this device's time zone, read from the C library at each instant asked about.
//
// The zone is whatever TZ names (or the system's default zone), so daylight-saving changes
// and historical offsets come from the system's zone data. Tests switch zones with
// ScopedTimeZone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/time_span.h"

namespace engine {

class LocalZone {
 public:
  // The local time minus universal time at the universal instant `utcTicks`.
  static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
  // The offset in force at the local wall time `localTicks`. A wall time that happens twice
  // (the hour repeated when clocks go back) takes the standard-time offset; a wall time that
  // never happens (the hour skipped when clocks go forward) takes the offset in force before
  // the change, so it lands after the gap once converted.
  static TimeSpan OffsetAtLocal(std::int64_t localTicks);
  // Whether daylight-saving time is in force at the universal instant `utcTicks`.
  static bool IsDaylightSavingAtUtc(std::int64_t utcTicks);
};

// Sets TZ for the lifetime of the object and restores the previous value (or its absence)
// afterwards, re-reading the zone both times. For tests: TZ is process-wide, so no other
// thread may read local time meanwhile. An unknown zone name makes the C library fall back to
// universal time; Known() tells whether the system has data for the name.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  bool Known() const { return known_; }

 private:
  std::optional<std::string> previous_;
  bool known_ = false;
};

}  // namespace engine
