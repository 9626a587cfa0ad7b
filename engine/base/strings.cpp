/*
 * Trims, lower-cases and splits text; trimming and splitting return views, so the caller's text
 * must outlive them.
 */
#include "engine/base/strings.h"

#include <cctype>

namespace engine {

std::string_view TrimAsciiSpace(std::string_view text) {
  // isspace is undefined for most negative values, which a plain char can hold for non-ASCII
  // bytes.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLowerAscii(c);
  return lower;
}

// With "," as separator, "a,,b" gives "a" at i = 1, drops the empty piece at i = 2 and gives "b"
// in the last flush.
std::vector<std::string_view> SplitNonEmpty(std::string_view text,
                                            std::initializer_list<std::string_view> separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  std::size_t i = 0;
  const auto flush = [&](std::size_t end) {
    if (end > start) pieces.push_back(text.substr(start, end - start));
  };
  while (i < text.size()) {
    std::size_t matched = 0;
    for (std::string_view separator : separators) {
      // The first match in list order wins, so a longer separator must precede its own prefix.
      if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        matched = separator.size();
        break;
      }
    }
    if (matched == 0) {
      ++i;
      continue;
    }
    flush(i);
    i += matched;
    start = i;
  }
  flush(text.size());
  return pieces;
}

}  // namespace engine
