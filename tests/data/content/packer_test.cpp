// The content packer: what it writes from a small content folder, that the packs it writes
// decode with the launcher's key, and the content it refuses.
#include "tools/packer/packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/proto/content.pb.h"
#include "data/proto/level_pack_codec.h"
#include "tests/data/content/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The decoding test below repeats this key and IV by hand; change them together. The key has 16
// bytes and the IV 8, as the cipher requires.
constexpr const char* kLauncher = R"({"key": "Fixture key 0001", "iv": "fixtiv01"})";

// A valid catalogue whose parts must agree with SetUp: Version 3 with the version file, and each
// Count with the levels in its source. The section with Count 0 has no source at all, and one Url
// is a bare path while another is a full address.
constexpr const char* kCatalogue = R"(
Version: 3
games {
  GameType: "SUDOKU"
  Name: "Sudoku"
  Sections { Id: 1 Names { key: "en" value: "Easy" } Count: 2 Url: "leveldata/sudoku_a" }
  Sections { Id: 2 Names { key: "en" value: "Hard" } Count: 0 Url: "leveldata/sudoku_b" }
}
games {
  GameType: "NUMBERLINK"
  Name: "Number Link"
  Sections { Id: 1 Names { key: "en" value: "Easy" } Count: 3 Url: "http://host/x/numberlink_a" }
}
)";

class PackerTest : public ::testing::Test {
 protected:
  // Writes a complete, valid content folder, which the tests then change in one place. The text
  // pack has two lines that are not blank and the JSON list three entries, matching Counts 2 and
  // 3.
  void SetUp() override {
    Write("catalogue.txtpb", kCatalogue);
    Write("settings.txtpb", "global { initialCoin: 100 }\n");
    Write("configversion.txt", "3|7\n");
    Write("launcher.json", kLauncher);
    Write("levels/sudoku_a.txt", "line one\r\n\r\nline two\n");
    Write("levels/numberlink_a.json", R"({"list": [{"a": 1}, {"a": 2}, {"a": 3}]})");
  }

  // Replaces a file that is already there, which is how a test overrides the valid content. Binary
  // mode keeps "\r\n" as written, and the temporary stream closes at the end of the statement, so
  // the packer sees the full text.
  void Write(const std::string& path, const std::string& text) {
    fs::path full = content_.path() / path;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }

  // Passes no games folder; the language test calls Pack itself to add one.
  packer::Result Run() { return packer::Pack({content_.path(), out_.path()}); }

  // A missing file reads as an empty string, so comparing with the expected text also proves that
  // the file exists.
  std::string ReadOut(const std::string& path) {
    std::ifstream in(out_.path() / path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Searches the whole list, because one broken file may cause several errors and their order
  // should not matter.
  static bool AnyErrorContains(const packer::Result& result, const std::string& fragment) {
    for (const auto& e : result.errors) {
      if (e.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder content_;
  TempFolder out_;
};

TEST_F(PackerTest, WritesTheRecordsAndOnePackPerSectionWithLevels) {
  packer::Result result = Run();
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
  // Three sections, but the one with Count 0 yields no pack.
  EXPECT_EQ(result.packsWritten, 2);

  pb::ResponseGames games;
  ASSERT_TRUE(games.ParseFromString(ReadOut("pb_game.bytes")));
  EXPECT_EQ(games.version(), 3);
  ASSERT_EQ(games.games_size(), 2);
  EXPECT_EQ(games.games(0).sections(0).names().at("en"), "Easy");
  pb::ServerData settings;
  ASSERT_TRUE(settings.ParseFromString(ReadOut("pb_data.bytes")));
  EXPECT_EQ(settings.global().initialcoin(), 100);
  // The line end of the source is gone from the output.
  EXPECT_EQ(ReadOut("configversion.bytes"), "3|7");
  EXPECT_EQ(ReadOut("launcher.json"), kLauncher);
  // Packs are named after the text after the last "/" of the Url; a section without levels
  // has no pack and is not listed among the built-in ones.
  EXPECT_EQ(ReadOut("sections.bytes"), "numberlink_a|sudoku_a|");
  EXPECT_FALSE(fs::exists(out_.path() / "leveldata" / "sudoku_b.bytes"));

  LevelPackCodec codec("Fixture key 0001", "fixtiv01");
  LevelPackDecodeResult sudoku = codec.Decode(ReadOut("leveldata/sudoku_a.bytes"));
  ASSERT_TRUE(sudoku.ok) << sudoku.error;
  // The text is packed byte for byte: the blank line and the "\r\n" ends survive, although blank
  // lines do not count as levels.
  EXPECT_EQ(sudoku.text, "line one\r\n\r\nline two\n");
  LevelPackDecodeResult links = codec.Decode(ReadOut("leveldata/numberlink_a.bytes"));
  ASSERT_TRUE(links.ok) << links.error;
  EXPECT_EQ(links.text, R"({"list": [{"a": 1}, {"a": 2}, {"a": 3}]})");
}

TEST_F(PackerTest, RemovesPacksOfSectionsThatNoLongerExist) {
  // Puts an old pack in place first; the run has to delete it and still write the current ones.
  fs::create_directories(out_.path() / "leveldata");
  std::ofstream(out_.path() / "leveldata" / "gone_1.bytes") << "old";
  ASSERT_TRUE(Run().ok);
  EXPECT_FALSE(fs::exists(out_.path() / "leveldata" / "gone_1.bytes"));
  EXPECT_TRUE(fs::exists(out_.path() / "leveldata" / "sudoku_a.bytes"));
}

TEST_F(PackerTest, RefusesUntrustworthyContentAndWritesNothing) {
  struct Case {
    const char* name;
    const char* file;
    const char* text;
    const char* message;
  };
  // Each row replaces a single file of the valid content, so that file alone causes the refusal.
  // In the first row the pack shrinks to one line against Count 2; in the second the list grows to
  // four against Count 3.
  const Case cases[] = {
      {"count above the pack", "levels/sudoku_a.txt", "only one line\n",
       "SUDOKU section 1: Count is 2 but its pack"},
      {"count below the pack", "levels/numberlink_a.json", R"({"list": [1, 2, 3, 4]})",
       "NUMBERLINK section 1: Count is 3 but its pack"},
      {"count without a pack", "catalogue.txtpb",
       R"(Version: 3 games { GameType: "FLOW" Sections { Id: 1 Count: 5 Url: "flow_9" } })",
       "(none: no levels/flow_9.json or .txt)"},
      {"duplicate section id", "catalogue.txtpb",
       R"(Version: 3 games { GameType: "FLOW" Sections { Id: 4 Url: "a" } Sections { Id: 4 Url: "b" } })",
       "FLOW section 4: duplicate section id"},
      {"unknown game type", "catalogue.txtpb", R"(Version: 3 games { GameType: "Flow" })",
       "game \"Flow\" is no game type"},
      {"game listed twice", "catalogue.txtpb",
       R"(Version: 3 games { GameType: "FLOW" } games { GameType: "FLOW" })",
       "game FLOW is listed twice"},
      {"section without a file name", "catalogue.txtpb",
       R"(Version: 3 games { GameType: "FLOW" Sections { Id: 1 Url: "http://host/" } })",
       "has no Url file name"},
      {"pack not in its game's format", "levels/numberlink_a.json", R"({"levels": []})",
       "has no \"list\" array"},
      {"pack not JSON", "levels/numberlink_a.json", "{\"list\": [", "not valid JSON"},
      {"pack not UTF-8", "levels/sudoku_a.txt", "a\xff\nb\n", "not UTF-8"},
      {"catalogue not text format", "catalogue.txtpb", "Version: \"three\"", "catalogue.txtpb:1:"},
      {"version file disagrees", "configversion.txt", "2|7", "differs from the catalogue's Version 3"},
      {"version file malformed", "configversion.txt", "3", "expected \"<catalogue version>|"},
      {"key the cipher cannot take", "launcher.json", R"({"key": "short", "iv": "fixtiv01"})",
       "key must be 8 to 56 bytes"},
      {"no key", "launcher.json", R"({"iv": "fixtiv01"})", "\"key\" and \"iv\""},
  };
  for (const Case& c : cases) {
    // Restores the files the previous row changed. This works because the rows change just files
    // that SetUp writes; a row adding a new file would leave it behind for the rows after it.
    SetUp();
    Write(c.file, c.text);
    packer::Result result = Run();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_TRUE(AnyErrorContains(result, c.message))
        << c.name << ": " << (result.errors.empty() ? "(no error)" : result.errors.front());
    // Checking has to be complete before the first write. The output folder is shared by the rows,
    // so something written in one row makes the later ones fail too.
    EXPECT_TRUE(fs::is_empty(out_.path())) << c.name;
  }
}

TEST_F(PackerTest, RefusesASectionWithBothAJsonAndATextSource) {
  // The .txt source from SetUp is still there, so the packer would have to guess which one is
  // meant.
  Write("levels/sudoku_a.json", "{}");
  packer::Result result = Run();
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(AnyErrorContains(result, "both"));
}

// The language tables come out with every game's own texts merged in; a key defined twice or a
// game text of a language without a table is refused, and nothing is written.
TEST_F(PackerTest, MergesTheGamesTextsIntoTheLanguageTablesAndRefusesClashes) {
  TempFolder games;
  auto writeGame = [&](const std::string& path, const std::string& text) {
    fs::path full = games.path() / path;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  };
  // This table has no line end after its last entry; the merge must add one, or the first game
  // text would be glued to it.
  Write("localization/en.txt", "# English\nstr_play\tPlay\tDejaVuSans");
  Write("localization/de.txt", "str_play\tSpielen\tDejaVuSans\n");
  writeGame("grid/sudoku/texts/en.txt", "# the sudoku game\nstr_sudoku_game\tSudoku\tDejaVuSans\nnot an entry\n");
  writeGame("grid/sudoku/texts/de.txt", "str_sudoku_game\tSudoku\tDejaVuSans\n");
  writeGame("colour/flood/texts/en.txt", "str_flood_game\tFlood\tDejaVuSans\n");
  packer::Result result = packer::Pack({content_.path(), out_.path(), games.path()});
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
  // The games are merged in path order, colour/flood before grid/sudoku, although sudoku was
  // written first. Comments and lines that are no entries are carried over as they are.
  EXPECT_EQ(ReadOut("localization/bytes/en.txt"),
            "# English\nstr_play\tPlay\tDejaVuSans\nstr_flood_game\tFlood\tDejaVuSans\n"
            "# the sudoku game\nstr_sudoku_game\tSudoku\tDejaVuSans\nnot an entry\n");
  // The flood game has no German texts at this point, and that is no error: the table just gets
  // the sudoku entry.
  EXPECT_EQ(ReadOut("localization/bytes/de.txt"), "str_play\tSpielen\tDejaVuSans\nstr_sudoku_game\tSudoku\tDejaVuSans\n");

  // Clears the first run's output, since its tables would otherwise make the last check fail.
  fs::remove_all(out_.path());
  fs::create_directories(out_.path());
  // The key is already in the main German table, so a game may not define it again. The file below
  // belongs to a language that has no main table.
  writeGame("colour/flood/texts/de.txt", "str_play\tSpiel\tDejaVuSans\n");
  writeGame("colour/flood/texts/xx.txt", "str_flood_game\tFlood\tDejaVuSans\n");
  result = packer::Pack({content_.path(), out_.path(), games.path()});
  EXPECT_FALSE(result.ok);
  // Both faults come from the same run, so the packer has to go on after the first one and report
  // them together.
  EXPECT_TRUE(AnyErrorContains(result, "the text key str_play is defined in"));
  EXPECT_TRUE(AnyErrorContains(result, "no language table localization/xx.txt"));
  EXPECT_FALSE(fs::exists(out_.path() / "localization/bytes/en.txt"));
}

TEST(PackerCounting, CountsLevelsInEachGamesFormat) {
  struct Case {
    const char* game;
    const char* text;
    int levels;
  };
  // In the first row "\r\n", "\r" and "\n" each end a line and empty lines do not count, which
  // leaves a, b and c. The JSON games differ in the name of their array: "list", "levels" or
  // "Levels".
  const Case cases[] = {
      {"SUDOKU", "a\r\nb\rc\n\n\r\n", 3},
      {"ESCAPE", "", 0},
      {"FLOW", "one line without an end", 1},
      {"DOTLINE", R"({"list": []})", 0},
      {"INKFOLD", R"({"list": [{}, {}]})", 2},
      {"TANGRAM", R"({"chapterIndex": 1, "levels": [{}, {}, {}]})", 3},
      {"ONESTROKE", R"({"chapterIndex": 2, "Levels": [{}]})", 1},
      {"PLUMBER", R"({"Id": 1, "Levels": [{}, {}]})", 2},
  };
  for (const Case& c : cases) {
    packer::PackFormat format{};
    ASSERT_TRUE(packer::FormatOfGame(c.game, format)) << c.game;
    std::string error;
    // The error text is printed on a mismatch, to tell a pack that could not be read from one that
    // was counted wrongly.
    EXPECT_EQ(packer::CountLevels(format, c.text, error), c.levels) << c.game << " " << error;
  }
  packer::PackFormat format{};
  // A name without a format is reported through the return value, so callers must check it before
  // using the format.
  EXPECT_FALSE(packer::FormatOfGame("UNKNOW", format));
}

}  // namespace
