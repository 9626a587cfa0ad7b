// CommonUtils: small functions shared by every subsystem: the comma lists of the remote
// settings, numbers and game-type names, map access with defaults, cyclic index arithmetic,
// and time and date conversions.
//
// No function here throws on bad text: the failure is logged through DebugLog and answered
// with a fixed value, documented on each function.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/core/game_type.h"
#include "engine/render/color.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

class CommonUtils {
 public:
  // ---- Text and number parsing ----

  // The pieces between commas and full-width commas (U+FF0C), empty pieces dropped. Pieces
  // are not trimmed. An empty text gives no pieces.
  static std::vector<std::string> SplitList(std::string_view str);

  // True when both have at least one element and equally many.
  template <class A, class B>
  static bool SameLength(const A& array1, const B& array2) {
    return std::size(array1) > 0 && std::size(array1) == std::size(array2);
  }

  // A decimal integer with an optional sign and surrounding white space, in the 32-bit range.
  // Any other text logs "toInt32 error:" with the text and gives 0; a caller that must tell a
  // bad entry from 0 tests the text itself.
  static int ToInt(std::string_view str);

  // The game type named exactly (case matters) by `gameType`, or given by its number. Any
  // other text logs "UnKnown game type:" with the text and the reason, and gives UNKNOW:
  // never a real game, so that callers can skip the entry.
  static GameType ParseGameType(std::string_view gameType);

  // ---- Reward texts ----

  // A reward text such as "coin20": its kind is the first run of ASCII letters anywhere in it,
  // its amount the first run of decimal digits anywhere in it (-1 when there is none, or, with
  // "toInt32 error:" logged, when the run does not fit an int). A text without letters logs
  // "UnKnown rewards:" with the text and gives false with kind "unKnown" and amount -1.
  static bool ParseReward(std::string_view rewardStr, std::string& kind, int& amount);
  // The text begins with "oneMore", in any letter case.
  static bool IsOneMoreReward(std::string_view rewardStr);
  // The text begins with "coin" (case matters) or is a one-more reward.
  static bool IsCoinReward(std::string_view rewardStr);

  // ---- Map access ----

  // The value under `key`; when there is none, a default-constructed value is stored and
  // returned.
  template <class Map, class Key>
  static typename Map::mapped_type& GetOrCreate(Map& dictionary, const Key& key) {
    auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    return dictionary.emplace(key, typename Map::mapped_type{}).first->second;
  }

  // The value under `key`, or the value type's empty value (0, an empty text, a colour with
  // all four components 0).
  template <class Map, class Key>
  static typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key) {
    using V = typename Map::mapped_type;
    auto found = dictionary.find(key);
    if (found != dictionary.end()) return found->second;
    if constexpr (std::is_same_v<V, engine::Color>) {
      return engine::Color::Clear();
    } else {
      return V{};
    }
  }

  template <class Map, class Key, class Value>
  static typename Map::mapped_type GetOrDefault(const Map& dictionary, const Key& key,
                                                const Value& defaultValue) {
    auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : typename Map::mapped_type(defaultValue);
  }

  // Adds the pair only when `key` is absent; an existing value is never replaced.
  template <class Map, class Key, class Value>
  static void AddIfAbsent(Map& dictionary, const Key& key, Value&& value) {
    dictionary.try_emplace(key, std::forward<Value>(value));
  }

  // ---- Index arithmetic ----

  // `currentIndex + 1` when that is below the size, else 0.
  template <class List>
  static int NextIndex(const List& input, int currentIndex) {
    int next = currentIndex + 1;
    return next < static_cast<int>(std::size(input)) ? next : 0;
  }

  // The same, from the position of `value` (a value that is not in the list gives 0). Named
  // apart from NextIndex so that a list of ints cannot pick the wrong form.
  template <class List, class Value>
  static int NextIndexOf(const List& input, const Value& value) {
    auto found = std::find(std::begin(input), std::end(input), value);
    if (found == std::end(input)) return 0;
    return NextIndex(input, static_cast<int>(std::distance(std::begin(input), found)));
  }

  // Steps forward from `from` to `to` around the collection: `to - from`, plus the size when
  // `to` lies before `from`.
  template <class Collection>
  static int CyclicDistance(const Collection& collection, int from, int to) {
    int distance = to - from;
    return to < from ? distance + static_cast<int>(std::size(collection)) : distance;
  }

  // The indices met when stepping forward from `from` (included) to `to` (excluded), wrapping
  // from the last index to 0. With 5 items, from 3 to 1 gives 3, 4, 0.
  template <class Collection>
  static std::vector<int> CyclicRange(const Collection& collection, int from, int to) {
    int count = static_cast<int>(std::size(collection));
    int steps = CyclicDistance(collection, from, to);
    std::vector<int> indices;
    if (count <= 0 || steps <= 0) return indices;
    indices.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) indices.push_back((from + i) % count);
    return indices;
  }

  // The items' text forms with `splitChar` between neighbours; "" for an empty collection.
  template <class Collection, class Separator>
  static std::string Join(const Collection& collection, const Separator& splitChar) {
    std::string text;
    bool first = true;
    for (const auto& item : collection) {
      if (!first) fmt::format_to(std::back_inserter(text), "{}", splitChar);
      fmt::format_to(std::back_inserter(text), "{}", item);
      first = false;
    }
    return text;
  }

  // ---- Time and colour ----

  // "HH:MM:SS" with the span's total whole hours (25 h 3 min 4 s gives "25:03:04"); a negative
  // component shows as "00".
  static std::string FormatHms(engine::TimeSpan timeSpan);

  // Whole seconds since 1970-01-01 00:00:00 UTC of the date in universal time, the fraction
  // dropped toward zero.
  static std::int64_t ToUnixSeconds(const engine::DateTime& date);
  // The local date-time `unix` seconds after the epoch, with the zone rules in force at that
  // instant (so that ToUnixSeconds gives `unix` back, summer time included).
  static engine::DateTime FromUnixSeconds(std::int64_t unix);

  // Days from `d1` to the later `d2` by their local calendar dates: 1 for any time on the next
  // day, New Year included; the times of day never count. A `d2` in an earlier year than
  // `d1` gives 0; within one year an earlier `d2` gives a negative count.
  static double DaysBetween(const engine::DateTime& d2, const engine::DateTime& d1);

  // "#RRGGBB" or "#RRGGBBAA" (and the other forms the engine's colour parse knows); a text
  // that does not parse logs an error and gives a colour with all four components 0.
  static engine::Color ParseHtmlColor(std::string_view hexColor);

 private:
  static std::string TwoDigits(long long value);
};
