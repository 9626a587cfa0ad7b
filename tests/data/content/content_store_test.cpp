// The content store: which catalogue is shown, the section queries, and how a section's level
// pack is found, decoded, cached and recovered from damage.
#include <gtest/gtest.h>

#include "tests/data/content/content_fixture.h"

namespace {

using ContentStore = ContentFixture;

GameContentManager& Store() { return GameContentManager::Instance(); }

TEST_F(ContentStore, ShowsTheSecondCatalogueOnlyWhenStrictlyNewer) {
  struct Case {
    int baseVersion;
    int secondVersion;
    const char* shown;
  };
  const Case cases[] = {{3, 3, "base"}, {3, 4, "second"}, {3, 2, "base"}};
  for (const Case& c : cases) {
    // Drops the catalogues of the previous row, so that each row is decided by its own two
    // versions alone.
    Store().Reset();
    auto base = Catalogue({Game("FLOW", {1})}, c.baseVersion);
    base->games[0].Name = "base";
    auto second = Catalogue({Game("FLOW", {1, 2})}, c.secondVersion);
    second->games[0].Name = "second";
    InitStore(base, second);
    ASSERT_EQ(Store().GetGames().size(), 1u);
    EXPECT_EQ(Store().GetGames()[0]->Name, c.shown) << c.baseVersion << " vs " << c.secondVersion;
  }
}

TEST_F(ContentStore, ListsOnlyGamesTheClientSwitchedOnAndThatParse) {
  auto config = std::make_shared<GlobalGameConfig>();
  config->gameTypeConfigs = {{GameType::FLOW, "", "", true}, {GameType::SUDOKU, "", "", false}};
  GameTypeConfigManager::Instance().Init(config);
  // Three outcomes from one catalogue: FLOW is switched on, SUDOKU is switched off, and Flow
  // matches no game type because the spelling is case-sensitive.
  InitStore(Catalogue({Game("FLOW", {1}), Game("SUDOKU", {1}), Game("Flow", {1})}));
  ASSERT_EQ(Store().GetGames().size(), 1u);
  EXPECT_EQ(Store().GetGames()[0]->GameType, "FLOW");
  EXPECT_EQ(Store().GetGameInfo(GameType::SUDOKU), nullptr);
  EXPECT_TRUE(log_.Contains("the gameType [SUDOKU] is not client config"));
  // The message is for games that parse but are not switched on; an unknown type name must not be
  // reported as a configuration matter.
  EXPECT_FALSE(log_.Contains("the gameType [Flow]"));
}

TEST_F(ContentStore, AnswersSectionQueriesInCatalogueOrder) {
  // The expectations below rest on three levels per section: index 2 is the last one, and three
  // sections make 9 levels. FILL has no sections, and SUDOKU is not in the catalogue.
  InitStore(Catalogue({Game("DOTLINE", {7, 3, 9}), Game("FILL", {})}));
  struct Case {
    int sectionId;
    int next;
    bool last;
  };
  // Ids are not indices: the order is the catalogue's. An unknown id restarts at the first.
  const Case cases[] = {{7, 3, false}, {3, 9, false}, {9, -1, true}, {42, 7, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Store().GetNextSectionId(GameType::DOTLINE, c.sectionId), c.next) << c.sectionId;
    EXPECT_EQ(Store().IsLastSection(GameType::DOTLINE, c.sectionId), c.last) << c.sectionId;
  }
  // A game without sections and a game the catalogue lacks give the same answer as the end of the
  // list, so -1 alone does not tell a caller which it was.
  EXPECT_EQ(Store().GetNextSectionId(GameType::FILL, 1), -1);
  EXPECT_EQ(Store().GetNextSectionId(GameType::SUDOKU, 1), -1);
  EXPECT_EQ(Store().GetFirstSection(GameType::DOTLINE)->Id, 7);
  EXPECT_EQ(Store().GetFirstSection(GameType::FILL), nullptr);
  EXPECT_TRUE(Store().IsLastLevelOfSection(GameType::DOTLINE, 3, 2));
  EXPECT_FALSE(Store().IsLastLevelOfSection(GameType::DOTLINE, 3, 1));
  EXPECT_EQ(Store().GetSectionLevelCount(GameType::DOTLINE, 9), 3);
  EXPECT_EQ(Store().GetSectionLevelCount(GameType::DOTLINE, 5), 0);
  EXPECT_EQ(Store().GetGameLevelCount(GameType::DOTLINE), 9);
  EXPECT_EQ(Store().GetGameName(GameType::SUDOKU), "UNKNOWN");
  EXPECT_FALSE(Store().VerifySection(GameType::DOTLINE, 5));
  EXPECT_TRUE(log_.Contains("failed to verify section information:DOTLINE-5"));
}

TEST_F(ContentStore, SplitsMainAndExtensionSections) {
  auto catalogue = Catalogue({Game("TANGRAM", {1, 2, 3})});
  catalogue->games[0].Sections[1].extend = 1;
  catalogue->games[0].Sections[2].extend = 2;  // only 1 marks an extension
  InitStore(catalogue);
  // Section 3 carries the value 2 and still lands here, so the main list is ids 1 and 3 in
  // catalogue order and the extension list holds id 2 alone.
  auto main = Store().GetMainSections(GameType::TANGRAM);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[0]->Id, 1);
  EXPECT_EQ(main[1]->Id, 3);
  ASSERT_EQ(Store().GetExtendSections(GameType::TANGRAM).size(), 1u);
  EXPECT_TRUE(Store().HasExtendSections(GameType::TANGRAM));
}

TEST_F(ContentStore, WithoutACatalogueAnswersQueriesWithNothing) {
  EXPECT_FALSE(Store().IsReady());
  EXPECT_TRUE(Store().GetGames().empty());
  // Both states are covered: the queries above run before this test starts the store, those below
  // after a start that was given no catalogue at all.
  InitStore(nullptr, nullptr);
  EXPECT_FALSE(Store().IsReady());
  EXPECT_EQ(Store().GetResGames(), nullptr);
  EXPECT_TRUE(Store().GetGames().empty());
  EXPECT_EQ(Store().GetSections(GameType::FLOW), nullptr);
  EXPECT_EQ(Store().GetSection(GameType::FLOW, 1), nullptr);
  EXPECT_EQ(Store().GetNextSectionId(GameType::FLOW, 1), -1);
  EXPECT_EQ(Store().GetSectionStr(GameType::FLOW, 1), "");
  EXPECT_TRUE(log_.Contains("no game catalogue", engine::LogLevel::Error));
}

TEST_F(ContentStore, ReadsTheCachedPackBeforeTheBuiltInOneAndEachOnlyOnce) {
  InitStore(Catalogue({Game("SUDOKU", {1, 2})}));
  WriteAsset("leveldata/SUDOKU_1.bytes", Encode("built-in 1"));
  WriteAsset("leveldata/SUDOKU_2.bytes", Encode("built-in 2"));
  WriteData("Data/leveldata/SUDOKU_1.data", Encode("cached 1"));

  EXPECT_EQ(Store().GetSectionStr(GameType::SUDOKU, 1), "cached 1");
  EXPECT_EQ(Store().GetSectionStr(GameType::SUDOKU, 2), "built-in 2");
  // The cache is keyed by where the text came from: the data path with its extension for a cached
  // file, the asset path without .bytes for a built-in one.
  EXPECT_TRUE(Store().IsSectionCached("Data/leveldata/SUDOKU_1.data"));
  EXPECT_TRUE(Store().IsSectionCached("leveldata/SUDOKU_2"));

  // Later changes of the files are not seen: each pack is read and deciphered once per run.
  WriteData("Data/leveldata/SUDOKU_1.data", Encode("changed"));
  WriteAsset("leveldata/SUDOKU_2.bytes", Encode("changed"));
  EXPECT_EQ(Store().GetSectionStr(GameType::SUDOKU, 1), "cached 1");
  EXPECT_EQ(Store().GetSectionStr(GameType::SUDOKU, 2), "built-in 2");
}

TEST_F(ContentStore, FindsBuiltInPacksThroughTheBaseCatalogue) {
  // A newer catalogue with another address for section 1 and a section 2 the base lacks.
  auto base = Catalogue({Game("FILL", {1})}, 1);
  auto second = Catalogue({Game("FILL", {1, 2})}, 2);
  // The second catalogue is shown because 2 is newer than 1, so the cached file of section 1 is
  // looked for under this address, not under FILL_1.
  second->games[0].Sections[0].Url = "renamed";
  InitStore(base, second);
  WriteAsset("leveldata/FILL_1.bytes", Encode("base pack"));
  WriteAsset("leveldata/FILL_2.bytes", Encode("never built in"));
  WriteData("Data/leveldata/renamed.data", Encode("downloaded"));
  EXPECT_EQ(Store().GetSectionStr(GameType::FILL, 1), "downloaded");
  // The asset FILL_2 exists, but built-in packs are looked up through the base catalogue, which
  // has no section 2; the file is therefore not read.
  EXPECT_EQ(Store().GetSectionStr(GameType::FILL, 2), "");
  EXPECT_TRUE(log_.Contains("get sectionstr failured FILL-2"));
}

TEST_F(ContentStore, RemovesNulsFromDecodedPacks) {
  InitStore(Catalogue({Game("ESCAPE", {1})}));
  // The length 6 is needed: built from the bare literal, the string would end at the first NUL and
  // hold only a.
  WriteAsset("leveldata/ESCAPE_1.bytes", Encode(std::string("a\0b\nc\0", 6)));
  EXPECT_EQ(Store().GetSectionStr(GameType::ESCAPE, 1), "ab\nc");
}

TEST_F(ContentStore, HandsOutNothingForABuiltInPackThatDoesNotDecode) {
  InitStore(Catalogue({Game("ESCAPE", {1, 2, 3})}));
  WriteAsset("leveldata/ESCAPE_1.bytes", "this is not base64 !!");
  // A well-formed pack under another key: wrong in content, not in form, unlike the plain text
  // above and the cut-off pack below.
  WriteAsset("leveldata/ESCAPE_2.bytes", LevelPackCodec("Some other key!!", kTestIv).Encode("secret"));
  WriteAsset("leveldata/ESCAPE_3.bytes", Encode("good").substr(0, 10));
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(Store().GetSectionStr(GameType::ESCAPE, id), "") << id;
    // A failed decode must leave no entry, or the empty text would be served as if it were a pack
    // already read.
    EXPECT_FALSE(Store().IsSectionCached("leveldata/ESCAPE_" + std::to_string(id))) << id;
  }
  EXPECT_TRUE(log_.Contains("leveldata/ESCAPE_1 does not decode", engine::LogLevel::Error));
}

TEST_F(ContentStore, FallsBackToTheBuiltInPackAndDeletesADamagedCachedOne) {
  InitStore(Catalogue({Game("HUELANE", {1})}));
  WriteAsset("leveldata/HUELANE_1.bytes", Encode("built-in"));
  WriteData("Data/leveldata/HUELANE_1.data", "garbage that is no pack");
  EXPECT_EQ(Store().GetSectionStr(GameType::HUELANE, 1), "built-in");
  // The damaged file is removed as well as skipped. Otherwise it would be found first again on the
  // next run, since cached packs go before built-in ones.
  EXPECT_FALSE(DataExists("Data/leveldata/HUELANE_1.data"));
  EXPECT_TRUE(log_.Contains("Data/leveldata/HUELANE_1.data is unusable", engine::LogLevel::Error));
}

TEST_F(ContentStore, AMisconfiguredCipherLeavesTheCachedPacksAlone) {
  // Init is called directly to pass an IV of three characters where the cipher needs 8 bytes.
  GameContentManager::Instance().Init(Catalogue({Game("HUELANE", {1})}), nullptr, "bad", kTestKey, false);
  WriteData("Data/leveldata/HUELANE_1.data", Encode("cached"));
  EXPECT_EQ(Store().GetSectionStr(GameType::HUELANE, 1), "");
  // Here the pack is good and the setup is at fault. Deleting on this failure, as for a damaged
  // pack, would throw away good downloads because of one wrong setting.
  EXPECT_TRUE(DataExists("Data/leveldata/HUELANE_1.data"));
  EXPECT_TRUE(log_.Contains("the level-pack IV must be 8 bytes long", engine::LogLevel::Error));
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find(kTestKey), std::string::npos) << line.text;
}

TEST_F(ContentStore, ParsesASectionObjectOnceAndKeepsIt) {
  InitStore(Catalogue({Game("TANGRAM", {1, 2})}));
  WriteAsset("leveldata/TANGRAM_1.bytes", Encode("chapter one"));
  int parses = 0;
  SectionStrToObject parser = [&parses](const std::string& text) -> std::any {
    ++parses;
    return std::make_shared<std::string>("parsed " + text);
  };
  auto first = Store().GetSectionObject<std::string>(GameType::TANGRAM, 1, parser);
  auto second = Store().GetSectionObject<std::string>(GameType::TANGRAM, 1, parser);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, "parsed chapter one");
  EXPECT_EQ(first, second);
  EXPECT_EQ(parses, 1);
  // The kept object is asked for as another type. The parser does not run for this; the cast of
  // the stored std::any fails and the exception reaches the caller.
  EXPECT_THROW(Store().GetSectionObject<int>(GameType::TANGRAM, 1, parser), std::bad_any_cast);

  // No text: nothing parsed, logged. A parser that gives none is asked again next time.
  EXPECT_EQ(Store().GetSectionObject<std::string>(GameType::TANGRAM, 2, parser), nullptr);
  EXPECT_TRUE(log_.Contains("GetSectionObject failure:TANGRAM-2"));
  // The earlier miss is not remembered: once the file exists, the same section is read and its
  // parser runs.
  WriteAsset("leveldata/TANGRAM_2.bytes", Encode("x"));
  SectionStrToObject none = [&parses](const std::string&) -> std::any {
    ++parses;
    return std::shared_ptr<std::string>();
  };
  EXPECT_EQ(Store().GetSectionObject<std::string>(GameType::TANGRAM, 2, none), nullptr);
  EXPECT_EQ(Store().GetSectionObject<std::string>(GameType::TANGRAM, 2, none), nullptr);
  // One run for section 1, none for the missing text, and two for the parser that returned a null
  // pointer.
  EXPECT_EQ(parses, 3);
}

TEST_F(ContentStore, CatalogueRecordLookups) {
  auto catalogue = Catalogue({Game("FLOW", {1, 2})});
  auto& game = catalogue->games[0];
  game.Names = {{"en", "Flow"}, {"de", "Fluss"}};
  game.Sections[1].Names = {{"de", "Zwei"}};
  game.Sections[1].needUnlock = 2;
  EXPECT_TRUE(game.IsFirstLevel(&game.Sections[0], 0));
  EXPECT_FALSE(game.IsFirstLevel(&game.Sections[0], 1));
  EXPECT_FALSE(game.IsFirstLevel(&game.Sections[1], 0));
  ResponseSection copy = game.Sections[0];
  EXPECT_FALSE(game.IsFirstSection(&copy));  // identity, not equality
  EXPECT_EQ(game.IndexOfSection(&game.Sections[1]), 1);
  EXPECT_EQ(game.IndexOfSection(&copy), -1);
  EXPECT_EQ(game.Sections[1].GetEnglishName(), "UNKNOWN");
  EXPECT_TRUE(game.Sections[1].NeedUnlock());
  EXPECT_TRUE(game.Sections[1].IsNotCoinLocked());
  EXPECT_EQ(game.ToString(), "Type=FLOW,Name=FLOW");

  ContentLanguage::SetProvider([] { return std::string("de"); });
  EXPECT_EQ(game.GetName(), "Fluss");
  EXPECT_EQ(game.Sections[1].Name(), "Zwei");
  EXPECT_EQ(game.Sections[0].Name(), "Section 1");  // falls back to English
  // The provider is shared state and would reach later tests; null puts back the default, under
  // which the English name is shown.
  ContentLanguage::SetProvider(nullptr);
  EXPECT_EQ(game.GetName(), "Flow");
}

}  // namespace
