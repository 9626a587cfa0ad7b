// Small text helpers shared by the parsers of settings, tables and colours.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `text` without the ASCII white space (space, tab, line breaks, vertical tab, form feed) at
// either end.
std::string_view TrimAsciiSpace(std::string_view text);

// The pieces of `text` between any of `separators` (each one or more bytes, so a full-width
// comma works as well as ','), left to right. Empty pieces are dropped; the pieces are not
// trimmed. The views point into `text`.
std::vector<std::string_view> SplitNonEmpty(std::string_view text,
                                            std::initializer_list<std::string_view> separators);

// ASCII letters lower-cased; every other byte (UTF-8 included) as it is. Unlike std::tolower
// it does not depend on the C locale.
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ToLowerAscii(std::string_view text);

// True when `a` and `b` are equal once ASCII letters are lower-cased.
constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  }
  return true;
}

// The value 0-15 of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte written by the two hexadecimal digits `high` and `low`; nothing when either is no
// hexadecimal digit.
constexpr std::optional<std::uint8_t> ParseHexByte(char high, char low) {
  const int h = HexDigitValue(high);
  const int l = HexDigitValue(low);
  if (h < 0 || l < 0) return std::nullopt;
  return static_cast<std::uint8_t>(h * 16 + l);
}

}  // namespace engine
