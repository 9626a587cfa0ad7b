// The one-stroke rule pages: which page opens first, which keys mark a page as seen, and the
// analytics parameter.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/pathdraw/onestroke/model/onestroke_rule_pages.h"

namespace OneStroke {
namespace {

// Checks which rule page opens, given a level's flags and a lookup that says which page keys were
// already seen. The lowest page that applies and is unseen wins, and -1 means there is nothing to
// show. Flags and pages are ordered differently: wormholes are the second flag but page 3, so a
// level with wormholes and triggers opens page 2 first.
TEST(OneStrokeRulePagesTest, PageOrderDecidesNotArgumentOrder) {
  struct Case {
    const char* name;
    RuleFlags flags;
    std::set<std::string> seen;
    int page;
  } cases[] = {
      {"nothing", {}, {}, -1},
      {"parallel lines and one-way", {true, false, true, false}, {}, 0},
      {"parallel seen", {true, false, true, false}, {"KEY_GUIDE_SHOWN_MORETHANONELINE"}, 1},
      {"both seen", {true, false, true, false}, {"KEY_GUIDE_SHOWN_MORETHANONELINE", "KEY_GUIDE_SHOWN_DIRECTION"}, -1},
      {"only wormholes", {false, true, false, false}, {}, 3},
      {"wormhole and trigger", {false, true, false, true}, {}, 2},
      {"trigger seen, wormhole not", {false, true, false, true}, {"KEY_GUIDE_SHOWN_TRIGGERHOLE"}, 3},
      {"seen keys of other features do not matter", {false, false, true, false}, {"KEY_GUIDE_SHOWN_WORMHOLE"}, 1},
  };
  for (const Case& c : cases) {
    // The set has no transparent comparison, so the string_view key is copied into a string for
    // the lookup.
    auto shown = [&](std::string_view key) { return c.seen.contains(std::string(key)); };
    EXPECT_EQ(GetFirstUnshownPage(c.flags, shown), c.page) << c.name;
  }
}

TEST(OneStrokeRulePagesTest, KeysFeaturesAndAnalytics) {
  EXPECT_EQ(RulePageKey(0), "KEY_GUIDE_SHOWN_MORETHANONELINE");
  EXPECT_EQ(RulePageKey(1), "KEY_GUIDE_SHOWN_DIRECTION");
  EXPECT_EQ(RulePageKey(2), "KEY_GUIDE_SHOWN_TRIGGERHOLE");
  EXPECT_EQ(RulePageKey(3), "KEY_GUIDE_SHOWN_WORMHOLE");
  EXPECT_EQ(RulePageKey(4), "");
  const RuleFlags trigger{false, false, true, true};
  EXPECT_FALSE(RulePageApplies(0, trigger));
  EXPECT_TRUE(RulePageApplies(1, trigger));
  EXPECT_TRUE(RulePageApplies(2, trigger));
  EXPECT_FALSE(RulePageApplies(3, trigger));
  EXPECT_FALSE(RulePageApplies(-1, trigger));
  // The analytics name counts from one: page 3 gives 4, and the no-page value -1 gives 0.
  EXPECT_EQ(RulePageAnalyticsFrom(3), "OneStroke_4");
  EXPECT_EQ(RulePageAnalyticsFrom(0), "OneStroke_1");
  EXPECT_EQ(RulePageAnalyticsFrom(-1), "OneStroke_0");
}

}  // namespace
}  // namespace OneStroke
