// The kit's checked loader over a real content store, and a game's module joining the program:
// its loader, its scene under the registry row's name and its tools.
#include <gtest/gtest.h>

#include "data/content/level_manager.h"
#include "engine/core/scenes.h"
#include "games/kit/checked_loader.h"
#include "games/kit/game_module.h"
#include "tests/data/content/content_fixture.h"

namespace {

// A game of the tests' own on the sudoku row (a Lines pack): a level is a digit from 1 to 9.
class DigitLoader : public kit::CheckedLoader<DigitLoader, int> {
 public:
  static constexpr GameType kType = GameType::SUDOKU;
  static constexpr const char* kLevelName = "digit";
  static kit::Parsed<int> ParseLevel(const kit::LevelSource& source) {
    if (source.line.size() != 1 || source.line[0] < '1' || source.line[0] > '9') {
      return kit::Parsed<int>::Refuse("\"" + std::string(source.line) + "\" is no digit from 1 to 9");
    }
    return {source.line[0] - '0', ""};
  }
  void OnLevelPrepared(const int& level) { prepared.push_back(level); }
  static inline std::vector<int> prepared;
};

class KitLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    DigitLoader::ResetShared();
    DigitLoader::prepared.clear();
    InitStore(Catalogue({Game("SUDOKU", {1, 2, 3})}));
    WriteAsset("leveldata/SUDOKU_1.bytes", Encode("4\n0\n7\n"));
    WriteAsset("leveldata/SUDOKU_2.bytes", Encode(""));
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    DigitLoader::ResetShared();
    games::ForgetRegisteredModules();
    ContentFixture::TearDown();
  }
  void Load(int section, int level) {
    LevelManager::gameType = GameType::SUDOKU;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
    loader.LoadLevel(section, level);
  }

  DigitLoader loader;
  int backToSections = 0;
};

TEST_F(KitLoader, TakesItsSceneAndFormatFromTheRegistryRow) {
  EXPECT_EQ(DigitLoader::SceneName(), "Sudoku");
  EXPECT_EQ(DigitLoader::Format(), PackFormat::Lines);
}

TEST_F(KitLoader, PreparesAGoodLevelAndSendsEveryUnplayableOneBack) {
  Load(1, 2);
  EXPECT_EQ(backToSections, 0);
  ASSERT_NE(DigitLoader::CurrentLevel(), nullptr);
  EXPECT_EQ(*DigitLoader::CurrentLevel(), 7);
  EXPECT_EQ(DigitLoader::CurrentIndex(), 2);
  EXPECT_EQ(DigitLoader::prepared, std::vector<int>{7});

  struct Case {
    int section, level;
    const char* logged;
  };
  const Case cases[] = {
      {1, 1, "digit section 1 level 1 cannot be played: \"0\" is no digit from 1 to 9"},
      {1, 3, "digit section 1 level 3 cannot be played: the section has no level 3"},
      {2, 0, "digit section 2 level 0 cannot be played: the section has no levels"},
      {3, 0, "digit section 3 level 0 cannot be played: the section has no levels"},
  };
  int expectedBacks = 0;
  for (const Case& c : cases) {
    Load(c.section, c.level);
    EXPECT_EQ(backToSections, ++expectedBacks) << c.logged;
    EXPECT_EQ(DigitLoader::CurrentLevel(), nullptr) << c.logged;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
  }
  EXPECT_EQ(DigitLoader::prepared, std::vector<int>{7});
}

TEST_F(KitLoader, ReadsEachSectionOnce) {
  Load(1, 0);
  WriteAsset("leveldata/SUDOKU_1.bytes", Encode("9\n"));
  GameContentManager::Instance().Reset();
  Load(1, 2);
  ASSERT_NE(DigitLoader::CurrentLevel(), nullptr);
  EXPECT_EQ(*DigitLoader::CurrentLevel(), 7);
}

TEST_F(KitLoader, AModuleBringsItsLoaderSceneAndToolsAndIsRefusedWhenIncomplete) {
  games::GameModule module;
  module.type = GameType::SUDOKU;
  module.makeLoader = [] { return std::make_unique<DigitLoader>(); };
  module.buildScene = [] {};
  module.tools = {{"DigitKitTool", [] {}}};
  ASSERT_TRUE(games::RegisterModule(module));
  EXPECT_TRUE(engine::Scenes::Exists("Sudoku"));
  EXPECT_TRUE(engine::Scenes::Exists("DigitKitTool"));
  EXPECT_NE(dynamic_cast<DigitLoader*>(LevelManager::CreateLoader(GameType::SUDOKU).get()), nullptr);
  ASSERT_EQ(games::RegisteredModules().size(), 1u);
  EXPECT_EQ(games::RegisteredModules()[0].toolScenes, std::vector<std::string>{"DigitKitTool"});

  // A second module of the game, or modules missing a part, are skipped whole.
  EXPECT_FALSE(games::RegisterModule(module));
  games::GameModule noScene = module;
  noScene.type = GameType::HUELANE;
  noScene.buildScene = nullptr;
  EXPECT_FALSE(games::RegisterModule(noScene));
  games::GameModule clash = module;
  clash.type = GameType::INKFOLD;
  clash.tools = {{"DigitKitTool", [] {}}};
  EXPECT_FALSE(games::RegisterModule(clash));
  EXPECT_FALSE(engine::Scenes::Exists("InkfoldGame"));
  games::GameModule unknown = module;
  unknown.type = GameType::UNKNOW;
  EXPECT_FALSE(games::RegisterModule(unknown));
  EXPECT_EQ(games::RegisteredModules().size(), 1u);
}

}  // namespace
