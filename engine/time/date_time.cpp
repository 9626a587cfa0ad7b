/*
 * Turns calendar parts, ISO text and Unix seconds into one tick count and back. std::chrono does
 * the calendar work on whole days, and everything below a day is integer division of the ticks.
 * Parts go through PartsToTicks, sums through AddChecked and raw counts through the tick
 * constructor, so a value off the calendar throws; the conversions between zones clamp instead.
 * ParseIso checks the fields itself before it builds a value, so bad text comes back as a refusal.
 * Zone offsets come from LocalZone at the time of each call.
 */
#include "engine/time/date_time.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <ostream>
#include <stdexcept>

#include "engine/time/local_zone.h"

namespace engine {
namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01, the origin of the calendar's day count.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Day 0 is 0001-01-01, so 1970-01-01 gives 719162. The date must already be valid: chrono turns 30
// February into a day in March without complaint.
std::int64_t DayNumber(int year, int month, int day) {
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  return chr::sys_days{date}.time_since_epoch().count() + kEpochDays;
}

chr::year_month_day CalendarDate(std::int64_t ticks) {
  // The division rounds down only because ticks are never negative here. The largest day number is
  // 3652058, so the narrowing to int loses nothing.
  const auto days = static_cast<int>(ticks / TimeSpan::TicksPerDay - kEpochDays);
  return chr::year_month_day{chr::sys_days{chr::days{days}}};
}

[[noreturn]] void ThrowOutOfRange() {
  throw std::out_of_range("date-time outside 0001-01-01 .. 9999-12-31");
}

void CheckRange(std::int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) ThrowOutOfRange();
}

std::int64_t PartsToTicks(int year, int month, int day, int hour, int minute, int second,
                          int millisecond) {
  // The year and month tests must stand before DaysInMonth, which throws its own error for those;
  // the short circuit keeps this message with the whole date.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DateTime::DaysInMonth(year, month)) {
    throw std::out_of_range(fmt::format("not a date: {}-{}-{}", year, month, day));
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    throw std::out_of_range(
        fmt::format("not a time of day: {}:{}:{}.{}", hour, minute, second, millisecond));
  }
  return DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

// The overflow test comes before the range test because a sum past 64 bits has no usable value to
// compare.
std::int64_t AddChecked(std::int64_t ticks, std::int64_t delta) {
  std::int64_t result = 0;
  if (__builtin_add_overflow(ticks, delta, &result)) ThrowOutOfRange();
  CheckRange(result);
  return result;
}

// Halves round away from zero, so 2.5 ticks become 3 and -2.5 become -3. A double holds every
// whole number only up to 2^53, about 28.5 years of ticks; a larger fractional amount may land a
// few ticks off, where AddTicks stays exact. The negated comparison below also refuses NaN.
std::int64_t ScaledTicks(double amount, std::int64_t ticksPerUnit) {
  const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
  // Anything this large is far outside the calendar anyway; refuse it before the conversion
  // to an integer, which would be undefined.
  if (!(std::fabs(ticks) < 9.0e18)) ThrowOutOfRange();
  return static_cast<std::int64_t>(ticks);
}

// Used by the zone conversions, so that a value within an offset of either end, such as the
// maximum, converts without throwing.
std::int64_t Clamp(std::int64_t ticks) {
  return ticks < DateTime::MinTicks ? DateTime::MinTicks
                                    : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// A small cursor over the ISO text; every read reports whether the expected form was there.
class IsoReader {
 public:
  // Holds a view only, so the text must outlive the reader.
  explicit IsoReader(std::string_view text) : text_(text) {}

  // Takes exactly `count` digits, with no sign or space, and moves on only when all of them are
  // there. On failure `value` may hold part of the number.
  bool Digits(int count, int& value) {
    if (pos_ + static_cast<std::size_t>(count) > text_.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text_[pos_ + static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    pos_ += static_cast<std::size_t>(count);
    return true;
  }
  // Stays in place on a mismatch, so ParseIso can try '.', then 'Z', then a sign at the same
  // position.
  bool Literal(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  // Up to seven fraction digits after the point, as ticks.
  bool Fraction(std::int64_t& ticks) {
    ticks = 0;
    int count = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      // An eighth digit is finer than a tick and is refused rather than rounded.
      if (++count > 7) return false;
      ticks = ticks * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (count == 0) return false;
    // Scales short fractions up to ticks: "5" is multiplied by ten six times and gives 5,000,000,
    // half a second.
    for (int i = count; i < 7; ++i) ticks *= 10;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

DateTimeParse Refuse(std::string_view text, std::string_view why) {
  return {std::nullopt, fmt::format("not an ISO 8601 date-time ({}): \"{}\"", why, text)};
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  CheckRange(ticks);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// No range check is needed after PartsToTicks: the latest parts it accepts, 9999-12-31
// 23:59:59.999, lie below MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond, DateTimeKind kind)
    : ticks_(PartsToTicks(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

bool DateTime::IsLeapYear(int year) { return chr::year{year}.is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) {
    throw std::out_of_range(fmt::format("no month {} in year {}", month, year));
  }
  const chr::year_month_day_last last{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                      chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}
// Tick 0 is a midnight, so the hours counted since then, modulo 24, are the hour of the day. The
// smaller units work alike and truncate: .9999999 reads as 999 milliseconds.
int DateTime::Hour() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// The added 1 makes day 0 a Monday in an enum that starts at Sunday. For 1970-01-01, (719162 + 1)
// % 7 is 4, Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int year = Year();
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - DayNumber(year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
  return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

// The other Add functions end here, so the range is enforced in one place.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
  return DateTime(AddChecked(ticks_, ticks), kind_);
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddTicks(ScaledTicks(milliseconds, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(ScaledTicks(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
  return AddTicks(ScaledTicks(minutes, TimeSpan::TicksPerMinute));
}
// Moves the wall clock and never asks for the zone. To add elapsed time to a local value across a
// zone change, convert to universal time first.
DateTime DateTime::AddHours(double hours) const {
  return AddTicks(ScaledTicks(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double days) const {
  return AddTicks(ScaledTicks(days, TimeSpan::TicksPerDay));
}

// At +01:00, 07:02:40 local becomes 06:02:40 universal. A wall time in a repeated hour names two
// instants; OffsetAtLocal picks which.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const std::int64_t offset = LocalZone::OffsetAtLocal(ticks_).Ticks();
  return DateTime(Clamp(ticks_ - offset), DateTimeKind::Utc);
}

// An unspecified value is read as universal here but as local in ToUniversalTime, so set the kind
// first when it is known.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t offset = LocalZone::OffsetAtUtc(ticks_).Ticks();
  return DateTime(Clamp(ticks_ + offset), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Integer division truncates toward zero, so half a second before the epoch gives 0.
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t highest = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Checking the seconds before the multiplication below keeps it from overflowing. The bounds are
  // -62,135,596,800 and 253,402,300,799.
  if (seconds < lowest || seconds > highest) ThrowOutOfRange();
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const {
  const chr::year_month_day date = CalendarDate(ticks_);
  std::string text = fmt::format(
      "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), Hour(), Minute(),
      Second());
  if (const std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond; fraction != 0) {
    // Padding to seven digits keeps leading zeros: 50 ticks become "0000050" and then ".000005".
    // The fraction is not zero, so a digit always remains after the trim.
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.';
    text += digits;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // Offsets with seconds (the local mean times of old dates) are written to the minute;
    // reading back keeps the wall time exact all the same, see ParseIso.
    const std::int64_t minutes = LocalZone::OffsetAtLocal(ticks_).Ticks() /
                                 TimeSpan::TicksPerMinute;
    // The sign is written apart from the hours, since -30 minutes has 0 whole hours and would lose
    // it; this gives "-00:30".
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  }
  return text;
}

DateTimeParse DateTime::ParseIso(std::string_view text) {
  IsoReader in(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!(in.Digits(4, year) && in.Literal('-') && in.Digits(2, month) && in.Literal('-') &&
        in.Digits(2, day))) {
    return Refuse(text, "expected yyyy-MM-dd");
  }
  if (!(in.Literal('T') && in.Digits(2, hour) && in.Literal(':') && in.Digits(2, minute) &&
        in.Literal(':') && in.Digits(2, second))) {
    return Refuse(text, "expected THH:mm:ss after the date");
  }
  std::int64_t fraction = 0;
  if (in.Literal('.') && !in.Fraction(fraction)) {
    return Refuse(text, "expected 1 to 7 fraction digits");
  }
  // DaysInMonth and PartsToTicks throw on bad fields, so these checks must come first to keep a
  // refusal a returned value. Four digits can still spell year 0000.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return Refuse(text, "no such day");
  }
  if (hour > 23 || minute > 59 || second > 59) return Refuse(text, "no such time of day");
  // The fraction is less than a second, so even the last second of 9999 stays within MaxTicks.
  const std::int64_t wall = PartsToTicks(year, month, day, hour, minute, second, 0) + fraction;

  if (in.AtEnd()) return {DateTime(wall, DateTimeKind::Unspecified), {}};
  if (in.Literal('Z')) {
    if (!in.AtEnd()) return Refuse(text, "text after Z");
    return {DateTime(wall, DateTimeKind::Utc), {}};
  }
  // Read before Literal steps past it, because the sign is needed again once the offset's digits
  // are known.
  const char sign = in.Peek();
  int offsetHours = 0, offsetMinutes = 0;
  if (!((in.Literal('+') || in.Literal('-')) && in.Digits(2, offsetHours) && in.Literal(':') &&
        in.Digits(2, offsetMinutes) && in.AtEnd())) {
    return Refuse(text, "expected Z, +HH:mm, -HH:mm or nothing after the time");
  }
  if (offsetHours > 14 || offsetMinutes > 59) return Refuse(text, "offset out of range");
  // The sign covers hours and minutes together: -03:30 is minus 210 minutes, not -3 hours plus 30
  // minutes.
  const std::int64_t offset = (sign == '-' ? -1 : 1) *
                              (offsetHours * TimeSpan::TicksPerHour +
                               offsetMinutes * TimeSpan::TicksPerMinute);

  // A text written here in the same zone names the local wall time directly; keeping it
  // as it stands avoids losing the seconds of an offset that was written to the minute, and
  // keeps a wall time of the repeated hour as written.
  if (LocalZone::OffsetAtLocal(wall).Ticks() / TimeSpan::TicksPerMinute ==
      offset / TimeSpan::TicksPerMinute) {
    return {DateTime(wall, DateTimeKind::Local), {}};
  }
  const std::int64_t utc = wall - offset;
  // Checked here because the constructor would throw: 0001-01-01T00:00:00+01:00 is a valid wall
  // time, but its instant lies before tick 0.
  if (utc < MinTicks || utc > MaxTicks) return Refuse(text, "instant out of range");
  // The instant is kept but the written offset is not; the result carries this device's wall time.
  return {DateTime(utc, DateTimeKind::Utc).ToLocalTime(), {}};
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
  return out << value.ToIsoString();
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) {
  return out << span.Ticks() << " ticks";
}

}  // namespace engine
