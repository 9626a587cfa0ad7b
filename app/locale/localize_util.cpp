/*
 * Looks up texts through the language manager and fills numbered placeholders. Both lookups return
 * copies, so a caller's text survives a table reload. Formatting is a separate step that knows
 * nothing of keys or languages: the caller passes it the text it was given.
 */
#include "app/locale/localize_util.h"

#include <charconv>

#include "app/locale/languages_manager.h"

std::string LocalizeUtil::GetString(std::string_view key) {
  if (key.empty()) return "";
  LanguagesManager* manager = LanguagesManager::Instance();
  const LanguageString* entry = manager ? manager->GetLanguage(key) : nullptr;
  if (entry) return entry->Str;
  DebugLog::LogError(fmt::format("get string for {} failured", key));
  return "";
}

std::string LocalizeUtil::GetStringWithFont(std::string_view key, std::string& fontName) {
  // Cleared first, so a failed lookup cannot leave the font of an earlier one in the caller's
  // variable.
  fontName.clear();
  if (key.empty()) return "";
  LanguagesManager* manager = LanguagesManager::Instance();
  const LanguageString* entry = manager ? manager->GetLanguage(key) : nullptr;
  if (!entry) return "";
  fontName = entry->FontName;
  return entry->Str;
}

// One pass over the pattern: "{0}/{1}" with "3" and "10" gives "3/10", and "{{0}}" gives the
// literal "{0}". Arguments go in verbatim, so braces inside them are not read as placeholders.
std::optional<std::string> LocalizeUtil::Format(std::string_view pattern,
                                                const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    // Cuts off width and format: "{1,5}" leaves "1". Without either, `digits` is npos and the
    // whole inside is the number.
    size_t digits = inside.find_first_of(",:");
    std::string_view number = inside.substr(0, digits);
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    size_t index = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The number must be used up entirely, so "{}", "{1x}", "{-1}" and an index too large for
    // size_t all fail.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
      return std::nullopt;
    }
    if (index >= args.size()) return std::nullopt;
    out += args[index];
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}
