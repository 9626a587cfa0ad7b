// Reading the numbers of the remote settings' comma lists (the lists themselves are split by
// CommonUtils::SplitList). A section tells a bad entry apart: some take it as -1 with a log,
// others stop building their tables at it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setting_lists {

// A decimal 32-bit integer with an optional sign and nothing else around it.
std::optional<int> ParseInt(std::string_view text);

// ParseInt, or -1 with the logged error "toInt32 error:<text>".
int ToIntOrMinusOne(std::string_view text);

// ParseInt, or std::invalid_argument naming the text.
int ToIntStrict(std::string_view text);

}  // namespace setting_lists
