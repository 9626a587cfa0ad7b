// The number-link level loader over a real content store with enciphered packs.
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "games/linelink/numberlink/numberlink_level_loader.h"
#include "games/registry/game_loaders.h"
#include "tests/data/content/content_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

using NumberLink::NumberLinkLevel;

// An index is x * size + y, so 1 is (0,1) and 7 is (2,1), both in row 1. Values run left, top,
// right, bottom: the first cell asks for one line to the right and the second for one to the left,
// so the two agree.
constexpr const char* kOnePair = R"({"size":3,"hints":[{"index":1,"values":[0,0,1,0]},{"index":7,"values":[1,0,0,0]}]})";

class NumberLinkLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The loader keeps its sections and guide levels in static state that outlives a test, so both
    // are reset before and after each one.
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
    // Sections 2 to 10 leave room for a separate pack per bad-input case; FLOW is there to stand
    // for another game.
    InitStore(Catalogue({Game("FLOW", {1}), Game("NUMBERLINK", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}));
    // Counts the returns to the section list, so a test can tell one return from none or from
    // several.
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    NumberLinkLevelLoader::ResetShared();
    NumberLinkLevelLoader::ResetGuideLevels();
    PlayerHooks::Reset();
    ContentFixture::TearDown();
  }
  // The text is enciphered on the way out, so a test passes plain JSON and the loader still reads
  // it the way it reads a real pack.
  void Pack(int section, const std::string& text) {
    WriteAsset("leveldata/NUMBERLINK_" + std::to_string(section) + ".bytes", Encode(text));
  }
  // The loader's static questions take no arguments and read these three values, so At must come
  // before them.
  static void At(GameType type, int section, int level) {
    LevelManager::gameType = type;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
  }

  int backToSections = 0;
};

TEST_F(NumberLinkLoader, TheRegistryMakesItForNumberLink) {
  test_support::RegisterGames();
  auto loader = LevelManager::CreateLoader(GameType::NUMBERLINK);
  // The cast gives null for a loader of any other type, and the ASSERT below stops the test before
  // it is used.
  auto* numberLink = dynamic_cast<NumberLinkLevelLoader*>(loader.get());
  ASSERT_NE(numberLink, nullptr);
  EXPECT_EQ(numberLink->SceneName(), "NumberLinkGame");
  // It answers the level manager's and the save data's guide questions.
  LevelManager::gameType = GameType::NUMBERLINK;
  EXPECT_EQ(LevelManager::FindLoader(GameType::NUMBERLINK)->IsGuideLevel(), NumberLinkLevelLoader::IsCurrentGuideLevel());
  // No game scene runs: there is nothing to reload in place.
  EXPECT_FALSE(NumberLinkLevelLoader::IsInGameScene());
}

TEST_F(NumberLinkLoader, GuideLevelsAndTheirMarks) {
  NumberLinkLevelLoader loader;
  struct Case {
    GameType type;
    int section;
    int level;
    bool guide;
    bool show;
  };
  const Case cases[] = {
      {GameType::NUMBERLINK, 1, 0, true, false},  // level 0: never asked to show
      {GameType::NUMBERLINK, 1, 1, true, true},
      {GameType::NUMBERLINK, 1, 2, false, false},
      {GameType::NUMBERLINK, 2, 1, false, false},  // second section
      {GameType::FLOW, 1, 1, false, false},        // another game
  };
  // No mark has been stored yet, so `show` here is the answer for a player who has not seen the
  // guide.
  for (const Case& c : cases) {
    At(c.type, c.section, c.level);
    EXPECT_EQ(NumberLinkLevelLoader::IsCurrentGuideLevel(), c.guide) << c.section << "/" << c.level;
    EXPECT_EQ(NumberLinkLevelLoader::ShouldShowGuide(), c.show) << c.section << "/" << c.level;
  }
  At(GameType::FLOW, 1, 1);
  // The current game is FLOW at 1/1, the same section and level as the real guide level, so only
  // the game type can keep the mark from being stored.
  NumberLinkLevelLoader::MarkGuideShown();
  EXPECT_FALSE(GameData::IsNumberGuideLevelDone(1));  // another game stores nothing
  At(GameType::NUMBERLINK, 1, 1);
  NumberLinkLevelLoader::MarkGuideShown();
  EXPECT_TRUE(GameData::IsNumberGuideLevelDone(1));
  // The stored mark turns the answer from true, as in the table above, to false.
  EXPECT_FALSE(NumberLinkLevelLoader::ShouldShowGuide());
  // Level 0 stays false whatever is stored.
  GameData::SetNumberGuideLevelDone(0);
  At(GameType::NUMBERLINK, 1, 0);
  EXPECT_FALSE(NumberLinkLevelLoader::ShouldShowGuide());
}

TEST_F(NumberLinkLoader, TheGuideResourceHoldsTheTwoScriptedLevels) {
  NumberLinkLevelLoader loader;
  At(GameType::NUMBERLINK, 1, 0);
  auto first = NumberLinkLevelLoader::GetGuideLevel();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 3);
  // ValidateLevel returns the reason for a refusal, so an empty text means the level is valid.
  EXPECT_EQ(NumberLink::ValidateLevel(*first), "");
  ASSERT_EQ(first->hints.size(), 2u);
  EXPECT_EQ(first->hints[0].index, 1);
  EXPECT_EQ(first->hints[1].index, 7);
  At(GameType::NUMBERLINK, 1, 1);
  auto second = NumberLinkLevelLoader::GetGuideLevel();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->size, 5);
  EXPECT_EQ(NumberLink::ValidateLevel(*second), "");
  std::vector<int> cells;
  for (const auto& v : second->hints) cells.push_back(v.index);
  // On side 5 these are (0,2), (2,2) and (4,2): three numbers in the middle row, two cells apart.
  EXPECT_EQ(cells, (std::vector<int>{2, 12, 22}));
  At(GameType::NUMBERLINK, 1, 2);
  // Level 2 of section 1 is past the two guide levels, so there is no value, not a default level.
  EXPECT_FALSE(NumberLinkLevelLoader::GetGuideLevel().has_value());
}

TEST_F(NumberLinkLoader, AGoodLevelIsPrepared) {
  Pack(2, std::string(R"({"list":[)") + kOnePair + "]}");
  At(GameType::NUMBERLINK, 2, 0);
  // As with ValidateLevel, an empty refusal means the level can be played.
  EXPECT_EQ(NumberLinkLevelLoader::GetSection(2).Refusal(0), "");
}

TEST_F(NumberLinkLoader, BadInputIsRefusedAndSendsThePlayerBack) {
  struct Case {
    const char* name;
    std::string pack;  // empty: no pack at all
    int level;
    const char* logged;
  };
  // One level only, at index 0, so asking for level 1 is the smallest step past the end.
  const std::string good = std::string(R"({"list":[)") + kOnePair + "]}";
  const Case cases[] = {
      {"not JSON", "this is not json", 0, "not valid JSON"},
      {"no pack", "", 0, "not valid JSON"},
      {"empty list", R"({"list":[]})", 0, "has no levels"},
      {"level past the end", good, 1, "has no level 1"},
      {"side value 3", R"({"list":[{"size":3,"hints":[{"index":1,"values":[0,0,3,0]},{"index":7,"values":[3,0,0,0]}]}]})", 0,
       "side count of 3"},
      {"side value -1", R"({"list":[{"size":3,"hints":[{"index":1,"values":[0,0,-1,0]},{"index":7,"values":[1,0,0,0]}]}]})", 0,
       "side count of -1"},
      {"partners disagree", R"({"list":[{"size":3,"hints":[{"index":1,"values":[0,0,2,0]},{"index":7,"values":[1,0,0,0]}]}]})", 0,
       "disagree"},
      {"index outside", R"({"list":[{"size":3,"hints":[{"index":1,"values":[0,0,1,0]},{"index":10,"values":[1,0,0,0]}]}]})", 0,
       "outside the board"},
  };
  int section = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberLinkLevelLoader::ResetShared();
    // Raised before use, so the eight cases take sections 2 to 9. Section 1 is left out because
    // its first two levels are guide levels.
    ++section;  // a section of its own each
    if (!c.pack.empty()) {
      Pack(section, c.pack);
    } else {
      // The case without text still writes an asset, an empty one, and the loader reports it as
      // invalid JSON.
      WriteAsset("leveldata/NUMBERLINK_" + std::to_string(section) + ".bytes", "");
    }
    At(GameType::NUMBERLINK, section, c.level);
    // The counter and the log are cleared for each case; otherwise an earlier refusal could
    // satisfy the checks below.
    backToSections = 0;
    log_.Clear();
    NumberLinkLevelLoader loader;
    loader.LoadLevel(section, c.level);
    // Exactly one return: a refusal noticed at two stages must not send the player back twice.
    EXPECT_EQ(backToSections, 1);
    EXPECT_TRUE(log_.Contains(c.logged, engine::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("back to the section list", engine::LogLevel::Error));
    // A refused level must not stay behind as the current one.
    EXPECT_EQ(NumberLinkLevelLoader::CurrentLevel(), nullptr);
  }
}

}  // namespace
