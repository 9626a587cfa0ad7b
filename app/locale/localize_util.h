// LocalizeUtil: how the rest of the game asks for a text by its key, and the composite
// formatting ("{0}", "{1}", doubled braces for literal ones) that localized texts use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/base/debug_log.h"

class LocalizeUtil {
 public:
  // The key's text in the shown language. "" for an empty key (quietly) and for a key that
  // the table lacks (logged as "get string for <key> failured").
  static std::string GetString(std::string_view key);
  // The same without logging, and the entry's font name ("" when there is no entry).
  static std::string GetStringWithFont(std::string_view key, std::string& fontName);

  // Replaces "{n}" (optionally "{n,width}" or "{n:format}", whose extras are ignored) by
  // args[n] and "{{" / "}}" by one brace. Nothing for a placeholder beyond `args` or a stray
  // brace: the caller keeps what it showed before.
  static std::optional<std::string> Format(std::string_view pattern,
                                           const std::vector<std::string>& args);

  // The text forms of any values, for Format and MultiText::SetFormatText.
  template <class... T>
  static std::vector<std::string> Args(const T&... values) {
    return {DebugLog::TextOf(values)...};
  }
};
