/*
 * Checks how table text becomes entries, and how a loaded table is looked up and replaced. Most
 * tests pass text with TAB-separated fields straight to LocalizationTable::Parse and compare the
 * resulting list, so they need no asset. The last test goes through LoadLanguage instead and feeds
 * it by registering text under the table's asset path in the fixture's resources.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/locale/localization_table.h"
#include "locale_fixture.h"

namespace locale_test {
namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;

// "key=text@font" per entry, in table order.
std::vector<std::string> Entries(const LanguageFontList& list) {
  // Flattening each entry to one string lets a single comparison check keys, texts, fonts, order
  // and number of entries. Looking entries up by key would hide a duplicate or a wrong order.
  std::vector<std::string> out;
  for (const LanguageString& e : list.languages) out.push_back(e.Key + "=" + e.Str + "@" + e.FontName);
  return out;
}

struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::string> expected;
};

class TableParserTest : public LocaleTest {};

TEST_F(TableParserTest, ReadsEachKindOfLine) {
  // Two rows depend on how C++ reads literals. The NUL row needs the s suffix: a plain literal
  // converts to std::string only up to its first NUL, so the lines behind it would never reach the
  // parser. The byte-order-mark row is split into two literals because a hex escape takes every
  // hex digit that follows, and the key's "a" would become part of \xBF.
  const std::vector<LineCase> cases = {
      {"LF, CR and CRLF all end lines", "a\tA\tF\nb\tB\tF\rc\tC\tF\r\nd\tD\tF",
       {"a=A@F", "b=B@F", "c=C@F", "d=D@F"}},
      {"blank and space-only lines are skipped", "\n   \n\t\na\tA\tF\n\n", {"a=A@F"}},
      {"spaces around the line are trimmed, inside fields kept", "  a\tTwo words\tF  \n",
       {"a=Two words@F"}},
      {"an empty font column vanishes with the trim: skipped", "a\tA\t\nb\tB\tF", {"b=B@F"}},
      {"fewer than three fields: skipped", "only\nkey\ttext\nb\tB\tF", {"b=B@F"}},
      {"fields after the third are ignored", "a\tA\tF\textra\tmore", {"a=A@F"}},
      {"two TABs between key and font: empty text", "a\t\tF", {"a=@F"}},
      {"{newline} in the text becomes a line break, elsewhere it stays",
       "k{newline}\tone{newline}two\tF{newline}", {"k{newline}=one\ntwo@F{newline}"}},
      {"a line starting with NUL ends the table", "a\tA\tF\n\0b\tB\tF\nc\tC\tF"s,
       {"a=A@F"}},
      {"the first line is an entry: there is no header", "key\ttext\tfont", {"key=text@font"}},
      {"a byte-order mark is not part of the first key", "\xEF\xBB\xBF" "a\tA\tF", {"a=A@F"}},
      {"a no-break space at the end is trimmed too", "a\tA\tF\u00A0", {"a=A@F"}},
      {"duplicates are kept in file order", "a\t1\tF\na\t2\tF", {"a=1@F", "a=2@F"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the trace names
    // the row that failed.
    EXPECT_EQ(Entries(LocalizationTable::Parse(c.text)), c.expected);
  }
}

TEST_F(TableParserTest, FirstOfTwoEqualKeysWinsAndKeysAreCaseSensitive) {
  LanguageFontList list = LocalizationTable::Parse("a\tfirst\tF\nA\tupper\tF\na\tsecond\tG");
  ASSERT_NE(list.Find("a"), nullptr);
  EXPECT_EQ(list.Find("a")->Str, "first");
  EXPECT_EQ(list.Find("A")->Str, "upper");
  EXPECT_EQ(list.Find("b"), nullptr);
  // Font names come once each in order of first use, and the shadowed second "a" still contributes
  // its font G.
  EXPECT_THAT(list.GetFontNames(), ElementsAre("F", "G"));
}

TEST_F(TableParserTest, AMalformedLineIsLoggedAndSkippedAndTheRestIsRead) {
  engine::LogCapture log;
  // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is no continuation byte, so the line cannot be
  // decoded. The line number in the log counts from 1.
  LanguageFontList list = LocalizationTable::Parse("a\tA\tF\nbad\t\xC3\x28\tF\nc\tC\tF");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"a=A@F", "c=C@F"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("line 2 is not valid UTF-8", engine::LogLevel::Error));
}

TEST_F(TableParserTest, TextFormsListEntriesThenFonts) {
  LanguageFontList list = LocalizationTable::Parse("a\tA\tF\nb\tB\tG\nc\tC\tF");
  EXPECT_EQ(list.languages[0].ToString(), "a-A-F");
  // F is used by both a and c but is listed once, ahead of G.
  EXPECT_EQ(list.ToString(), "a-A-F\nb-B-G\nc-C-F\n===========fonts==============\nF\nG\n");
}

TEST_F(TableParserTest, LoadingReplacesTheTableAndAMissingOneKeepsTheOld) {
  LocalizationTable table;
  resources_.Register("localization/bytes/fr", "k\tun\tF");
  ASSERT_TRUE(table.LoadLanguage(EnLanguage::fr));
  // Registering the same path again swaps the text, so the second load has to read the resource
  // anew and drop "un" for "deux".
  resources_.Register("localization/bytes/fr", "k\tdeux\tF");
  ASSERT_TRUE(table.LoadLanguage(EnLanguage::fr));
  EXPECT_EQ(table.GetEntry(EnLanguage::fr, "k")->Str, "deux");

  engine::Resources empty;  // no files, no overlay: every table is missing
  // This default covers the fixture's resources until the end of the test, so the next load looks
  // in a place without tables.
  engine::ScopedDefault<engine::Resources> useEmpty(empty);
  engine::LogCapture log;
  EXPECT_FALSE(table.LoadLanguage(EnLanguage::fr));
  EXPECT_TRUE(log.Contains(
      "LoadLanguage config failured,because of the fr language config was not found!",
      engine::LogLevel::Error));
  EXPECT_EQ(table.GetEntry(EnLanguage::fr, "k")->Str, "deux");
  EXPECT_EQ(table.GetEntry(EnLanguage::de, "k"), nullptr);
  EXPECT_EQ(LocalizationTable::GetAssetPath(EnLanguage::fr), "localization/bytes/fr");
}

}  // namespace
}  // namespace locale_test
