// ParseUtil: enumeration values and times of day from configuration texts.
// DictionaryUtil: map writes that replace or keep.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "app/core/enum_names.h"
#include "engine/time/date_time.h"

class ParseUtil {
 public:
  // The value named by `str` (exactly, blanks around it allowed) or given by the number of a
  // named value. Any other non-empty text logs an error; an empty or unknown text gives the
  // enumeration's fallback, which for GameType is UNKNOW, never a real game.
  template <NamedEnum T>
  static T ParseEnum(std::string_view str) {
    std::string_view text = Trim(str);
    if (auto value = EnumParse<T>(text, /*ignoreCase=*/false, /*definedOnly=*/true)) return *value;
    if (!text.empty()) {
      DebugLog::LogError(fmt::format("ParseEnum: '{}' is not a value of {}", str,
                                     EnumInfoOf<T>().typeName));
    }
    return EnumInfoOf<T>().fallback;
  }

  // Today's local date at the time of day in `timeStr`: hour, minute and second separated by
  // colons or full-width colons (U+FF1A), empty parts dropped ("8:05:00", "8::05:00"). A text
  // without three numbers that make a time of day logs an error and gives today's midnight.
  static engine::DateTime ParseTodayTime(std::string_view timeStr);

 private:
  static std::string_view Trim(std::string_view text);
};

class DictionaryUtil {
 public:
  // Stores `value` under `key`, adding or replacing.
  template <class Map, class Key, class Value>
  static Map& Set(Map& dict, const Key& key, Value&& value) {
    dict.insert_or_assign(key, std::forward<Value>(value));
    return dict;
  }
  // Adds `value` under `key` only when the key is absent.
  template <class Map, class Key, class Value>
  static Map& AddIfAbsent(Map& dict, const Key& key, Value&& value) {
    dict.try_emplace(key, std::forward<Value>(value));
    return dict;
  }
};
