// A signed length of time counted in 100-nanosecond ticks.
//
// The difference of two date-times is a TimeSpan. Components (Days(), Hours(), ...) are the
// whole parts of the span truncated toward zero, so a negative span has negative components;
// the Total...() values are the whole span in one unit, with its fraction.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

// Holds one signed 64-bit tick count and derives everything else from it on demand. Constructors
// and the From factories scale units into ticks, the component getters divide and take remainders,
// and arithmetic and comparison work on the count directly. No separate parts are stored, so 90
// minutes and 1 hour 30 minutes are the same value. Integer arithmetic is unchecked, so spans must
// stay within roughly 29,000 years either side of zero.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Parts may exceed their usual range or be negative, as they are simply summed: (1, 30, 0) and
  // (0, 90, 0) both give 54,000,000,000 ticks. The 64-bit constants widen each product before it
  // can overflow an int. A fourth argument selects the overload below, where the first number
  // means days.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Fractional lengths are rounded to the nearest tick.
  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Dividing first drops the smaller units, and the remainder drops the larger ones. 26.5 hours
  // reads as 1 day, 2 hours, 30 minutes; minus 90 minutes reads as -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
  }

  // The cast comes before the division so that the fraction survives. Beyond 2^53 ticks, about 28
  // years, a double can no longer hold every tick exactly.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
  }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) {
    ticks_ += other.ticks_;
    return *this;
  }
  constexpr TimeSpan& operator-=(TimeSpan other) {
    ticks_ -= other.ticks_;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Halves round away from zero. The scaled value must be finite and fit in 64 bits, since llround
  // has no defined result otherwise.
  static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    return TimeSpan(std::llround(value * static_cast<double>(ticksPerUnit)));
  }

  std::int64_t ticks_ = 0;
};

}  // namespace engine
