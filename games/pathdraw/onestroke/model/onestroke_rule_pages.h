// Which rule page of the one-stroke dialog to show and which stored keys mark a page as seen:
// 0 several lines between two nodes, 1 one-way lines, 2 triggers, 3 wormholes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "games/pathdraw/onestroke/model/onestroke_board.h"

namespace OneStroke {

inline constexpr std::string_view KEY_GUIDE_SHOWN_MORETHANONELINE = "KEY_GUIDE_SHOWN_MORETHANONELINE";
inline constexpr std::string_view KEY_GUIDE_SHOWN_WORMHOLE = "KEY_GUIDE_SHOWN_WORMHOLE";
inline constexpr std::string_view KEY_GUIDE_SHOWN_DIRECTION = "KEY_GUIDE_SHOWN_DIRECTION";
inline constexpr std::string_view KEY_GUIDE_SHOWN_TRIGGERHOLE = "KEY_GUIDE_SHOWN_TRIGGERHOLE";
inline constexpr std::string_view COLOR_SELECTED = "#F5315BFF";
inline constexpr std::string_view COLOR_UNSELECTED = "#C2C8D6FF";
inline constexpr int kRulePages = 4;

// The stored key of a page; empty for an index outside the pages.
std::string_view RulePageKey(int page);
// Whether the level has the feature of the page (only then does showing it mark it seen).
bool RulePageApplies(int page, const RuleFlags& flags);
// The first page, in page order, whose feature the level has and that was not yet seen; -1
// when none. `shown` reads a stored key.
int GetFirstUnshownPage(const RuleFlags& flags, const std::function<bool(std::string_view key)>& shown);
// The analytics parameter "from" of the dialog opening on page i (i = -1 gives "OneStroke_0").
std::string RulePageAnalyticsFrom(int page);

}  // namespace OneStroke
