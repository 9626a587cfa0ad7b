// The games registry: one row per game that agrees with the stored game types, the catalogue,
// the home cards and the packer, and the registration of the games' level loaders.
#include "games/kit/model/game_registry.h"

#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/base/game_const.h"
#include "data/content/level_loader.h"
#include "data/content/level_manager.h"
#include "data/proto/content.pb.h"
#include "engine/base/log.h"
#include "engine/core/scenes.h"
#include "games/kit/game_module.h"
#include "games/registry/game_loaders.h"
#include "tests/frontend/gameview/tool_scene_fixture.h"
#include "tools/packer/packer.h"

namespace {

// Checks that the games registry agrees with everything that relies on it, and that registering
// modules fills the level manager and the scene list. The first tests walk the rows and compare
// them with the game types, the catalogue file, the packer, the fixed scene names and the home
// card styles. The later ones register modules, first a hand-made list with bad entries and then
// the built games, and look for the resulting loaders, scenes and log lines. Loaders and
// registered modules are shared state, so their fixture clears both around each test.
TEST(GamesRegistry, HasOneRowPerGameTypeWithItsStoredNameAndNumber) {
  std::set<GameType> rows;
  for (const games::GameInfo& game : games::All()) {
    SCOPED_TRACE(std::string(game.storedName));
    // insert reports false in second when the type is already in the set, which exposes a
    // duplicate row.
    EXPECT_TRUE(rows.insert(game.type).second) << "listed twice";
    EXPECT_EQ(game.storedName, EnumName(game.type));
    EXPECT_EQ(game.number, static_cast<int>(game.type));
    // Addresses are compared, so both lookups must return the row itself and not an equal copy.
    EXPECT_EQ(games::Find(game.type), &game);
    EXPECT_EQ(games::FindByStoredName(game.storedName), &game);
  }
  // The opposite direction: a type that was added without a row is caught here.
  for (const auto& entry : kGameTypeEntries) {
    if (entry.value == GameType::UNKNOW) continue;
    EXPECT_TRUE(rows.count(entry.value)) << entry.name << " has no row";
  }
  // The count is a literal and has to be raised together with a new game.
  EXPECT_EQ(rows.size(), 13u);
}

TEST(GamesRegistry, FindsNothingForNamesAndTypesThatAreNoGame) {
  EXPECT_EQ(games::Find(GameType::UNKNOW), nullptr);
  // A number cast to the enum that no row may carry; a game given number 13 would need another
  // value here.
  EXPECT_EQ(games::Find(static_cast<GameType>(13)), nullptr);
  // Lookup is exact: another case, a trailing space or an extra letter must not match.
  for (const char* name : {"", "UNKNOW", "flow", "FLOW ", "PLUMBERS"}) {
    EXPECT_EQ(games::FindByStoredName(name), nullptr) << '"' << name << '"';
  }
}

TEST(GamesRegistry, EveryCatalogueGameHasARowAndEveryRowAPackFormat) {
  std::ifstream in(std::string(COGMERE_SOURCE_DIR) + "/content/catalogue.txtpb");
  ASSERT_TRUE(in) << "cannot read content/catalogue.txtpb";
  std::stringstream text;
  text << in.rdbuf();
  pb::ResponseGames catalogue;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text.str(), &catalogue));
  // An empty catalogue would let the loop below pass without checking a row.
  ASSERT_GT(catalogue.games_size(), 0);
  for (const auto& game : catalogue.games()) {
    EXPECT_NE(games::FindByStoredName(game.gametype()), nullptr)
        << "catalogue game " << game.gametype() << " has no registry row";
  }
  for (const games::GameInfo& game : games::All()) {
    EXPECT_NE(game.packFormat, PackFormat::Unknown) << game.storedName << " has no pack format";
    // Preset to Unknown, so a packer that returns true without setting the format fails the
    // comparison below.
    PackFormat packed = PackFormat::Unknown;
    EXPECT_TRUE(packer::FormatOfGame(game.storedName, packed)) << game.storedName;
    EXPECT_EQ(packed, game.packFormat) << "the packer reads " << game.storedName << " otherwise";
  }
}

TEST(GamesRegistry, SceneNamesAreDistinctGameScenes) {
  // The scene flow counts every scene but the three fixed ones as a game scene, and a loader
  // knows its game is running by the active scene's name, so two games may not share one.
  std::set<std::string_view> names;
  for (const games::GameInfo& game : games::All()) {
    SCOPED_TRACE(std::string(game.storedName));
    EXPECT_FALSE(game.sceneName.empty());
    EXPECT_TRUE(names.insert(game.sceneName).second) << game.sceneName << " is used twice";
    for (std::string_view fixed : {GameConst::SCENE_HOME, GameConst::SCENE_LAUNCHER, GameConst::SCENE_LOADING}) {
      EXPECT_NE(game.sceneName, fixed);
    }
  }
}

TEST(GamesRegistry, EveryGameHasAHomeCardStyle) {
  for (const games::GameInfo& game : games::All()) {
    GameIconStyle style = GameConst::GetGameIconStyle(game.type);
    EXPECT_FALSE(style.IcoName.empty()) << game.storedName;
    // With alpha 0 the card's background would be invisible.
    EXPECT_NE(style.BgColor.a, 0) << game.storedName;
  }
}

// The text has two lines, yet the result must be -1 with a reason, not a count.
TEST(GamesRegistry, PackerRefusesAPackOfAGameWithoutFormat) {
  std::string error;
  EXPECT_EQ(packer::CountLevels(PackFormat::Unknown, "one\ntwo\n", error), -1);
  EXPECT_NE(error.find("no pack format"), std::string::npos) << error;
}

// An inert loader: the registration tests ask only whether one can be created.
class NamedLoader : public ILevelLoader {
 public:
  void LoadLevel(int, int) override {}
};

// Builds the smallest module for a type. It carries no scene name, so the names checked later come
// from the registry rows.
games::GameModule NamedModule(GameType type) {
  games::GameModule module;
  module.type = type;
  module.makeLoader = [] { return std::make_unique<NamedLoader>(); };
  module.buildScene = [] {};
  return module;
}
games::GameModule SudokuModule() { return NamedModule(GameType::SUDOKU); }
games::GameModule HuelaneModule() { return NamedModule(GameType::HUELANE); }

class ModuleRegistration : public gameview_test::ToolSceneFixture {
 protected:
  void SetUp() override {
    LevelManager::Reset();
    games::ForgetRegisteredModules();
  }
  void TearDown() override {
    LevelManager::Reset();
    games::ForgetRegisteredModules();
  }
  // CreateLoader may signal a missing loader by returning null or by throwing invalid_argument;
  // both become false, while another exception still fails the test.
  static bool HasLoader(GameType type) {
    try {
      return LevelManager::CreateLoader(type) != nullptr;
    } catch (const std::invalid_argument&) {
      return false;
    }
  }
};

TEST_F(ModuleRegistration, RegistersEachGoodModuleAndLogsTheRest) {
  engine::LogCapture captured;
  const games::ModuleHook hooks[] = {
      {GameType::SUDOKU, &SudokuModule},
      {GameType::FLOW, nullptr},               // no module
      {GameType::TANGRAM, &SudokuModule},      // a module of another game
      {GameType::SUDOKU, &SudokuModule},       // a second module of one game
      {GameType::HUELANE, &HuelaneModule},
  };
  // Of five hooks the first and the last succeed. The good one stands after three bad ones, so a
  // refused hook must not end the loop.
  EXPECT_EQ(games::RegisterAll(hooks), 2);
  EXPECT_TRUE(HasLoader(GameType::SUDOKU));
  EXPECT_TRUE(HasLoader(GameType::HUELANE));
  EXPECT_FALSE(HasLoader(GameType::FLOW));
  EXPECT_FALSE(HasLoader(GameType::TANGRAM));
  EXPECT_TRUE(engine::Scenes::Exists("Sudoku"));
  EXPECT_TRUE(engine::Scenes::Exists("HuelaneGame"));
  // One error for each refused hook: the missing module, the module of another game and the
  // repeated game.
  EXPECT_EQ(captured.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(captured.Contains("game number 0 has no module", engine::LogLevel::Error));
  // TANGRAM is number 1 and SUDOKU number 9: the message gives the game of the hook first, then
  // that of the module.
  EXPECT_TRUE(captured.Contains("listed for game number 1 is of game number 9", engine::LogLevel::Error));
  EXPECT_TRUE(captured.Contains("SUDOKU was registered before", engine::LogLevel::Error));
}

// Every built game's module registers its loader, its scene under its row's name and its tools;
// every tool scene opens headless.
TEST_F(ModuleRegistration, EveryBuiltGameRegistersItsLoaderSceneAndToolsAndEveryToolOpens) {
  // The capture has to exist before registration, or errors logged there would be missed.
  engine::LogCapture captured;
  const auto built = games::BuiltModules();
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(games::RegisterAll(), static_cast<int>(built.size()));
  EXPECT_EQ(captured.Count(engine::LogLevel::Error), 0);
  ASSERT_EQ(games::RegisteredModules().size(), built.size());
  for (const games::GameInfo& game : games::All()) {
    bool listed = false;
    for (const auto& hook : built) listed = listed || hook.type == game.type;
    // Checked both ways: a built game must have a loader and a game that is not built must have
    // none.
    EXPECT_EQ(HasLoader(game.type), listed) << game.storedName;
    if (listed) {
      EXPECT_TRUE(engine::Scenes::Exists(game.sceneName)) << game.storedName;
    }
  }
  for (const games::RegisteredModule& module : games::RegisteredModules()) {
    EXPECT_EQ(module.sceneName, games::SceneNameOf(module.type));
    for (const std::string& tool : module.toolScenes) {
      SCOPED_TRACE(tool);
      // Cleared for each tool, so an error found below belongs to the tool just opened.
      captured.Clear();
      Open(tool.c_str());
      // Built whole: its builder and every callback of its first frames ran without throwing
      // (a tool may log what it thinks of its empty working file).
      EXPECT_EQ(engine::Scenes::ActiveSceneName(), tool);
      EXPECT_FALSE(captured.Contains("exception in", engine::LogLevel::Error));
      EXPECT_FALSE(captured.Contains("cannot load", engine::LogLevel::Error));
    }
  }
}

}  // namespace
