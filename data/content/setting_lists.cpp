/*
 * Both wrappers go through ParseInt and differ only in their answer to a bad entry: a log and -1,
 * or an exception.
 */
#include "data/content/setting_lists.h"

#include <charconv>
#include <stdexcept>

#include "app/base/debug_log.h"

namespace setting_lists {

std::optional<int> ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the parse to reach the end refuses "12a", and 3000000000 fails as out of range
  // instead of wrapping.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int ToIntOrMinusOne(std::string_view text) {
  if (auto value = ParseInt(text)) return *value;
  DebugLog::LogError("toInt32 error:" + std::string(text));
  return -1;
}

int ToIntStrict(std::string_view text) {
  if (auto value = ParseInt(text)) return *value;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not an integer");
}

}  // namespace setting_lists
