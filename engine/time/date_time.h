// A calendar date and time of day, with the kind of clock it was read from.
//
// The value is a count of 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, without a zone, plus a kind that says how to read it: universal time,
// local time of this device, or unspecified. Stored records keep dates as ticks or as ISO 8601
// text, and both must read back to the tick with their kind.
//
// Comparisons look at the ticks only, not at the kind: a local and a universal value with the
// same ticks compare equal even though they name different instants. Convert first when the
// kinds differ.
//
// Constructing from parts that are not a date, or moving a value outside 0001..9999, is a
// caller's mistake and throws std::out_of_range. Text from outside is parsed with ParseIso,
// which reports a refusal as a value instead.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/time_span.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTimeParse;

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  // 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // Ticks of 1970-01-01 00:00:00, the origin of Unix time.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime Min() { return DateTime(); }
  static DateTime Max() { return DateTime(MaxTicks); }

  static bool IsLeapYear(int year);
  // 28 to 31; throws std::out_of_range for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  // The same ticks read as another kind, without any conversion.
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  // 1 for 1 January, up to 366 for 31 December of a leap year.
  int DayOfYear() const;
  // Midnight of the same day, with the same kind.
  DateTime Date() const;
  // The time elapsed since midnight of the same day.
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // The Add... functions keep the kind and throw std::out_of_range past the first or last day.
  // Fractional amounts are rounded to the nearest tick.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;

  // Universal time of this value: a universal value is returned as it is; a local or
  // unspecified one is read as local time and converted with the zone offset in force at that
  // local time.
  DateTime ToUniversalTime() const;
  // Local time of this value: a local value is returned as it is; a universal or unspecified
  // one is read as universal time and converted with the offset in force at that instant.
  // Results beyond the first or last representable tick are clamped to it.
  DateTime ToLocalTime() const;

  // Whole seconds since 1970-01-01 00:00:00 UTC of this value converted to universal time,
  // the fraction dropped toward zero.
  std::int64_t ToUnixSeconds() const;
  // The universal date-time `seconds` after 1970-01-01 00:00:00 UTC.
  static DateTime FromUnixSeconds(std::int64_t seconds);

  // "2026-12-30T06:02:40.1234567Z" for universal time, "2026-12-30T07:02:40.1234567+01:00"
  // for local time (the offset in force at that local time), no suffix for unspecified.
  // The fraction has as many digits as needed to be exact, at most seven, and is left out
  // when it is zero.
  std::string ToIsoString() const;
  // Reads the three forms written by ToIsoString, with 1 to 7 fraction digits or none. A text
  // with an offset becomes local time of this device; "Z" gives universal time; no suffix
  // gives an unspecified value.
  static DateTimeParse ParseIso(std::string_view text);

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan(a.ticks_ - b.ticks_);
  }
  friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks_ <=> b.ticks_;
  }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The ISO text for logs and test messages; a span as its ticks.
std::ostream& operator<<(std::ostream& out, const DateTime& value);
std::ostream& operator<<(std::ostream& out, TimeSpan span);

// The outcome of DateTime::ParseIso: a value, or the reason the text was refused.
struct DateTimeParse {
  std::optional<DateTime> value;
  std::string error;

  explicit operator bool() const { return value.has_value(); }
};

}  // namespace engine
