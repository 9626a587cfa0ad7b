// The base of the JSON level-list loaders: the section cache per game, the current level at
// the level manager's position, and reloading the running scene instead of loading it through
// the scene flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/view_templates.h"
#include "data/content/level_loader.h"
#include "engine/core/scenes.h"
#include "tests/data/content/content_fixture.h"

namespace {

struct TestLevel {
  int size = 0;
  std::string name;
  // Maps JSON keys to members. A key the text lacks leaves the level in the list, as in DOTLINE_2,
  // whose entry has no name.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("size", &TestLevel::size), JsonField("name", &TestLevel::name)};
  }
};

class TestLevelLoader : public GameLevelLoader<TestLevel> {
 public:
  using GameLevelLoader::GameLevelLoader;
  std::string GetSceneName() const override { return "TestGame"; }
  bool ReloadLevel() override {
    ++reloads;
    return true;
  }
  int reloads = 0;
};

class LevelLoaders : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The current level is static and belongs to all loaders of this level type, so the previous
    // test's must go first.
    TestLevelLoader::ResetShared();
    InitStore(Catalogue({Game("DOTLINE", {1, 2}), Game("NUMBERLINK", {1})}));
    WriteAsset("leveldata/DOTLINE_1.bytes", Encode(R"({"list": [{"size": 5, "name": "a"}, {"size": 6, "name": "b"}]})"));
    WriteAsset("leveldata/DOTLINE_2.bytes", Encode(R"({"list": [{"size": 9}]})"));
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Register("TestGame", {});
    engine::Scenes::Load("Home");
    // Added after Home is loaded, so the recorded list starts empty.
    loadedToken_ = engine::Scenes::sceneLoaded().Add([this](const std::string& name) { sceneLoads_.push_back(name); });
    ASSERT_NE(SceneManager::Instance(), nullptr);
    runtime_.Step();
  }
  void TearDown() override {
    // The listener holds this fixture and must be gone before the fixture is.
    engine::Scenes::sceneLoaded().Remove(loadedToken_);
    ContentFixture::TearDown();
  }

  // Loads the level and lets the scene flow finish; answers whether the scene-loading view
  // was up right after the call.
  bool LoadAndSettle(TestLevelLoader& loader, int section, int level) {
    loader.LoadLevel(section, level);
    // Checked before stepping: the view closes once the scene flow is through, so a later look
    // would miss it.
    const bool loadingView = ContextManager::Instance().FindContext(UIType::SceneLoadingView) != nullptr;
    runtime_.StepFrames(5);
    return loadingView;
  }

  // The loader takes the level from these two shared values, so a test sets them before it calls
  // LoadLevel.
  void Position(int section, int level) {
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
  }

  std::vector<std::string> sceneLoads_;
  engine::SignalToken loadedToken_ = 0;
};

TEST_F(LevelLoaders, PreparesTheLevelAtTheCurrentPositionAndShowsIt) {
  TestLevelLoader loader(GameType::DOTLINE);
  EXPECT_EQ(loader.GetSectionKey(3), "DOTLINE_3");
  Position(1, 1);
  EXPECT_TRUE(LoadAndSettle(loader, 1, 1)) << "the game scene loads behind the loading view";
  ASSERT_NE(TestLevelLoader::GetCurrentLevel(), nullptr);
  // Indices start at 0: position 1 is the second entry of the list.
  EXPECT_EQ(TestLevelLoader::GetCurrentLevel()->name, "b");
  EXPECT_EQ(sceneLoads_, (std::vector<std::string>{"TestGame"}));
  EXPECT_EQ(engine::Scenes::ActiveSceneName(), "TestGame");
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::SceneLoadingView), nullptr);
  EXPECT_EQ(loader.reloads, 0);

  // In the running game scene the controller reloads; the section is not parsed again, so a
  // changed pack file is not seen.
  WriteAsset("leveldata/DOTLINE_1.bytes", Encode(R"({"list": []})"));
  Position(1, 0);
  EXPECT_FALSE(LoadAndSettle(loader, 1, 0));
  // Size 5 comes from the first read; the empty list written meanwhile would have given no level.
  EXPECT_EQ(TestLevelLoader::GetCurrentLevel()->size, 5);
  EXPECT_EQ(loader.reloads, 1);
  EXPECT_EQ(sceneLoads_.size(), 1u);
}

TEST_F(LevelLoaders, PreparesNoLevelOutsideTheList) {
  TestLevelLoader loader(GameType::DOTLINE);
  // The list has two levels, so 2 is just past the end, 7 far past it and -1 before the start.
  for (int index : {2, 7, -1}) {
    // Without going Home first, the second round would find the game scene running and reload it
    // instead of loading it.
    engine::Scenes::Load("Home");
    Position(1, index);
    LoadAndSettle(loader, 1, index);
    EXPECT_EQ(TestLevelLoader::GetCurrentLevel(), nullptr) << index;
    EXPECT_EQ(loader.FindCurrentLevel(), nullptr) << index;
  }
  EXPECT_EQ(std::count(sceneLoads_.begin(), sceneLoads_.end(), "TestGame"), 3) << "the scene is shown anyway; its controller gets none";
}

TEST_F(LevelLoaders, KeepsSectionsApartByGameAndId) {
  TestLevelLoader dotLine(GameType::DOTLINE);
  TestLevelLoader numberLink(GameType::NUMBERLINK);
  EXPECT_EQ(dotLine.GetLevelList(1).size(), 2u);
  EXPECT_EQ(dotLine.GetLevelList(2).size(), 1u);
  EXPECT_EQ(numberLink.GetLevelList(1).size(), 0u) << "no pack: an empty list, not DOTLINE_1";
  // The second call answers with the kept list, not with a new one of equal content.
  EXPECT_EQ(dotLine.LoadSectionLevels(1), dotLine.LoadSectionLevels(1));
}

TEST_F(LevelLoaders, ReadsAPackThatIsNoLevelListAsNoLevels) {
  // The array is closed by a brace, so the text decodes well but is not valid JSON; the loader
  // logs it and goes on with no levels.
  WriteAsset("leveldata/DOTLINE_1.bytes", Encode(R"({"list": [1, 2})"));
  TestLevelLoader loader(GameType::DOTLINE);
  EXPECT_TRUE(loader.GetLevelList(1).empty());
  EXPECT_TRUE(log_.Contains("the level list DOTLINE_1 does not parse"));
}

}  // namespace
