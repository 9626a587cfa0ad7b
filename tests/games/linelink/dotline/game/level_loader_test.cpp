// The dot-line level loader over a real content store with enciphered packs: the registry's
// entry, the guide level of each mode, and bad packs sending the player back.
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/player_hooks.h"
#include "games/linelink/dotline/dotline_level_loader.h"
#include "games/registry/game_loaders.h"
#include "tests/data/content/content_fixture.h"
#include "tests/support/games/register_games.h"

namespace {

// Level i of the pack has mode modes[i]; all are the one-move level of hint {257, 10}.
std::string PackOfModes(const std::vector<int>& modes) {
  // Modes {0, 2} give two records with one comma between them, the second alone with a 24 in its
  // extras; an empty vector gives a valid pack with an empty list.
  std::string text = R"({"list":[)";
  for (std::size_t i = 0; i < modes.size(); ++i) {
    if (i) text += ",";
    text += R"({"graphs":[6,16],"lines":[10],"extras":[)" + std::string(modes[i] == 2 ? "24" : "") +
            R"(],"hints":[{"p":257,"k":10}],"m":)" + std::to_string(modes[i]) + "}";
  }
  return text + "]}";
}

// Runs the loader's static, shared state against a content store made for each test. That state
// outlives a fixture, so it is reset on both sides of a test, and a return to the section list is
// counted instead of opening a view.
class DotLineLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    DotLineLevelLoader::ResetShared();
    InitStore(Catalogue({Game("FLOW", {1}), Game("DOTLINE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}));
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    DotLineLevelLoader::ResetShared();
    // The hook set in SetUp captures this fixture, so it must not stay installed after the test.
    PlayerHooks::Reset();
    ContentFixture::TearDown();
  }
  void Pack(int section, const std::string& text) {
    WriteAsset("leveldata/DOTLINE_" + std::to_string(section) + ".bytes", Encode(text));
  }
  // Prepares the level as the loader does, without opening a scene.
  void At(GameType type, int section, int level) {
    LevelManager::gameType = type;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
    if (type == GameType::DOTLINE) {
      EXPECT_EQ(DotLineLevelLoader::GetSection(section).Refusal(level), "");
    }
  }

  int backToSections = 0;
};

TEST_F(DotLineLoader, TheRegistryMakesItForDotLine) {
  // The registry has to be filled before a loader can be made from it.
  test_support::RegisterGames();
  auto loader = LevelManager::CreateLoader(GameType::DOTLINE);
  auto* dotLine = dynamic_cast<DotLineLevelLoader*>(loader.get());
  ASSERT_NE(dotLine, nullptr);
  EXPECT_EQ(dotLine->SceneName(), "DotLineGame");
  LevelManager::gameType = GameType::DOTLINE;
  EXPECT_EQ(LevelManager::FindLoader(GameType::DOTLINE)->NeedsGuide(), DotLineLevelLoader::ShouldShowGuide());
}

TEST_F(DotLineLoader, TheFirstLevelOpenedInAModeIsItsGuideLevel) {
  Pack(1, PackOfModes({0, 0, 0, 1, 0, 1}));
  Pack(2, PackOfModes({0, 0, 2}));
  DotLineLevelLoader loader;
  LevelManager::gameType = GameType::DOTLINE;
  LevelManager::currentSection = 1;
  // Another game is current: false, and nothing is stored.
  LevelManager::currentLevel = 3;
  LevelManager::gameType = GameType::FLOW;
  EXPECT_FALSE(DotLineLevelLoader::IsCurrentGuideLevel());
  // -1 stands for a mode that has no guide level yet; asking about the guide can store one, hence
  // this check after the query.
  EXPECT_EQ(GameData::GetDotLineGuideLevel(1), -1);

  // The order of the rows matters, because the guide of a mode is the first level opened, not the
  // lowest index: 1/3 claims Mirror, so 1/5 is refused, and 1/3 still shows its guide since
  // nothing has marked it as shown.
  struct Step {
    int section, level;
    bool guide, show;
  } steps[] = {
      {1, 3, true, true},   // the first Mirror level opened becomes the Mirror guide
      {1, 5, false, false}, // another Mirror level later
      {1, 3, true, true},   // the guide level again
      {2, 2, true, true},   // the first Puzzle level: global index 52
      {1, 0, true, true},   // the first Classic level
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.section) + "/" + std::to_string(s.level));
    LevelManager::gameType = GameType::DOTLINE;
    LevelManager::currentSection = s.section;
    LevelManager::currentLevel = s.level;
    // Dropping the shared state before each load shows that the guide level is remembered in the
    // player's data and not in the loader.
    DotLineLevelLoader::ResetShared();
    loader.LoadLevel(s.section, s.level);
    EXPECT_EQ(DotLineLevelLoader::IsCurrentGuideLevel(), s.guide);
    EXPECT_EQ(DotLineLevelLoader::ShouldShowGuide(), s.show);
  }
  // The argument is the mode number: 1 Mirror, 2 Puzzle, 0 Classic. Pack 1 holds just six levels,
  // yet level 2 of section 2 is stored as 52, so the global index does not depend on pack length.
  EXPECT_EQ(GameData::GetDotLineGuideLevel(1), 3);
  EXPECT_EQ(GameData::GetDotLineGuideLevel(2), 52);
  EXPECT_EQ(GameData::GetDotLineGuideLevel(0), 0);
  // Level 2 of section 2 (index 1) is global index 52; once done, no more guide there.
  LevelManager::currentSection = 2;
  LevelManager::currentLevel = 2;
  DotLineLevelLoader::ResetShared();
  loader.LoadLevel(2, 2);
  EXPECT_EQ(DotLineLevelLoader::GetGlobalLevelIndex(), 52);
  // Marking ends the showing only: the level remains the guide level of its mode.
  DotLineLevelLoader::MarkGuideShown();
  EXPECT_TRUE(DotLineLevelLoader::IsCurrentGuideLevel());
  EXPECT_FALSE(DotLineLevelLoader::ShouldShowGuide());
  EXPECT_EQ(DotLineLevelLoader::GetCurrentMode(), DotLine::DotLineMode::Puzzle);
}

TEST_F(DotLineLoader, BadInputIsRefusedAndSendsThePlayerBack) {
  struct Case {
    const char* name;
    std::string pack;
    int level;
    const char* logged;
  };
  const Case cases[] = {
      {"not JSON", "this is not json", 0, "not valid JSON"},
      {"no pack", "", 0, "not valid JSON"},
      {"level past the end", PackOfModes({0}), 1, "has no level 1"},
      {"mode 3", R"({"list":[{"graphs":[6],"lines":[10],"hints":[],"m":3}]})", 0, "mode 3"},
      {"line key outside", R"({"list":[{"graphs":[6],"lines":[6400],"hints":[],"m":0}]})", 0, "outside the board"},
      {"hint point outside", R"({"list":[{"graphs":[6],"lines":[10],"hints":[{"p":1285,"k":10}],"m":0}]})", 0,
       "outside the board"},
      {"no lines", R"({"list":[{"graphs":[6],"lines":[],"hints":[],"m":0}]})", 0, "no lines"},
  };
  // Each case gets a section of its own, 1 to 7, all within the catalogue's twelve, so no case can
  // meet the pack of an earlier one.
  int section = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DotLineLevelLoader::ResetShared();
    ++section;
    if (!c.pack.empty()) {
      Pack(section, c.pack);
    } else {
      // Written without Encode, so the file exists but has zero bytes.
      WriteAsset("leveldata/DOTLINE_" + std::to_string(section) + ".bytes", "");
    }
    LevelManager::gameType = GameType::DOTLINE;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = c.level;
    backToSections = 0;
    // Some cases expect the same message, such as "outside the board" twice in a row; without the
    // clearing, an earlier error could satisfy a later case. The counter is zeroed for the same
    // reason, as exactly one return is expected per case.
    log_.Clear();
    DotLineLevelLoader loader;
    loader.LoadLevel(section, c.level);
    EXPECT_EQ(backToSections, 1);
    EXPECT_TRUE(log_.Contains(c.logged, engine::LogLevel::Error));
    // A refused level must not remain as the current one.
    EXPECT_EQ(DotLineLevelLoader::CurrentLevel(), nullptr);
  }
}

}  // namespace
