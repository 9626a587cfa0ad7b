/*
 * Parses and formats the small texts of settings and rewards, and converts dates. The parsers do
 * not throw on malformed text themselves: they log an error and return a fallback, so a caller
 * that must tell a real 0 from a failed one has to check the text itself.
 */
#include "app/base/common_utils.h"

#include <charconv>
#include <limits>

#include "app/base/debug_log.h"
#include "engine/base/strings.h"

namespace {

// U+FF0C FULLWIDTH COMMA in UTF-8.
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";

}  // namespace

// Splits at ASCII and full-width commas alike. The pieces are copied, so the result does not
// depend on the lifetime of the input.
std::vector<std::string> CommonUtils::SplitList(std::string_view str) {
  std::vector<std::string> pieces;
  for (std::string_view piece : engine::SplitNonEmpty(str, {",", kFullWidthComma})) {
    pieces.emplace_back(piece);
  }
  return pieces;
}

int CommonUtils::ToInt(std::string_view str) {
  std::string_view text = engine::TrimAsciiSpace(str);
  // A sign of its own after the plus ("+-5") is no number.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: " 42 " and "+42" give 42, while "42x", an empty text or a
  // number beyond int logs an error and gives 0.
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return value;
  DebugLog::LogError(fmt::format("toInt32 error:{}", str));
  return 0;
}

GameType CommonUtils::ParseGameType(std::string_view gameType) {
  // Blanks around the name are allowed: the comma lists of the settings are not trimmed.
  if (auto value = EnumParse<GameType>(engine::TrimAsciiSpace(gameType), /*ignoreCase=*/false, /*definedOnly=*/true)) {
    return *value;
  }
  DebugLog::LogError(fmt::format("UnKnown game type:{}   '{}' is not a value of GameType", gameType,
                                 gameType));
  return GameType::UNKNOW;
}

std::string CommonUtils::TwoDigits(long long value) {
  // Negative values are shown as zero; 7 becomes "07" and 123 stays "123".
  if (value < 0) return "00";
  if (value < 10) return fmt::format("0{}", value);
  return fmt::format("{}", value);
}

std::string CommonUtils::FormatHms(engine::TimeSpan timeSpan) {
  // Total hours, not the hour within a day, so 93789 seconds come out as "26:03:09".
  long long totalHours = timeSpan.Ticks() / engine::TimeSpan::TicksPerHour;
  return fmt::format("{}:{}:{}", TwoDigits(totalHours), TwoDigits(timeSpan.Minutes()),
                     TwoDigits(timeSpan.Seconds()));
}

std::int64_t CommonUtils::ToUnixSeconds(const engine::DateTime& date) { return date.ToUnixSeconds(); }

engine::DateTime CommonUtils::FromUnixSeconds(std::int64_t unix) {
  return engine::DateTime::FromUnixSeconds(unix).ToLocalTime();
}

double CommonUtils::DaysBetween(const engine::DateTime& d2, const engine::DateTime& d1) {
  auto localDate = [](const engine::DateTime& d) {
    // UTC values move to local time before the time of day is cut off, so calendar days are
    // counted: 23:50 to 00:10 the next day is 1.
    return (d.Kind() == engine::DateTimeKind::Utc ? d.ToLocalTime() : d).Date();
  };
  engine::DateTime later = localDate(d2);
  engine::DateTime earlier = localDate(d1);
  if (later.Year() < earlier.Year()) return 0;
  return static_cast<double>((later - earlier).Days());
}

engine::Color CommonUtils::ParseHtmlColor(std::string_view hexColor) {
  if (auto color = engine::Color::Parse(hexColor)) return *color;
  DebugLog::LogError(fmt::format("ParseHtmlColor: '{}' is not a colour", hexColor));
  return engine::Color::Clear();
}

bool CommonUtils::ParseReward(std::string_view rewardStr, std::string& kind, int& amount) {
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Set first, so that a text without letters leaves these values behind with the false result.
  kind = "unKnown";
  amount = -1;
  auto letters = std::find_if(rewardStr.begin(), rewardStr.end(), isLetter);
  if (letters == rewardStr.end()) {
    DebugLog::LogError(fmt::format("UnKnown rewards:{}", rewardStr));
    return false;
  }
  kind.assign(letters, std::find_if_not(letters, rewardStr.end(), isLetter));
  // The search starts again from the beginning, so "coin50" and "50coin" both give "coin" and 50.
  // Only the first run of each sort counts: "hint_half2" gives "hint" and 2. Without digits the
  // amount stays -1 and the result is still true.
  auto digits = std::find_if(rewardStr.begin(), rewardStr.end(), isDigit);
  if (digits != rewardStr.end()) {
    const auto end = std::find_if_not(digits, rewardStr.end(), isDigit);
    const std::string_view run = rewardStr.substr(static_cast<size_t>(digits - rewardStr.begin()),
                                                  static_cast<size_t>(end - digits));
    std::int64_t value = 0;
    bool fits = true;
    for (char c : run) {
      value = value * 10 + (c - '0');
      // Tested after every digit, so the 64-bit value cannot overflow however long the run is.
      // "2147483648" is one too many: it is logged and the amount stays -1.
      if (value > std::numeric_limits<int>::max()) {
        fits = false;
        break;
      }
    }
    if (fits) {
      amount = static_cast<int>(value);
    } else {
      DebugLog::LogError(fmt::format("toInt32 error:{}", run));
    }
  }
  return true;
}

bool CommonUtils::IsOneMoreReward(std::string_view rewardStr) {
  constexpr std::string_view prefix = "onemore";
  if (rewardStr.size() < prefix.size()) return false;
  return engine::ToLowerAscii(rewardStr.substr(0, prefix.size())) == prefix;
}

bool CommonUtils::IsCoinReward(std::string_view rewardStr) {
  // The "coin" prefix is case-sensitive, while "onemore" matches in any case: "OneMore2" counts as
  // coins, "Coin5" does not.
  return rewardStr.substr(0, 4) == "coin" || IsOneMoreReward(rewardStr);
}
