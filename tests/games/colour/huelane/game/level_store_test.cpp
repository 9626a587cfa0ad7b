// The colour-gradient loader over a real content store with enciphered packs: a good level is
// prepared; a pack or level the game cannot play is refused with its reason, logged, and the
// player is sent back to the section list.
#include <gtest/gtest.h>

#include "data/player/player_hooks.h"
#include "games/colour/huelane/huelane_level_store.h"
#include "tests/data/content/content_fixture.h"

namespace {

using Huelane::HuelaneLevelStore;

// Kind 0, a 5 x 5 board, then three cells parted by semicolons. Each cell has six comma-separated
// fields, among them its index first, the clone index fourth (-1 here) and the colour fifth.
constexpr const char* kGood = "0|5|0,0,0,-1,FF0000,1;1,1,0,-1,800080,0;2,2,0,-1,0000FF,1";

class HuelaneLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The prepared level is static and shared by all loaders, so it is cleared on both sides of a
    // test to keep one test's level out of the next.
    HuelaneLevelStore::ResetShared();
    InitStore(Catalogue({Game("HUELANE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})}));
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    HuelaneLevelStore::ResetShared();
    PlayerHooks::Reset();
    ContentFixture::TearDown();
  }
  void Pack(int section, const std::string& text) {
    // An empty text is written as a file of zero bytes, without going through Encode.
    WriteAsset("leveldata/HUELANE_" + std::to_string(section) + ".bytes", text.empty() ? "" : Encode(text));
  }
  // Sets the current selection directly, without starting a level. Tests pass the same section and
  // level to LoadLevel.
  static void At(int section, int level) {
    LevelManager::gameType = GameType::HUELANE;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
  }
  int backToSections = 0;
};

TEST_F(HuelaneLoader, AGoodLevelIsPreparedWithWindowsLineEnds) {
  // The blank line between the two levels must not count: index 1 is the second good line, not the
  // empty one.
  Pack(1, std::string(kGood) + "\r\n\r\n" + kGood + "\r\n");
  At(1, 1);
  HuelaneLevelStore loader;
  loader.LoadLevel(1, 1);
  EXPECT_EQ(backToSections, 0);
  ASSERT_NE(HuelaneLevelStore::CurrentLevel(), nullptr);
  EXPECT_EQ(HuelaneLevelStore::CurrentLevel()->levelList.size(), 3u);
  EXPECT_EQ(HuelaneLevelStore::CurrentIndex(), 1);
}

TEST_F(HuelaneLoader, BadInputIsRefusedAndSendsThePlayerBack) {
  struct Case {
    const char* name;
    std::string pack;  // empty: an empty pack
    int level;
    const char* logged;
  };
  // Each case pairs a pack with a fragment of the error it must log. On a 5 x 5 board the indexes
  // run from 0 to 24, so 25 is the first one outside and a clone index of 40 is too large as well.
  const Case cases[] = {
      {"empty pack", "", 0, "has no levels"},
      {"blank lines only", "\n\r\n\n", 0, "has no levels"},
      {"level past the end", kGood, 1, "has no level 1"},
      {"not a level", "hello", 0, "separators"},
      {"a cell of five fields", "0|5|0,0,0,-1,FF0000", 0, "fields"},
      {"unknown kind", "7|5|0,0,0,-1,FF0000,1", 0, "kind 7"},
      {"index outside the board", "0|5|25,0,0,-1,FF0000,1", 0, "index is outside"},
      {"cell outside the board", "0|5|0,6,0,-1,FF0000,1", 0, "outside the 5 x 5 grid"},
      {"clone index outside", "1|5|0,0,0,40,FF0000,1", 0, "names no other cell"},
      {"colour of five digits", "0|5|0,0,0,-1,FF000,1", 0, "six hex digits"},
      {"colour not hex", "0|5|0,0,0,-1,XYZ123,1", 0, "six hex digits"},
      {"the one bad line of three", std::string(kGood) + "\n0|5|0,0,0,-1,red,1\n" + kGood, 1, "six hex digits"},
  };
  int section = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++section;  // a section of its own each
    Pack(section, c.pack);
    At(section, c.level);
    // The counter and the log are cleared for every case, or an earlier refusal could satisfy the
    // checks of a later one.
    backToSections = 0;
    log_.Clear();
    HuelaneLevelStore loader;
    loader.LoadLevel(section, c.level);
    EXPECT_EQ(backToSections, 1);
    EXPECT_TRUE(log_.Contains(c.logged, engine::LogLevel::Error));
    EXPECT_EQ(HuelaneLevelStore::CurrentLevel(), nullptr);
  }
  // The good levels around a refused one keep their numbers.
  At(12, 2);
  // Section 12 belongs to the last of the twelve cases, whose middle line is bad. Level 2 is the
  // good line after it, so a refused line still takes up a number. Adding or removing a case
  // shifts this section number.
  HuelaneLevelStore loader;
  loader.LoadLevel(12, 2);
  ASSERT_NE(HuelaneLevelStore::CurrentLevel(), nullptr);
}

}  // namespace
