/*
 * Checks how a language choice is stored, resolved to a table and announced, and how texts are
 * then looked up and formatted. The stored choice may be "system", which is resolved through the
 * device language; a concrete choice stands by itself. ChangeLanguage stores the choice, loads the
 * table and calls the registered handlers, and LocalizeUtil reads from the table loaded last. The
 * base fixture supplies in-memory preferences and a device whose language the tests set, so each
 * test starts without a stored choice.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "app/locale/language_info.h"
#include "app/locale/languages_manager.h"
#include "app/locale/localize_util.h"
#include "locale_fixture.h"

namespace locale_test {
namespace {

using ::testing::ElementsAre;

class LanguagesManagerTest : public LocaleTest {
 protected:
  // Dereferenced without a check, which holds only while the app runs: after a quit Instance()
  // returns null, so the quit test calls Instance() directly.
  LanguagesManager& Manager() { return *LanguagesManager::Instance(); }
};

TEST_F(LanguagesManagerTest, DeviceLanguagesMapToTheTenTables) {
  // Names without a table of their own, such as Japanese, Unknown and the empty text, fall back to
  // English. Plain Chinese counts as simplified.
  const std::vector<std::pair<std::string, EnLanguage>> cases = {
      {"Chinese", EnLanguage::zh},       {"ChineseSimplified", EnLanguage::zh},
      {"ChineseTraditional", EnLanguage::zf}, {"French", EnLanguage::fr},
      {"German", EnLanguage::de},        {"Indonesian", EnLanguage::id},
      {"Portuguese", EnLanguage::pt},    {"Russian", EnLanguage::ru},
      {"Spanish", EnLanguage::es},       {"Turkish", EnLanguage::tr},
      {"English", EnLanguage::en},       {"Japanese", EnLanguage::en},
      {"Unknown", EnLanguage::en},       {"", EnLanguage::en},
  };
  for (const auto& [device, expected] : cases) {
    SCOPED_TRACE(device);
    SetDeviceLanguage(device);
    EXPECT_EQ(LanguageInfo::GetDeviceLanguage(), expected);
    EXPECT_EQ(LanguagesManager::GetLanguageType(EnLanguage::system), expected);
  }
  // A concrete choice is never replaced by the device language.
  EXPECT_EQ(LanguagesManager::GetLanguageType(EnLanguage::ru), EnLanguage::ru);
}

TEST_F(LanguagesManagerTest, FirstRunFollowsTheDeviceAndTheChoiceStaysSystem) {
  SetDeviceLanguage("Japanese");
  // LanguageType() gives the choice as stored, GetLanguageType() the language in effect. Here they
  // differ: system against en, since Japanese has no table.
  EXPECT_EQ(LanguagesManager::LanguageType(), EnLanguage::system);
  EXPECT_EQ(LanguagesManager::GetLanguageType(), EnLanguage::en);
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "coins");
  EXPECT_EQ(StoredChoice(), "<absent>");  // reading stores nothing
}

TEST_F(LanguagesManagerTest, AStoredTextThatIsNoCodeReadsAsSystem) {
  // Only an exact language code is accepted. A language's name, a code in upper case, an empty
  // text and a number all read as system, so such a value leads back to the device language.
  for (const char* stored : {"English", "FR", "", "12"}) {
    SCOPED_TRACE(stored);
    StoreChoice(stored);
    EXPECT_EQ(LanguagesManager::LanguageType(), EnLanguage::system);
  }
  StoreChoice("tr");
  EXPECT_EQ(LanguagesManager::LanguageType(), EnLanguage::tr);
}

TEST_F(LanguagesManagerTest, ChangeLanguageStoresLoadsAndNotifiesWithTheStoredChoices) {
  SetDeviceLanguage("French");
  std::vector<std::pair<EnLanguage, EnLanguage>> calls;
  // The handler captures the local calls by reference, so no language change may follow once this
  // test's body has ended.
  LanguagesManager::RegisterEvent(this, [&](EnLanguage from, EnLanguage to) { calls.emplace_back(from, to); });

  Manager().ChangeLanguage(EnLanguage::de);
  EXPECT_EQ(StoredChoice(), "de");
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "Münzen");

  Manager().ChangeLanguage(EnLanguage::system);
  EXPECT_EQ(StoredChoice(), "system");
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "pièces");  // the French device's table

  Manager().ChangeLanguage(EnLanguage::system);  // the same choice again still notifies
  // Handlers receive the choices as stored, not the languages they resolve to: the second pair is
  // de to system, although the table loaded was the French one.
  EXPECT_THAT(calls, ElementsAre(std::pair{EnLanguage::system, EnLanguage::de},
                                 std::pair{EnLanguage::de, EnLanguage::system},
                                 std::pair{EnLanguage::system, EnLanguage::system}));

  // Once a language was chosen, a change of the device language no longer matters.
  Manager().ChangeLanguage(EnLanguage::fr);
  SetDeviceLanguage("German");
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "pièces");
}

TEST_F(LanguagesManagerTest, ChoosingTheSameLanguageAgainReloadsItsTable) {
  Manager().ChangeLanguage(EnLanguage::de);
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "Münzen");
  // A table replaced under the same path (a patched resource) is read by the next change.
  resources_.Register("localization/bytes/de", "str_coins\tGoldmünzen\tDejaVuSans");
  // Still the old text: registering replaced the resource, not the table already in memory.
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "Münzen");
  Manager().ChangeLanguage(EnLanguage::de);
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "Goldmünzen");
}

TEST_F(LanguagesManagerTest, HandlersAreKeptPerOwnerAndRemovable) {
  int a = 0;
  int b = 0;
  int ownerA = 0;
  int ownerB = 0;
  LanguagesManager::RegisterEvent(&ownerA, [&](EnLanguage, EnLanguage) { ++a; });
  LanguagesManager::RegisterEvent(&ownerB, [&](EnLanguage, EnLanguage) { ++b; });
  LanguagesManager::RegisterEvent(&ownerA, [&](EnLanguage, EnLanguage) { a += 10; });  // replaces
  Manager().ChangeLanguage(EnLanguage::en);
  LanguagesManager::UnRegisterEvent(&ownerB);
  Manager().ChangeLanguage(EnLanguage::en);
  // The second registration for ownerA replaced the first, so two changes add 10 each: 20, not 22.
  // ownerB was removed after the first change and stays at 1.
  EXPECT_EQ(a, 20);
  EXPECT_EQ(b, 1);
}

TEST_F(LanguagesManagerTest, NothingIsRegisteredOrMadeWhileTheAppQuits) {
  LanguagesManager* manager = LanguagesManager::Instance();
  ASSERT_NE(manager, nullptr);
  int owner = 0;
  // The manager exists before the quit, so this shows that even an existing one is no longer
  // handed out. Registering and unregistering must then simply return, as labels may still do so
  // during shutdown.
  runtime.Quit();
  LanguagesManager::RegisterEvent(&owner, [](EnLanguage, EnLanguage) {});
  LanguagesManager::UnRegisterEvent(&owner);
  EXPECT_EQ(LanguagesManager::Instance(), nullptr);
}

TEST_F(LanguagesManagerTest, AMissingKeyIsEmptyAndLoggedOnlyByGetString) {
  engine::LogCapture log;
  // An empty key means that no text is wanted: it gives an empty text and, unlike an unknown key,
  // no error.
  EXPECT_EQ(LocalizeUtil::GetString(""), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(LocalizeUtil::GetString("str_NoSuchKey"), "");
  EXPECT_TRUE(log.Contains("get string for str_NoSuchKey failured", engine::LogLevel::Error));

  std::string font = "stale";
  // For a missing key the font is cleared too, so a caller's old value does not survive. The error
  // count stays at the 1 from GetString, as this variant does not log.
  EXPECT_EQ(LocalizeUtil::GetStringWithFont("str_NoSuchKey", font), "");
  EXPECT_EQ(font, "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(LocalizeUtil::GetStringWithFont("str_coins", font), "coins");
  EXPECT_EQ(font, "DejaVuSans");
}

TEST_F(LanguagesManagerTest, AMissingTableShowsEmptyTextsWithoutCrashing) {
  engine::Resources empty;
  // Puts the empty resources in front of the fixture's for this test. They are declared first, so
  // they outlive the object that refers to them.
  engine::ScopedDefault<engine::Resources> useEmpty(empty);
  engine::LogCapture log;
  Manager().ChangeLanguage(EnLanguage::ru);
  EXPECT_TRUE(log.Contains("the ru language config was not found", engine::LogLevel::Error));
  // After a failed load no text of the previous language is left over.
  EXPECT_EQ(LocalizeUtil::GetString("str_coins"), "");
}

TEST_F(LanguagesManagerTest, DisplayNamesComeFromTheFixedTable) {
  const std::vector<LanguageEntry>& rows = LanguageInfo::configs();
  // The ten languages plus the row for system.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows.front().enLanguage, EnLanguage::system);
  EXPECT_EQ(LanguageInfo::GetLocalDisplayName(EnLanguage::system), "系统默认");
  EXPECT_EQ(LanguageInfo::GetLocalDisplayName(EnLanguage::zf), "中文繁体");
  EXPECT_EQ(LanguageInfo::GetLocalDisplayName(EnLanguage::tr), "Türk dili");
  // The Russian name starts with the Latin capital P, the rest is Cyrillic.
  EXPECT_EQ(LanguageInfo::GetLocalDisplayName(EnLanguage::ru), "P\u0443\u0441\u0441\u043A\u0438\u0439");
  // A value without a row gives a fixed text, not an error.
  EXPECT_EQ(LanguageInfo::GetLocalDisplayName(static_cast<EnLanguage>(42)), "UNKNOWN");
  const std::vector<std::string>& names = LanguageInfo::GetDisplayNames();
  EXPECT_EQ(names.size(), 11u);
  // Repeated calls return the same list, not a fresh copy.
  EXPECT_EQ(&names, &LanguageInfo::GetDisplayNames());
  EXPECT_EQ(names[3], "English");
}

TEST_F(LanguagesManagerTest, CompositeFormatting) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    std::optional<std::string> expected;
  };
  // nullopt marks a pattern that cannot be filled: an index past the arguments, an unclosed or
  // stray brace, or a placeholder that is no number. Surplus arguments are ignored. A width or
  // format after the index is accepted without effect, so {0,5} with "x" gives "x" and no padding.
  const std::vector<Case> cases = {
      {"Day {0}", {"3"}, "Day 3"},
      {"{1} then {0}", {"a", "b"}, "b then a"},
      {"{{0}} is literal", {}, "{0} is literal"},
      {"{0,5} and {0:N}", {"x"}, "x and x"},
      {"{1}", {"only one"}, std::nullopt},
      {"open {0", {"x"}, std::nullopt},
      {"stray } brace", {}, std::nullopt},
      {"{x}", {"x"}, std::nullopt},
      {"no placeholders", {"unused"}, "no placeholders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(LocalizeUtil::Format(c.pattern, c.args), c.expected);
  }
  // Args turns values of different types into texts, here 7 and "x" into "7" and "x".
  EXPECT_EQ(LocalizeUtil::Format("{0}/{1}", LocalizeUtil::Args(7, "x")), "7/x");
}

}  // namespace
}  // namespace locale_test
