// Names of enumeration values, for the places where the stored data and the settings use them:
// map keys and key suffixes in JSON and preferences, game-type names in the remote settings,
// language codes. C++ has no reflection, so an enumeration that needs its names declares one
// table next to itself and a `DescribeEnum` function found by argument-dependent lookup:
//
//   inline constexpr EnumEntry<GameType> kGameTypeEntries[] = {{GameType::FLOW, "FLOW"}, ...};
//   constexpr EnumInfo<GameType> DescribeEnum(GameType) {
//     return {"GameType", kGameTypeEntries, GameType::UNKNOW};
//   }
//
// The fallback is what a text that names no value parses to (`ParseUtil::ParseEnum`).
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/strings.h"

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
struct EnumInfo {
  std::string_view typeName;
  std::span<const EnumEntry<E>> entries;
  E fallback{};
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { DescribeEnum(e) } -> std::same_as<EnumInfo<E>>;
};

namespace enum_names_detail {

using engine::EqualsIgnoreAsciiCase;
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return EqualsIgnoreAsciiCase(a, b); }

// A decimal integer with an optional sign and nothing else.
inline std::optional<long long> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace enum_names_detail

template <NamedEnum E>
constexpr EnumInfo<E> EnumInfoOf() {
  return DescribeEnum(E{});
}

// The value's name, or an empty text for a value without one.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumInfoOf<E>().entries) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// The value's text form: its name, or its number for a value without a name.
template <class E>
  requires std::is_enum_v<E>
std::string EnumText(E value) {
  if constexpr (NamedEnum<E>) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<long long>(value));
}

// True when the value is one of the named values.
template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
  for (const auto& entry : EnumInfoOf<E>().entries) {
    if (entry.value == value) return true;
  }
  return false;
}

// The value whose name is `name`: an exact match first, then, when asked, one ignoring case.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
  for (const auto& entry : EnumInfoOf<E>().entries) {
    if (entry.name == name) return entry.value;
  }
  if (ignoreCase) {
    for (const auto& entry : EnumInfoOf<E>().entries) {
      if (enum_names_detail::EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
  }
  return std::nullopt;
}

// A value from its name or from a decimal number. With `definedOnly` a number must be one of
// the named values; otherwise any number of the underlying type is taken, as stored data may
// hold values that a later version named.
template <class E>
  requires std::is_enum_v<E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false, bool definedOnly = true) {
  if constexpr (NamedEnum<E>) {
    if (auto named = EnumFromName<E>(text, ignoreCase)) return named;
  }
  auto number = enum_names_detail::ParseInteger(text);
  if (!number) return std::nullopt;
  using U = std::underlying_type_t<E>;
  if (!std::in_range<U>(*number)) return std::nullopt;
  E value = static_cast<E>(static_cast<U>(*number));
  if constexpr (NamedEnum<E>) {
    if (definedOnly && !EnumIsDefined(value)) return std::nullopt;
  }
  return value;
}
