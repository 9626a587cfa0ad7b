// Reading the comma lists of the remote settings' text fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setting_lists {

// Splits at "," and at the full-width comma U+FF0C, dropping empty entries; an empty text
// gives an empty list. Entries are not trimmed.
std::vector<std::string> SplitList(std::string_view text);

// A decimal 32-bit integer with an optional sign and nothing else around it.
std::optional<int> ParseInt(std::string_view text);

// ParseInt, or -1 with the logged error "toInt32 error:<text>".
int ToIntOrMinusOne(std::string_view text);

// ParseInt, or std::invalid_argument naming the text.
int ToIntStrict(std::string_view text);

}  // namespace setting_lists
