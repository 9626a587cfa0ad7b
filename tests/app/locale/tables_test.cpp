// The ten language tables as shipped: complete, consistent with each other, and drawable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/locale/font_loader.h"
#include "app/locale/localization_table.h"
#include "app/locale/localize_util.h"
#include "engine/base/utf8.h"
#include "engine/render/text.h"
#include "locale_fixture.h"

namespace locale_test {
namespace {

// The fixture loads exactly these languages and every test loops over them, so a new language has
// to be added here to be checked at all.
constexpr EnLanguage kLanguages[] = {EnLanguage::id, EnLanguage::de, EnLanguage::en, EnLanguage::es,
                                     EnLanguage::fr, EnLanguage::pt, EnLanguage::ru, EnLanguage::tr,
                                     EnLanguage::zh, EnLanguage::zf};

// The keys the game's subsystems show.
const std::vector<std::string> kGameKeys = {
    "str_50off", "str_Allnumbersmu", "str_Canonlycontr1", "str_Completethep", "str_Complete{0}L",
    "str_Condition:Fi", "str_Connectallth", "str_Connectalltheblows", "str_Continue",
    "str_Dragthelinea", "str_Exceeded90of", "str_FilltheCOLOR", "str_Ihavesolveda",
    "str_Linecannotbe", "str_Linescannoti", "str_Nonetworkcon", "str_Only10people", "str_Reward",
    "str_Slidetolink2", "str_SoundOff", "str_SoundOn", "str_Spin", "str_Switchthelin",
    "str_Tapoveraline", "str_Tapoveraline1", "str_Thecolorofwa", "str_Transformthe", "str_Trial",
    "str_Unlock", "str_Usehintfor5t", "str_Watchavideot1", "str_Watchvideofo", "str_Youcanplayth",
    "str_Youcanplayth1", "str_Youcouldwatc", "str_Youneedtorea", "str_coins", "str_hint50off",
    "str_play", "str_playerlevelu", "str_playgamefor1", "str_{0}day"};

// Every quoted "str_..." text in the sources and view templates of the game (tests excluded).
std::set<std::string> KeysUsedInTheCode() {
  namespace fs = std::filesystem;
  // The match runs from an opening quote through str_ to the closing quote, with no quote,
  // backslash or white space in between. The literal "str_play" gives the key str_play through
  // group 1, while a literal with a space in it gives nothing.
  const std::regex key("\"(str_[^\"\\\\\\s]+)\"");
  std::set<std::string> keys;
  const fs::path root = COGMERE_SOURCE_DIR;
  for (const char* folder : {"app", "data", "frontend", "games", "economy", "services", "player"}) {
    // The directory iterator throws on a folder that does not exist, so absent ones are passed
    // over.
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::string s = text.str();
      // The regex iterator keeps pointers into the string it searches, so the text is held in the
      // named variable s rather than taken from a temporary.
      for (std::sregex_iterator it(s.begin(), s.end(), key), end; it != end; ++it) {
        keys.insert((*it)[1].str());
      }
    }
  }
  return keys;
}

// Returns the distinct placeholders, braces included. "{0} of {1}, {0}" gives {0} and {1}, so
// translations may reorder or repeat a placeholder and still compare equal. Braces around anything
// but digits are not counted.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder("\\{\\d+\\}");
  std::set<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    out.insert(it->str());
  }
  return out;
}

class ShippedTablesTest : public LocaleTest {
 protected:
  // The results of the loads are not looked at here. A table that failed to load shows up in the
  // first test, where GetTable gives null.
  ShippedTablesTest() {
    for (EnLanguage language : kLanguages) table.LoadLanguage(language);
  }
  LocalizationTable table;
};

TEST_F(ShippedTablesTest, EveryKeyOfTheGameAndOfTheCodeIsInEveryTable) {
  // The set is the union of the fixed list and the scanned literals, so a key known from either
  // source must be in all tables, and one known from both is checked once.
  std::set<std::string> keys(kGameKeys.begin(), kGameKeys.end());
  std::set<std::string> used = KeysUsedInTheCode();
  keys.insert(used.begin(), used.end());
  for (EnLanguage language : kLanguages) {
    SCOPED_TRACE(EnumText(language));
    // Without a table each lookup below would fail in turn, so the test stops here with one
    // message that names the language.
    ASSERT_NE(table.GetTable(language), nullptr);
    for (const std::string& key : keys) EXPECT_NE(table.GetEntry(language, key), nullptr) << key;
  }
}

TEST_F(ShippedTablesTest, TablesHoldTheSameKeysOnceEachWithTheSamePlaceholders) {
  const LanguageFontList& english = *table.GetTable(EnLanguage::en);
  for (EnLanguage language : kLanguages) {
    SCOPED_TRACE(EnumText(language));
    const LanguageFontList& list = *table.GetTable(language);
    // Equal sizes, no key seen twice and every key found in English together prove that both
    // tables hold the same set of keys. Dropping one of the three checks would let a missing or an
    // extra key through.
    ASSERT_EQ(list.languages.size(), english.languages.size());
    std::set<std::string> seen;
    for (const LanguageString& entry : list.languages) {
      EXPECT_TRUE(seen.insert(entry.Key).second) << "duplicate " << entry.Key;
      const LanguageString* en = english.Find(entry.Key);
      ASSERT_NE(en, nullptr) << entry.Key;
      EXPECT_FALSE(entry.Str.empty()) << entry.Key;
      // Comparing with the English text catches a translation that lost a placeholder or gained
      // one the callers pass no argument for.
      EXPECT_EQ(Placeholders(entry.Str), Placeholders(en->Str)) << entry.Key;
      // Every text formats with as many arguments as it has placeholders.
      std::vector<std::string> args(Placeholders(entry.Str).size(), "1");
      // The argument count is that of distinct placeholders: a text with {0} and {1} is formatted
      // with two arguments, and one without placeholders with an empty list.
      EXPECT_TRUE(LocalizeUtil::Format(entry.Str, args).has_value()) << entry.Key;
    }
  }
}

TEST_F(ShippedTablesTest, EveryFontNamedExistsAndDrawsEveryCharacterOfItsTexts) {
  FontLoader& loader = *FontLoader::Instance();
  for (EnLanguage language : kLanguages) {
    SCOPED_TRACE(EnumText(language));
    const LanguageFontList& list = *table.GetTable(language);
    std::vector<std::string> fonts = list.GetFontNames();
    // One font for the whole table is a rule here, which is why checking and loading only fonts[0]
    // below is enough.
    ASSERT_EQ(fonts.size(), 1u);
    bool chinese = language == EnLanguage::zh || language == EnLanguage::zf;
    // The two Chinese tables name a different font from the other eight.
    EXPECT_EQ(fonts[0], chinese ? "WenQuanYiMicroHei" : "DejaVuSans");
    ASSERT_NE(loader.LoadFont(fonts[0]), nullptr);
    for (const LanguageString& entry : list.languages) {
      // Glyphs are looked up by code point, so the UTF-8 text is decoded first; testing single
      // bytes would ask for the wrong characters. A failure prints the key and the code point in
      // hex.
      for (char32_t cp : engine::utf8::Decode(entry.Str)) {
        EXPECT_TRUE(engine::HasGlyph(entry.FontName, cp))
            << entry.Key << ": U+" << std::hex << static_cast<unsigned>(cp);
      }
    }
  }
}

}  // namespace
}  // namespace locale_test
