// The configuration files: cache first, built-in second; the version pair and the start-up
// check that drops an outdated cached version file; damaged records.
#include <gtest/gtest.h>

#include "app/core/json_helper.h"
#include "data/proto/content.pb.h"
#include "tests/data/content/content_fixture.h"

namespace {

using ConfigFiles = ContentFixture;

// Exercises the configuration files by writing built-in and cached copies into two temporary
// folders and watching which one the loaders pick, delete or refuse. The base fixture installs
// both folders as the engine's defaults and clears the once-per-run version check before each
// test. Outcomes are told apart by form: a missing file gives no value, damaged bytes raise an
// error or are dropped with a log line, and this helper turns optional bytes into a text that
// shows the difference.
std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

TEST_F(ConfigFiles, LoadsTheCachedFileUnlessItIsMissingOrEmpty) {
  WriteAsset("pb_game.bytes", "built-in");
  EXPECT_EQ(Text(ResourceLoader::LoadConfig("pb_game")), "built-in");
  WriteData("Data/pb_game.data", "");
  EXPECT_EQ(Text(ResourceLoader::LoadConfig("pb_game")), "built-in");
  WriteData("Data/pb_game.data", "cached");
  EXPECT_EQ(Text(ResourceLoader::LoadConfig("pb_game")), "cached");

  EXPECT_EQ(Text(ResourceLoader::LoadConfig("pb_data")), "(none)");
  EXPECT_TRUE(log_.Contains("ResourceLoader.LoadConfig failured:pb_data", engine::LogLevel::Error));
  EXPECT_EQ(Text(ResourceLoader::LoadConfigFromChache("")), "(none)");
}

TEST_F(ConfigFiles, ParsesVersionTexts) {
  struct Case {
    const char* text;
    bool parses;
    int game;
    int settings;
  };
  // Empty pieces are skipped, so "|12||5|" gives 12 and 5, and numbers after the second are
  // ignored, so "7|8|9" gives 7 and 8.
  const Case good[] = {{"4|3", true, 4, 3}, {"|12||5|", true, 12, 5}, {"7|8|9", true, 7, 8}};
  for (const Case& c : good) {
    auto version = ConfigVersion::Parse(c.text);
    ASSERT_TRUE(version) << c.text;
    EXPECT_EQ(version->GameConfigVersion, c.game) << c.text;
    EXPECT_EQ(version->ServerConfigVersion, c.settings) << c.text;
  }
  EXPECT_FALSE(ConfigVersion::Parse(""));
  // Digits must fill the whole piece: a plain std::stoi would take " 4" and "3x" as 4 and 3, and
  // both are refused here.
  for (const char* bad : {"4", "4|", "a|3", "4|3x", " 4|3"}) {
    EXPECT_THROW(ConfigVersion::Parse(bad), std::invalid_argument) << bad;
  }
  EXPECT_EQ((ConfigVersion{5, 2}).ToString(), "5|2");
}

TEST_F(ConfigFiles, LoadsTheStoredVersionPair) {
  EXPECT_EQ(ConfigVersion::Load(), (ConfigVersion{0, 0}));
  WriteAsset("configversion.bytes", "2|3");
  EXPECT_EQ(ConfigVersion::Load(), (ConfigVersion{2, 3}));
  WriteData("Data/configversion.data", "oops");
  // An unreadable cached pair gives no value even though a good built-in 2|3 exists; there is no
  // fall-back until Save replaces the cached file.
  EXPECT_FALSE(ConfigVersion::Load());
  ConfigVersion{9, 9}.Save();
  EXPECT_EQ(ConfigVersion::Load(), (ConfigVersion{9, 9}));
}

TEST_F(ConfigFiles, CheckCacheDeletesACachedVersionOlderInEitherNumber) {
  struct Case {
    const char* cached;
    const char* builtIn;
    bool kept;
  };
  // Being newer in one number does not help: 5|2 against 4|3 is ahead in the catalogue but has
  // older settings, so it is deleted.
  const Case cases[] = {
      {"5|2", "4|3", false},  // settings older
      {"3|9", "4|3", false},  // catalogue older
      {"4|3", "4|3", true},   // equal
      {"6|5", "4|3", true},   // newer
      {"junk", "4|3", false},  // unreadable: it could only mislead later checks
      {"4|3", "", true},      // no built-in version to compare with
  };
  for (const Case& c : cases) {
    // CheckCache does its work once per run, so without this reset the cases after the first would
    // be skipped.
    ConfigVersion::ResetCheck();
    WriteData("Data/configversion.data", c.cached);
    if (*c.builtIn) {
      WriteAsset("configversion.bytes", c.builtIn);
    } else {
      std::filesystem::remove(assetDir_.path() / "configversion.bytes");
    }
    ConfigVersion::CheckCache();
    EXPECT_EQ(DataExists("Data/configversion.data"), c.kept) << c.cached << " vs " << c.builtIn;
  }
}

TEST_F(ConfigFiles, CheckCacheRunsOncePerRunAndLeavesTheRecordsAlone) {
  WriteAsset("configversion.bytes", "4|3");
  WriteData("Data/pb_game.data", "x");
  WriteData("Data/configversion.data", "4|3");
  EXPECT_FALSE(ConfigVersion::isInitialized);
  ConfigVersion::CheckCache();
  EXPECT_TRUE(ConfigVersion::isInitialized);
  // 1|1 is older than 4|3 and would be deleted, so its survival proves that the second call did
  // nothing.
  WriteData("Data/configversion.data", "1|1");
  ConfigVersion::CheckCache();  // already ran this run
  EXPECT_TRUE(DataExists("Data/configversion.data"));
  ConfigVersion::ResetCheck();
  ConfigVersion::CheckCache();
  EXPECT_FALSE(DataExists("Data/configversion.data"));
  EXPECT_TRUE(DataExists("Data/pb_game.data"));
  EXPECT_TRUE(log_.Contains("删除本地版本文件"));
}

TEST_F(ConfigFiles, NamesSectionFilesAfterTheirAddress) {
  EXPECT_EQ(GamePaths::GetFileNameFromUrl("http://host/a/b/flow_3"), "flow_3");
  EXPECT_EQ(GamePaths::GetFileNameFromUrl("flow_3"), "flow_3");
  // The built-in path has no extension and the cache path ends in ".data"; both use the last part
  // of the address, so two addresses ending alike share a file.
  EXPECT_EQ(GamePaths::GetResourceSectionPath("x/flow_3"), "leveldata/flow_3");
  EXPECT_EQ(GamePaths::GetCacheSectionPath("x/flow_3"), "Data/leveldata/flow_3.data");
  EXPECT_THROW(GamePaths::GetFileNameFromUrl(""), std::invalid_argument);
}

TEST_F(ConfigFiles, ReadsPackedRecordsAndRecoversFromDamagedOnes) {
  auto catalogue = Catalogue({Game("FLOW", {1, 2})}, 6);
  Bytes good = ProtoUtil::Serialize(catalogue.get());
  WriteAsset("pb_game.bytes", std::string(good.begin(), good.end()));
  auto loaded = LoadPackedRecord<ResponseGames>("pb_game");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Version, 6);
  ASSERT_EQ(loaded->games.size(), 1u);
  EXPECT_EQ(loaded->games[0].Sections[1].Url, catalogue->games[0].Sections[1].Url);

  // A cached catalogue cut short is not protocol buffers: logged, deleted, built-in used.
  WriteData("Data/pb_game.data", std::string(good.begin(), good.begin() + good.size() / 2));
  loaded = LoadPackedRecord<ResponseGames>("pb_game");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Version, 6);
  EXPECT_FALSE(DataExists("Data/pb_game.data"));
  EXPECT_TRUE(log_.Contains("the cached Data/pb_game.data is damaged", engine::LogLevel::Error));

  // Bytes with the high bit set tell protocol buffers that a number goes on, so three of them end
  // inside an unfinished tag. The cached file is already gone, so a damaged built-in one leaves
  // nothing to return.
  WriteAsset("pb_game.bytes", "\xff\xff\xff");
  EXPECT_EQ(LoadPackedRecord<ResponseGames>("pb_game"), nullptr);
  EXPECT_TRUE(log_.Contains("the built-in pb_game is damaged", engine::LogLevel::Error));
  EXPECT_THROW(ProtoUtil::Deserialize<ResponseGames>(ToBytes("\xff\xff\xff")), ProtoError);
  EXPECT_EQ(ProtoUtil::Deserialize<ResponseGames>(Bytes{}), nullptr);
  EXPECT_TRUE(ProtoUtil::Serialize<ResponseGames>(nullptr).empty());
}

TEST_F(ConfigFiles, ReadsTheCatalogueRequestsJsonReply) {
  // In the reply a section's translations sit under "name", while a game has a plain "name" and a
  // separate "names" table. A missing code reads as -1, which cannot be taken for 200.
  auto reply = JsonHelper::Deserialize<ResponseData>(R"({"code": 200, "msg": "ok", "data": {
      "version": 4, "games": [{"type": "FLOW", "name": "Flow", "names": {"de": "Fluss"},
      "sections": [{"id": 2, "name": {"en": "Two"}, "count": 5, "url": "u/flow_2",
                    "needUnlock": 1, "unlockCoins": 300, "difficulty": "hard", "extend": 1}]}]}})");
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->Code, 200);
  ASSERT_NE(reply->Games, nullptr);
  EXPECT_EQ(reply->Games->Version, 4);
  const ResponseSection& section = reply->Games->games.at(0).Sections.at(0);
  EXPECT_EQ(section.Names.at("en"), "Two");
  EXPECT_EQ(section.UnlockCoins, 300);
  EXPECT_TRUE(section.IsExtend());
  EXPECT_EQ(JsonHelper::Deserialize<ResponseData>("{}")->Code, -1);
}

TEST_F(ConfigFiles, DeletesTheCachedRecords) {
  WriteData("Data/pb_game.data", "x");
  WriteData("Data/pb_data.data", "y");
  WriteData("Data/configversion.data", "1|1");
  // Removes the two records but leaves the version file, which CheckCache and Save handle on their
  // own.
  FileUtil::DeleteCachedConfigs();
  EXPECT_FALSE(DataExists("Data/pb_game.data"));
  EXPECT_FALSE(DataExists("Data/pb_data.data"));
  EXPECT_TRUE(DataExists("Data/configversion.data"));
  FileUtil::DeleteCachedConfigs();  // nothing left to delete
  EXPECT_TRUE(FileUtil::WriteAllText("Data/deep/er/file.txt", "text"));
  EXPECT_TRUE(DataExists("Data/deep/er/file.txt"));
  // A path that climbs out of the data folder is refused, while missing folders inside it are
  // created.
  EXPECT_FALSE(FileUtil::WriteAllText("../outside.txt", "text"));
}

}  // namespace
