#include "app/base/parse_util.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "engine/time/wall_clock.h"

namespace {

// U+FF1A FULLWIDTH COLON in UTF-8.
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";

std::vector<std::string_view> SplitAtColons(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  size_t i = 0;
  auto flush = [&](size_t end) {
    if (end > start) parts.push_back(text.substr(start, end - start));
  };
  while (i < text.size()) {
    if (text[i] == ':') {
      flush(i);
      start = i = i + 1;
    } else if (text.substr(i, kFullWidthColon.size()) == kFullWidthColon) {
      flush(i);
      start = i = i + kFullWidthColon.size();
    } else {
      ++i;
    }
  }
  flush(text.size());
  return parts;
}

}  // namespace

std::string_view ParseUtil::Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

engine::DateTime ParseUtil::ParseTodayTime(std::string_view timeStr) {
  engine::DateTime today = engine::WallClock::Now().Date();
  std::vector<std::string_view> parts = SplitAtColons(timeStr);
  int values[3] = {0, 0, 0};
  bool ok = parts.size() >= 3;
  for (size_t i = 0; ok && i < 3; ++i) {
    std::string_view part = Trim(parts[i]);
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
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
