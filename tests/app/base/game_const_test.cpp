/*
 * Checks the lookup tables of GameConst (item colours by position, card styles by game type,
 * reward icons, section colours) and the hex parser Hex. Spot values are mixed with sweeps over
 * entire tables, and the tests also pin what a lookup gives for a position, game type or key
 * without an entry.
 */
#include "app/base/game_const.h"

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "app/base/common_utils.h"
#include "engine/base/log.h"

namespace {

TEST(GameConst, GameItemColorByPositionGuardsBothEnds) {
  EXPECT_EQ(GameConst::GameItemColor().size(), 13u);
  EXPECT_EQ(GameConst::GetGameItemColor(12), engine::Color::FromBytes(0x35, 0xEA, 0x98, 0xFF));
  // The 13 entries end at position 12, so 13 and -1 are the first positions outside on either
  // side; both give the same fallback colour.
  for (int outside : {13, 100, -1, -13}) {
    EXPECT_EQ(GameConst::GetGameItemColor(outside), engine::Color::FromBytes(0xFF, 0x4D, 0xC4, 0xFF))
        << outside;
  }
}

TEST(GameConst, EveryGameButUnknowHasOneCardStyle) {
  const auto& info = GameConst::UIGameInfo();
  for (const auto& entry : kGameTypeEntries) {
    // UNKNOW must have no style. A game type added to kGameTypeEntries without a card style fails
    // here, and its name is printed.
    EXPECT_EQ(info.count(entry.value), entry.value == GameType::UNKNOW ? 0u : 1u) << entry.name;
  }
  GameIconStyle flow = GameConst::GetGameIconStyle(GameType::FLOW);
  EXPECT_EQ(flow.IcoName, "connect");
  EXPECT_EQ(flow.KtIcoName, "katong-connect");
  EXPECT_EQ(flow.BgColor, engine::Color::FromBytes(0x55, 0xc0, 0x52, 0xff));
  GameIconStyle huelane = GameConst::GetGameIconStyle(GameType::HUELANE);
  EXPECT_EQ(huelane.KtIcoName, "katong-" + huelane.IcoName);
  GameIconStyle none = GameConst::GetGameIconStyle(GameType::UNKNOW);
  EXPECT_TRUE(none.IcoName.empty());
  EXPECT_EQ(none.BgColor, engine::Color::Clear());
}

TEST(GameConst, RewardIconsAndSectionColours) {
  EXPECT_EQ(CommonUtils::GetOrDefault(GameConst::UIRewardsIco(), "coin3"), "commodity3");
  EXPECT_EQ(CommonUtils::GetOrDefault(GameConst::UIRewardsBigIco(), "coin3"), "");
  EXPECT_EQ(GameConst::UIRewardsBigIco().at("oneMore"), "gift-big-palyagain-coins");
  EXPECT_EQ(GameConst::sectionItemColor().size(), 15u);
  EXPECT_EQ(CommonUtils::GetOrDefault(GameConst::sectionItemColor(), "MASTER 2"),
            engine::Color::FromBytes(0x64, 0x6f, 0xdf, 0xff));
  // The key has no entry: Clear has alpha 0, while the colours in this table are opaque.
  EXPECT_EQ(CommonUtils::GetOrDefault(GameConst::sectionItemColor(), "MASTER 3"), engine::Color::Clear());
}

TEST(GameConst, EveryTableColourParsed) {
  // Every colour of the tables is opaque; one that failed to parse would be all zero.
  for (const auto& color : GameConst::GameItemColor()) EXPECT_EQ(color.a, 1.0f);
  for (const auto& [type, style] : GameConst::UIGameInfo()) EXPECT_EQ(style.BgColor.a, 1.0f);
  for (const auto& [key, color] : GameConst::sectionItemColor()) EXPECT_EQ(color.a, 1.0f) << key;
}

TEST(GameConst, HexReadsEightDigitsOnly) {
  ScopedTestClient testClient;
  engine::LogCapture capture;
  EXPECT_EQ(GameConst::Hex("474B4FFF"), engine::Color::FromBytes(0x47, 0x4B, 0x4F, 0xFF));
  // Six digits are refused, not completed with an assumed alpha.
  EXPECT_EQ(GameConst::Hex("474B4F"), engine::Color::Clear());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

}  // namespace
