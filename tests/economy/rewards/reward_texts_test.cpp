// Reward icons and display texts by kind and by the amount's place in the settings.
#include "economy/rewards/reward_texts.h"

#include <string>

#include "tests/economy/economy_fixture.h"

namespace {

// The icon tests depend on the amounts loaded here, since a coin icon follows from the amount's
// place in that table and not from its size alone.
class RewardTextsTest : public EconomyFixture {
 protected:
  void SetUp() override {
    // Timed-reward coin amounts 10, 20, 30, 40, 45, 50, 60 (the built-in table).
    StartUp();
  }
};

TEST_F(RewardTextsTest, SmallIconsByKindAndCoinPlace) {
  // A null `log` means the log is not checked for that case, not that nothing may be logged.
  struct Case {
    const char* text;
    bool newPlayer;
    const char* icon;
    const char* log;
  };
  // In the timed table 10 stands first and gets pile 1, 20 and 30 get pile 2, and 40 and 60 get
  // pile 3, while 15 is not in the table and gets no icon. The flag selects another rule for the
  // same text: coin20 is pile 2 as a timed reward but pile 1 for a new player.
  const Case cases[] = {
      {"coin10", false, "gift-coins-1", nullptr},
      {"coin20", false, "gift-coins-2", nullptr},
      {"coin30", false, "gift-coins-2", nullptr},
      {"coin40", false, "gift-coins-3", nullptr},
      {"coin60", false, "gift-coins-3", nullptr},
      {"coin15", false, "", nullptr},
      // New-player coins: the top amount of the series has its own pile.
      {"coin20", true, "gift-coins-1", nullptr},
      {"coin100", true, "commodity3", nullptr},
      {"xp50", true, "gift-xp", nullptr},
      {"halfOff", false, "gift-free50", nullptr},
      {"oneMore30", false, "gift-palyagain-coins", nullptr},
      {"Coin20", false, "", "UnKnown reward type:Coin"},
      {"gem3", true, "", "UnKnown reward type:gem"},
      {"20", false, "", "UnKnown rewards:20"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a matching line can only come from this lookup.
    log_.Clear();
    EXPECT_EQ(RewardTexts::GetRewardIcon(c.text, c.newPlayer), c.icon) << c.text << " " << c.newPlayer;
    if (c.log) {
      EXPECT_TRUE(log_.Contains(c.log, engine::LogLevel::Error)) << c.text;
    }
  }
}

// Coins are a known kind for the small icons but not for the big ones, so coin10 is logged as an
// unknown type here.
TEST_F(RewardTextsTest, BigIconsHaveNoCoinPile) {
  EXPECT_EQ(RewardTexts::GetRewardBigIcon("xp50"), "gift-big-xp");
  EXPECT_EQ(RewardTexts::GetRewardBigIcon("halfOff"), "gift-big-free50");
  EXPECT_EQ(RewardTexts::GetRewardBigIcon("oneMore5"), "gift-big-palyagain-coins");
  log_.Clear();
  EXPECT_EQ(RewardTexts::GetRewardBigIcon("coin10"), "");
  EXPECT_TRUE(log_.Contains("UnKnown reward type:coin", engine::LogLevel::Error));
  EXPECT_EQ(RewardTexts::GetRewardBigIcon("7"), "");
}

TEST_F(RewardTextsTest, DisplayTextsByKind) {
  struct Case {
    const char* text;
    const char* full;
    const char* shortText;
  };
  // The short form drops the unit for coins but keeps it for xp, and oneMore reads the same in
  // both forms. Kinds are case-sensitive, so Coin20 is not taken as coin20.
  const Case cases[] = {
      {"coin20", "20 coins", "20"},
      {"xp50", "50 xp", "50 xp"},
      {"halfOff", "Hints 50% off", "50% OFF"},
      {"oneMore30", "OneMore & 30 coins", "OneMore & 30 coins"},
      {"Coin20", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardTexts::GetRewardText(c.text), c.full) << c.text;
    EXPECT_EQ(RewardTexts::GetRewardShortText(c.text), c.shortText) << c.text;
  }
}

TEST_F(RewardTextsTest, IconsWithoutSettingsAreEmpty) {
  // Swaps in default-constructed settings. The timed lookup then finds no place for the amount,
  // while the new-player lookup still falls back to the first pile.
  PlayerSettings::Use(std::make_shared<ServerData>());
  EXPECT_EQ(RewardTexts::GetRewardIcon("coin10", false), "");
  EXPECT_EQ(RewardTexts::GetRewardIcon("coin10", true), "gift-coins-1");
}

}  // namespace
