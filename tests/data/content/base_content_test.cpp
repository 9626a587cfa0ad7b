// The content check: the asset tree the build wrote from content/ is what the app can start
// from. Every section whose pack exists decodes through the content store with the launcher's
// key and holds exactly the catalogue's Count of levels, and the settings fill every section.
#include <climits>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "data/content/launcher_config.h"
#include "tests/data/content/content_fixture.h"
#include "tools/packer/packer.h"

namespace {

// Checks the asset tree produced by the build, using the same loaders and singletons as the app.
// Set-up puts that tree in front of the base fixture's temporary assets, reads the launcher
// configuration, switches games by its list and then fills the content store, so the fixture's
// tests start from the built catalogue. The data folder stays empty, which leaves the built-in
// files as the source of records. The plain tests at the end feed small JSON texts to the
// configuration parsers and need no files.
class BaseContent : public ContentFixture {
 protected:
  BaseContent() : builtIn_(COGMERE_ASSET_DIR), builtInScope_(builtIn_) {}

  // The base set-up resets the singletons and switches on every game, so it has to run first; the
  // built list then takes over. A failed ASSERT here keeps the test body from running, so the
  // tests use catalogue_ without checking it.
  void SetUp() override {
    ContentFixture::SetUp();
    auto launcherText = builtIn_.LoadText("launcher");
    ASSERT_TRUE(launcherText) << "the build did not write the launcher configuration";
    launcher_ = nlohmann::json::parse(*launcherText);
    auto gameList = GlobalGameConfig::FromJson(launcher_.at("globalGameConfig").dump());
    ASSERT_NE(gameList, nullptr);
    GameTypeConfigManager::Instance().Init(gameList);
    catalogue_ = LoadPackedRecord<ResponseGames>("pb_game");
    ASSERT_NE(catalogue_, nullptr);
    // The IV goes in before the key, the opposite of LevelPackCodec(key, iv); both are strings, so
    // a swap would compile and show up later as packs that do not decode.
    GameContentManager::Instance().Init(catalogue_, catalogue_, launcher_.at("iv").get<std::string>(),
                                        launcher_.at("key").get<std::string>(), false);
  }

  engine::Resources builtIn_;
  engine::ScopedDefault<engine::Resources> builtInScope_;
  nlohmann::json launcher_;
  std::shared_ptr<ResponseGames> catalogue_;
};

TEST_F(BaseContent, EveryBuiltInPackDecodesAndHoldsItsSectionsCount) {
  // Counts the packs found, so that a tree without any pack fails instead of passing with nothing
  // checked.
  int packs = 0;
  for (const ResponseGameInfo* game : GameContentManager::Instance().GetGames()) {
    packer::PackFormat format{};
    ASSERT_TRUE(packer::FormatOfGame(game->GameType, format)) << game->GameType;
    for (const ResponseSection& section : game->Sections) {
      std::string where = game->GameType + " section " + std::to_string(section.Id);
      if (!builtIn_.Exists(GamePaths::GetResourceSectionPath(section.Url))) {
        EXPECT_EQ(section.Count, 0) << where << " promises levels but has no pack";
        continue;
      }
      ++packs;
      std::string text = GameContentManager::Instance().GetSectionStr(game->GameTypeEnum(), section.Id);
      ASSERT_FALSE(text.empty()) << where << " does not decode";
      std::string error;
      EXPECT_EQ(packer::CountLevels(format, text, error), section.Count) << where << " " << error;
    }
  }
  EXPECT_GT(packs, 0);
}

TEST_F(BaseContent, TheCatalogueListsAllThirteenGamesWithEnglishNames) {
  std::set<std::string> types;
  for (const ResponseGameInfo& game : catalogue_->games) {
    types.insert(game.GameType);
    EXPECT_NE(game.GameTypeEnum(), GameType::UNKNOW) << game.GameType;
    EXPECT_TRUE(game.Names.count("en")) << game.GameType;
    EXPECT_FALSE(game.Sections.empty()) << game.GameType;
    for (const ResponseSection& section : game.Sections) {
      EXPECT_NE(section.GetEnglishName(), "UNKNOWN") << game.GameType << " " << section.Id;
      EXPECT_FALSE(section.difficulty.empty()) << game.GameType << " " << section.Id;
    }
  }
  EXPECT_EQ(types.size(), 13u);
  EXPECT_EQ(GameContentManager::Instance().GetGames().size(), 13u) << "every game is switched on";

  auto version = ConfigVersion::FromBytes(builtIn_.LoadBytes("configversion"));
  ASSERT_TRUE(version);
  // The first number of the version pair belongs to the catalogue ("4|3" is catalogue 4, settings
  // 3), so the build has to write both files from the same version.
  EXPECT_EQ(version->GameConfigVersion, catalogue_->Version);
}

TEST_F(BaseContent, TheSettingsFillEverySection) {
  auto data = LoadPackedRecord<ServerData>("pb_data");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->global, nullptr);
  EXPECT_GT(data->global->initialCoin, 0);
  EXPECT_GT(data->global->levelUpReward, 0);
  EXPECT_GT(data->global->hintGuideTime, 0);

  ASSERT_NE(data->gameExperience, nullptr);
  for (const ResponseGameInfo& game : catalogue_->games) {
    for (const ResponseSection& section : game.Sections) {
      // The difficulty is a text that joins catalogue and settings, so a spelling present in one
      // and not in the other would surface here.
      EXPECT_GT(data->gameExperience->GetExp(section.difficulty), 0)
          << "no experience for difficulty \"" << section.difficulty << "\" of " << game.GameType;
    }
  }

  ASSERT_NE(data->userLevel, nullptr);
  EXPECT_GT(data->userLevel->level2exp.size(), 10u);
  // level2exp is ordered by level, so its last key is the highest level with an experience entry.
  EXPECT_EQ(data->userLevel->GetMaxLevel(), data->userLevel->level2exp.rbegin()->first);
  EXPECT_GT(data->userLevel->GetLevelCoin(1), 0);

  ASSERT_NE(data->gameUnlock, nullptr);
  EXPECT_EQ(data->gameUnlock->unlockGameLevel.size(), 13u) << "every GameType name, spelled exactly";
  EXPECT_EQ(data->gameUnlock->unlockGameCoin.size(), 13u);
  EXPECT_FALSE(data->gameUnlock->GetGamesUnlockedAt(0).empty()) << "some games are open from the start";

  ASSERT_NE(data->newPlayerReward, nullptr);
  EXPECT_FALSE(data->newPlayerReward->GetPlayerRewards().empty());
  ASSERT_NE(data->timedReward, nullptr);
  EXPECT_EQ(data->timedReward->rewards.size(), 8u);
  ASSERT_NE(data->adsettings, nullptr);
  EXPECT_GT(data->adsettings->videoTimes, 0);

  ASSERT_NE(data->mission, nullptr);
  const MissionConfig& m = *data->mission;
  ASSERT_TRUE(m.playerLevel && m.unlock && m.dailyPuzzleCompleted && m.puzzleCompleted && m.dailyHint &&
              m.dailyGameTime && m.dailyVideo);
  EXPECT_FALSE(m.playerLevel->targets.empty());
  EXPECT_FALSE(m.puzzleCompleted->targets.empty());
  EXPECT_FALSE(m.unlock->unlockGameCoin.empty());
  EXPECT_GT(m.dailyPuzzleCompleted->Target, 0);
  EXPECT_GT(m.dailyHint->Target, 0);
  EXPECT_GT(m.dailyGameTime->Target, 0);
  EXPECT_GT(m.dailyVideo->Target, 0);
}

TEST_F(BaseContent, TheLauncherConfigurationCarriesTheSettingsTheAppReads) {
  // FromJson accepts a configuration without these keys and uses defaults, as "{}" shows further
  // down, so a missing key would go unnoticed unless the raw JSON is searched.
  for (const char* key : {"useLog", "devMode", "isTest", "maxDownloads", "maxErrorDownloads", "httpTimeOut",
                          "serverBaseUrl", "key", "iv", "globalGameConfig"}) {
    EXPECT_TRUE(launcher_.contains(key)) << key;
  }
  auto config = GameLauncherConfig::Load();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->iv.size(), 8u);
  EXPECT_TRUE(LevelPackCodec(config->key, config->iv).IsValid());
  EXPECT_GT(config->maxDownloads, 0);
  EXPECT_GT(config->httpTimeOut, 0);
  EXPECT_EQ(config->globalGameConfig->gameTypeConfigs.size(), 13u);
  EXPECT_EQ(config->globalGameConfig->GetIcon(GameType::SUDOKU), "game-icon-sudoku");
}

// An array and a numeric iv are both refused outright, and the captured lines must not quote the
// key. An empty object is accepted: maxErrorDownloads becomes 3 and globalGameConfig is still an
// object, with FLOW off.
TEST(LauncherConfig, RefusesAMalformedConfigurationWithoutLoggingItsSecrets) {
  engine::LogCapture log;
  EXPECT_FALSE(GameLauncherConfig::FromJson("[1, 2]"));
  EXPECT_FALSE(GameLauncherConfig::FromJson(R"({"key": "Secret key value", "iv": 12345678})"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Secret key value"), std::string::npos);
  auto defaults = GameLauncherConfig::FromJson("{}");
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->maxErrorDownloads, 3);
  EXPECT_FALSE(defaults->globalGameConfig->IsGameOn(GameType::FLOW));
}

TEST(LauncherConfig, ANumberOutsideTheIntRangeKeepsTheDefaultAndIsLogged) {
  struct Case {
    const char* json;
    int maxDownloads;
    int httpTimeOut;
    bool logged;
  };
  // Values outside the range fall back to 3 and 5. 2147483648 is INT_MAX + 1, and
  // 18446744073709551615 is the largest unsigned 64-bit value, which would turn into -1 if it were
  // cast to int. A fraction is cut, so 2.9 gives 2 with no range error, and INT_MIN itself still
  // fits.
  const Case cases[] = {
      {R"({"maxDownloads": 1e300})", 3, 5, true},
      {R"({"maxDownloads": -1e300, "httpTimeOut": 2147483648})", 3, 5, true},
      {R"({"maxDownloads": 18446744073709551615})", 3, 5, true},
      {R"({"httpTimeOut": 1e10})", 3, 5, true},
      {R"({"maxDownloads": 7, "httpTimeOut": 2.9})", 7, 2, false},
      {R"({"maxDownloads": -2147483648})", INT_MIN, 5, false},
  };
  for (const Case& c : cases) {
    // A new capture per case, so a range error logged for an earlier row cannot satisfy this one.
    engine::LogCapture log;
    auto config = GameLauncherConfig::FromJson(c.json);
    ASSERT_TRUE(config) << c.json;
    EXPECT_EQ(config->maxDownloads, c.maxDownloads) << c.json;
    EXPECT_EQ(config->httpTimeOut, c.httpTimeOut) << c.json;
    EXPECT_EQ(log.Contains("is out of range; the default", engine::LogLevel::Error), c.logged) << c.json;
  }
  EXPECT_FALSE(GameLauncherConfig::FromJson(R"({"maxDownloads": "3"})")) << "a text is a wrong type, as before";
}

// FLOW is on because one of its two entries is on, yet both icons come from the first. A game that
// is not listed, such as SUDOKU, is off and has no icon.
TEST(GameTypeConfigs, ListedTwiceOffThenOnCountsAsOnWithTheFirstIcons) {
  auto config = GlobalGameConfig::FromJson(R"({"gameTypeConfigs": [
      {"gameType": "FLOW", "icon": "first", "ktIcon": "kt-first", "isOn": false},
      {"gameType": "FLOW", "icon": "second", "ktIcon": "kt-second", "isOn": true},
      {"gameType": "NOGAME", "isOn": true}]})");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->IsGameOn(GameType::FLOW));
  EXPECT_EQ(config->GetIcon(GameType::FLOW), "first");
  EXPECT_EQ(config->GetKtIcon(GameType::FLOW), "kt-first");
  EXPECT_FALSE(config->IsGameOn(GameType::SUDOKU));
  EXPECT_FALSE(config->GetIcon(GameType::SUDOKU));
  EXPECT_EQ(config->gameTypeConfigs.size(), 2u);
}

}  // namespace
