/*
 * Ties each rule page to its stored key and level feature, and picks the first page still to be
 * shown.
 */
#include "games/pathdraw/onestroke/model/onestroke_rule_pages.h"

namespace OneStroke {

std::string_view RulePageKey(int page) {
  switch (page) {
    case 0: return KEY_GUIDE_SHOWN_MORETHANONELINE;
    case 1: return KEY_GUIDE_SHOWN_DIRECTION;
    case 2: return KEY_GUIDE_SHOWN_TRIGGERHOLE;
    case 3: return KEY_GUIDE_SHOWN_WORMHOLE;
    default: return {};
  }
}

// The case numbers must match those of RulePageKey, or a page would be judged by another page's
// key.
bool RulePageApplies(int page, const RuleFlags& flags) {
  switch (page) {
    case 0: return flags.hasMoreThanOneLine;
    case 1: return flags.hasDirectionLine;
    case 2: return flags.hasTriggerHole;
    case 3: return flags.hasWormHole;
    default: return false;
  }
}

// With one-way lines already seen and wormholes not, the result is 3. The callback is asked only
// about features the level has.
int GetFirstUnshownPage(const RuleFlags& flags, const std::function<bool(std::string_view key)>& shown) {
  for (int page = 0; page < kRulePages; ++page) {
    if (RulePageApplies(page, flags) && !shown(RulePageKey(page))) return page;
  }
  return -1;
}

std::string RulePageAnalyticsFrom(int page) { return "OneStroke_" + std::to_string(page + 1); }

}  // namespace OneStroke
