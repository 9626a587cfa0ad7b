// AnalyticsManager: sends the events of the AnalyticsEvent vocabulary with parameter maps whose
// values may be of any type; each value goes out as its text form (texts and characters as
// they are, numbers in decimal, enumeration values by name, flags as "true" or "false"). An
// absent map sends nothing. A value that has no text form (an absent value inside a map, a
// number that is not finite) fails the whole event: the failure is logged as an error and
// nothing is sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/ordered_map.hpp>

#include "app/base/analytics_event.h"
#include "app/core/enum_names.h"

// One parameter value as the caller gave it; turned into text when the event is sent.
class AnalyticsValue {
 public:
  AnalyticsValue() = default;  // absent
  AnalyticsValue(std::nullopt_t) {}  // NOLINT: absent
  AnalyticsValue(std::string text) : value_(std::move(text)) {}  // NOLINT
  AnalyticsValue(std::string_view text) : value_(std::string(text)) {}  // NOLINT
  // A null pointer is an absent value.
  AnalyticsValue(const char* text) {  // NOLINT
    if (text) value_ = std::string(text);
  }
  AnalyticsValue(bool flag) : value_(flag) {}  // NOLINT
  // A character is a text of one character, not its code.
  AnalyticsValue(char c) : value_(std::string(1, c)) {}  // NOLINT
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
  AnalyticsValue(I number) {  // NOLINT
    if constexpr (std::is_signed_v<I>) {
      value_ = static_cast<std::int64_t>(number);
    } else {
      value_ = static_cast<std::uint64_t>(number);
    }
  }
  AnalyticsValue(float number) : value_(number) {}  // NOLINT
  AnalyticsValue(double number) : value_(number) {}  // NOLINT
  // Enumeration values by name (by number when the value has no name).
  template <class E>
    requires std::is_enum_v<E>
  AnalyticsValue(E value) : value_(EnumText(value)) {}  // NOLINT
  template <class T>
  AnalyticsValue(const std::optional<T>& value) {  // NOLINT
    if (value) *this = AnalyticsValue(*value);
  }

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }
  // The text form; throws std::invalid_argument for a value that has none.
  std::string ToText() const;

 private:
  std::variant<std::monostate, std::string, bool, std::int64_t, std::uint64_t, float, double>
      value_;
};

// Parameter names to values, in insertion order.
using AnalyticsParams = nlohmann::ordered_map<std::string, AnalyticsValue>;

class AnalyticsManager {
 public:
  // `valueSum` is accepted and not sent.
  static void SendEvent(AnalyticsEvent event, float valueSum,
                        const std::optional<AnalyticsParams>& parameters);
  static void SendEvent(AnalyticsEvent event, const std::optional<AnalyticsParams>& parameters);
  // A map of one entry; an absent value becomes the empty text.
  static void SendEvent(AnalyticsEvent event, const std::string& key, const AnalyticsValue& value);
};
