// The kit's checked loader over a real content store (a line pack and a JSON record pack, the
// scene loaded behind the loading view or the running level rebuilt in place), and a game's
// module joining the program: its loader, its scene under the registry row's name and its tools.
#include <gtest/gtest.h>

#include "app/views/context_manager.h"
#include "app/views/scene_manager.h"
#include "app/views/view_templates.h"
#include "data/content/level_manager.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "frontend/shell/base_game_controller.h"
#include "games/kit/checked_loader.h"
#include "games/kit/game_module.h"
#include "tests/data/content/content_fixture.h"

namespace {

// A game of the tests' own on the sudoku row (a Lines pack): a level is a digit from 1 to 9.
class DigitLoader : public kit::CheckedLoader<DigitLoader, int> {
 public:
  // Picks the row of the games registry from which the scene name and the pack format come, so the
  // class states neither itself.
  static constexpr GameType kType = GameType::SUDOKU;
  // Opens the logged refusals, as in "digit section 1 level 1 cannot be played".
  static constexpr const char* kLevelName = "digit";
  static kit::Parsed<int> ParseLevel(const kit::LevelSource& source) {
    // The size is tested first because an empty line has no first character to read. It also
    // refuses "12", whose first character alone would pass.
    if (source.line.size() != 1 || source.line[0] < '1' || source.line[0] > '9') {
      return kit::Parsed<int>::Refuse("\"" + std::string(source.line) + "\" is no digit from 1 to 9");
    }
    // An empty second member means that the level is accepted. The character '7' less '0' gives
    // the number 7.
    return {source.line[0] - '0', ""};
  }
  void OnLevelPrepared(const int& level) { prepared.push_back(level); }
  // Static, so it is shared by every loader of this class and outlives a test; SetUp has to empty
  // it.
  static inline std::vector<int> prepared;
};

class KitLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The current level and the sections already read belong to the class, not to one loader.
    // Without the reset a test could be served the section that an earlier one read.
    DigitLoader::ResetShared();
    DigitLoader::prepared.clear();
    // The catalogue lists 1, 2 and 3, but packs are written for two of them: the first has a bad
    // digit at index 1, the second is empty, and the third has no file.
    InitStore(Catalogue({Game("SUDOKU", {1, 2, 3})}));
    WriteAsset("leveldata/SUDOKU_1.bytes", Encode("4\n0\n7\n"));
    WriteAsset("leveldata/SUDOKU_2.bytes", Encode(""));
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
  }
  void TearDown() override {
    DigitLoader::ResetShared();
    // Registered modules are kept outside the fixture. One left behind would make the next
    // registration for the same game fail as a second module.
    games::ForgetRegisteredModules();
    ContentFixture::TearDown();
  }
  // The selection in LevelManager is set before the loader runs, so that both name the same game,
  // section and level.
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
  // The pack reads 4, 0, 7, so index 2 is the digit 7.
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
  // The rows cover a digit out of range, the first index past three levels, an empty pack and a
  // pack that is not there. The last two give the same reason.
  const Case cases[] = {
      {1, 1, "digit section 1 level 1 cannot be played: \"0\" is no digit from 1 to 9"},
      {1, 3, "digit section 1 level 3 cannot be played: the section has no level 3"},
      {2, 0, "digit section 2 level 0 cannot be played: the section has no levels"},
      {3, 0, "digit section 3 level 0 cannot be played: the section has no levels"},
  };
  int expectedBacks = 0;
  for (const Case& c : cases) {
    Load(c.section, c.level);
    // The count must grow by exactly one for each case, so a refusal that sends the player back
    // twice fails as well.
    EXPECT_EQ(backToSections, ++expectedBacks) << c.logged;
    // Also shows that the 7 loaded earlier does not linger as the current level after a refusal.
    EXPECT_EQ(DigitLoader::CurrentLevel(), nullptr) << c.logged;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
  }
  // Still the one entry from the good load: a refused level does not reach OnLevelPrepared.
  EXPECT_EQ(DigitLoader::prepared, std::vector<int>{7});
}

TEST_F(KitLoader, ReadsEachSectionOnce) {
  Load(1, 0);
  WriteAsset("leveldata/SUDOKU_1.bytes", Encode("9\n"));
  // With the content manager reset and the pack replaced by a single level, a fresh read would
  // find nothing at index 2. Getting 7 again shows that the loader kept its own copy of the
  // section.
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
  // The loader made here is destroyed at the end of the statement, so the cast pointer may be
  // compared with null but not kept.
  EXPECT_NE(dynamic_cast<DigitLoader*>(LevelManager::CreateLoader(GameType::SUDOKU).get()), nullptr);
  ASSERT_EQ(games::RegisteredModules().size(), 1u);
  EXPECT_EQ(games::RegisteredModules()[0].toolScenes, std::vector<std::string>{"DigitKitTool"});

  // A second module of the game, or modules missing a part, are skipped whole.
  EXPECT_FALSE(games::RegisterModule(module));
  games::GameModule noScene = module;
  // A game that has no module yet, so the missing scene is the one reason left to refuse it.
  noScene.type = GameType::HUELANE;
  noScene.buildScene = nullptr;
  EXPECT_FALSE(games::RegisterModule(noScene));
  games::GameModule clash = module;
  clash.type = GameType::INKFOLD;
  clash.tools = {{"DigitKitTool", [] {}}};
  EXPECT_FALSE(games::RegisterModule(clash));
  // The clash is in a tool's name, yet the game's own scene must not appear either: a refused
  // module leaves nothing half registered.
  EXPECT_FALSE(engine::Scenes::Exists("InkfoldGame"));
  games::GameModule unknown = module;
  unknown.type = GameType::UNKNOW;
  EXPECT_FALSE(games::RegisterModule(unknown));
  EXPECT_EQ(games::RegisteredModules().size(), 1u);
}

// A JSON-list game of the tests' own on the dot-line row: records {"size", "name"}, a size of
// 1 to 9.
struct NamedLevel {
  int size = 0;
  std::string name;
  static constexpr auto JsonFields() {
    // A record may leave a key out: {"size": 12} gets as far as the size check and is refused for
    // its size, not for the missing name.
    return std::tuple{JsonField("size", &NamedLevel::size), JsonField("name", &NamedLevel::name)};
  }
};

class NamedLoader : public kit::CheckedLoader<NamedLoader, NamedLevel> {
 public:
  static constexpr GameType kType = GameType::DOTLINE;
  static constexpr const char* kLevelName = "named";
  static kit::Parsed<NamedLevel> ParseLevel(const kit::LevelSource& source) {
    // The record is parsed first and the check sees just the result. A size given as text fails in
    // the parsing, a size of 12 in the check.
    return kit::ReadJsonLevel<NamedLevel>(source, [](const NamedLevel& level) {
      return level.size >= 1 && level.size <= 9 ? std::string() : "size " + std::to_string(level.size) + " is outside 1..9";
    });
  }
};

// The game scene's controller: counts the rebuilds of the running level.
class CountingController : public BaseGameController {
 public:
  // Static because the scene's builder creates the controller and the tests hold no pointer to it.
  static inline int builds = 0;

 protected:
  void OnResetEvent(UIEvent&) override {}
  void OnHintEvent(UIEvent&) override {}
  void OnSkipGuideEvent(UIEvent&) override {}
  void OnUndoEvent(UIEvent&) override {}
  void InitLevel() override { ++builds; }
};

class KitJsonLoader : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    NamedLoader::ResetShared();
    CountingController::builds = 0;
    InitStore(Catalogue({Game("DOTLINE", {1, 2, 3}), Game("NUMBERLINK", {1})}));
    // The third record has text where a number belongs. It must be refused without costing the two
    // good records before it their places.
    WriteAsset("leveldata/DOTLINE_1.bytes",
               Encode(R"({"list": [{"size": 5, "name": "a"}, {"size": 6, "name": "b"}, {"size": "six"}]})"));
    WriteAsset("leveldata/DOTLINE_2.bytes", Encode(R"({"list": [{"size": 12}]})"));
    // Valid JSON under the wrong key: this game's format expects "list", so the whole section is
    // refused.
    WriteAsset("leveldata/DOTLINE_3.bytes", Encode(R"({"levels": [{"size": 5}]})"));
    LevelManager::Hooks().backToSectionList = [this] { ++backToSections; };
    ViewTemplates::Register();
    ViewTemplates::CreateUIRoot();
    engine::Scenes::Register("Home", {});
    engine::Scenes::Register(NamedLoader::SceneName(),
                             [] { engine::Object::Create("Game")->AddComponent<CountingController>(); });
    engine::Scenes::Load("Home");
    // Added once Home has been loaded, so the list holds the scenes that a test's own loads bring
    // in.
    loadedToken_ = engine::Scenes::sceneLoaded().Add([this](const std::string& name) { sceneLoads_.push_back(name); });
    ASSERT_NE(SceneManager::Instance(), nullptr);
    runtime_.Step();
  }
  void TearDown() override {
    // The handler captures the fixture, so it has to go before the fixture does.
    engine::Scenes::sceneLoaded().Remove(loadedToken_);
    NamedLoader::ResetShared();
    ContentFixture::TearDown();
  }
  // Loads the level and lets the scene flow finish; answers whether the scene-loading view was
  // up right after the call.
  bool LoadAndSettle(int section, int level) {
    LevelManager::gameType = GameType::DOTLINE;
    LevelManager::currentSection = section;
    LevelManager::currentLevel = level;
    loader.LoadLevel(section, level);
    // Looked up before any frame runs, because a successful load has taken the view down again by
    // the end of the five frames.
    const bool loadingView = ContextManager::Instance().FindContext(UIType::SceneLoadingView) != nullptr;
    runtime_.StepFrames(5);
    return loadingView;
  }

  NamedLoader loader;
  int backToSections = 0;
  std::vector<std::string> sceneLoads_;
  engine::SignalToken loadedToken_ = 0;
};

TEST_F(KitJsonLoader, ShowsTheSceneBehindTheLoadingViewThenRebuildsTheRunningLevelInPlace) {
  EXPECT_TRUE(LoadAndSettle(1, 1)) << "the game scene loads behind the loading view";
  ASSERT_NE(NamedLoader::CurrentLevel(), nullptr);
  EXPECT_EQ(NamedLoader::CurrentLevel()->name, "b");
  EXPECT_EQ(sceneLoads_, std::vector<std::string>{"DotLineGame"});
  EXPECT_EQ(ContextManager::Instance().FindContext(UIType::SceneLoadingView), nullptr);
  EXPECT_EQ(CountingController::builds, 0) << "a new scene's controller builds its level itself";

  // In the running scene the controller rebuilds; the pack is not read again.
  WriteAsset("leveldata/DOTLINE_1.bytes", Encode(R"({"list": []})"));
  EXPECT_FALSE(LoadAndSettle(1, 0));
  // The size 5 comes from the section read at first; the pack written just above has an empty
  // list.
  EXPECT_EQ(NamedLoader::CurrentLevel()->size, 5);
  EXPECT_EQ(CountingController::builds, 1);
  EXPECT_EQ(sceneLoads_.size(), 1u);
  EXPECT_EQ(backToSections, 0);
}

TEST_F(KitJsonLoader, RefusesRecordsThatDoNotFitOrFailTheGamesCheckAndPacksWithoutTheList) {
  struct Case {
    int section, level;
    const char* logged;
  };
  const Case cases[] = {
      {1, 2, "named section 1 level 2 cannot be played: the level does not parse"},
      {2, 0, "named section 2 level 0 cannot be played: size 12 is outside 1..9"},
      {3, 0, "named section 3 level 0 cannot be played: has no \"list\" array"},
  };
  for (const Case& c : cases) {
    LoadAndSettle(c.section, c.level);
    EXPECT_EQ(NamedLoader::CurrentLevel(), nullptr) << c.logged;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
  }
  EXPECT_EQ(backToSections, 3);
  // The check comes before the scene flow, so a refused level loads no scene.
  EXPECT_TRUE(sceneLoads_.empty());
  // Every record keeps its place in the section, the refused one too.
  EXPECT_EQ(NamedLoader::GetSection(1).Count(), 3);
  EXPECT_NE(NamedLoader::GetSection(1).Get(0), nullptr);
}

}  // namespace
