/*
 * Turns a clock text into a moment of the current day, falling back to the start of that day, with
 * a logged error, when the text is unusable.
 */
#include "app/base/parse_util.h"

#include <charconv>
#include <vector>

#include "engine/base/strings.h"
#include "engine/time/wall_clock.h"

namespace {

// U+FF1A FULLWIDTH COLON in UTF-8.
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";

}  // namespace

std::string_view ParseUtil::Trim(std::string_view text) { return engine::TrimAsciiSpace(text); }

engine::DateTime ParseUtil::ParseTodayTime(std::string_view timeStr) {
  engine::DateTime today = engine::WallClock::Now().Date();
  // Empty pieces vanish, so "12::30" has only two and fails; pieces beyond the third are ignored.
  std::vector<std::string_view> parts = engine::SplitNonEmpty(timeStr, {":", kFullWidthColon});
  int values[3] = {0, 0, 0};
  bool ok = parts.size() >= 3;
  for (size_t i = 0; ok && i < 3; ++i) {
    std::string_view part = Trim(parts[i]);
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    // The number must fill its whole piece: "5x" stops short and fails, while " 5 " passes because
    // it was trimmed.
    ok = !part.empty() && error == std::errc() && end == part.data() + part.size();
  }
  ok = ok && values[0] >= 0 && values[0] < 24 && values[1] >= 0 && values[1] < 60 &&
       values[2] >= 0 && values[2] < 60;
  if (!ok) {
    DebugLog::LogError(fmt::format("ParseTodayTime: '{}' is not a time of day", timeStr));
    return today;
  }
  return today.Add(engine::TimeSpan(values[0], values[1], values[2]));
}
