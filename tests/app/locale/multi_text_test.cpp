/*
 * Tests the components that keep a label in step with the language: MultiText sets text and font
 * from a table entry, MultiFixedFontText changes only the font. Both register with
 * LanguagesManager, so a ChangeLanguage reaches every living label, hidden ones included, and
 * destroying a label takes its handler out again. Fonts come through FontLoader, which remembers
 * its first result for each name. The last tests cover the order of destruction between labels and
 * manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/locale/font_loader.h"
#include "app/locale/languages_manager.h"
#include "app/locale/localize_util.h"
#include "app/locale/multi_text.h"
#include "engine/render/text.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "locale_fixture.h"

namespace locale_test {
namespace {

class MultiTextTest : public LocaleTest {
 protected:
  // A label as a template makes it: the text, then the localizing component.
  template <class T = MultiText>
  T* MakeLabel(const std::string& key = {}) {
    engine::Object* o = engine::Object::CreateUI("label");
    // Overwritten by every call, so the fixture's label is the newest one made; a test that makes
    // two must find the first another way.
    label = o->AddComponent<engine::UIText>();
    T* multi = o->AddComponent<T>();
    // The call to SetKey is compiled only for MultiText, so other component types need no such
    // method.
    if constexpr (std::is_same_v<T, MultiText>) {
      if (!key.empty()) multi->SetKey(key);
    }
    return multi;
  }
  // Needs a running app, since Instance() is null after a quit.
  void Change(EnLanguage language) { LanguagesManager::Instance()->ChangeLanguage(language); }

  engine::UIText* label = nullptr;
};

TEST_F(MultiTextTest, AKeyFromTheTemplateShowsOnEnableInTheEntrysFont) {
  Change(EnLanguage::zh);
  engine::Object* o = engine::Object::CreateUI("label");
  // Inactive from the start, so adding the components does not enable them before MultiKey is set.
  // The lookup then happens on activation, as the empty text below shows.
  o->SetActive(false);
  label = o->AddComponent<engine::UIText>();
  MultiText* text = o->AddComponent<MultiText>();
  text->MultiKey = "str_coins";
  EXPECT_EQ(label->text, "");
  o->SetActive(true);
  EXPECT_EQ(label->text, "金币");
  EXPECT_EQ(label->font, "WenQuanYiMicroHei");
  EXPECT_EQ(text->mFontName, "WenQuanYiMicroHei");
}

TEST_F(MultiTextTest, AHiddenLabelFollowsALanguageChangeAndKeepsItsArguments) {
  Change(EnLanguage::en);
  MultiText* text = MakeLabel();
  // The argument 3 is kept along with the key, so each change below fills that language's own
  // pattern: the number comes last in English and first in Turkish.
  text->SetFormatText("str_{0}day", LocalizeUtil::Args(3));
  EXPECT_EQ(label->text, "Day 3");
  // An inactive label keeps its handler, so it is up to date when it is shown again.
  text->object().SetActive(false);

  Change(EnLanguage::ru);
  EXPECT_EQ(label->text, "День 3");
  Change(EnLanguage::zf);
  EXPECT_EQ(label->text, "第3天");
  EXPECT_EQ(label->font, "WenQuanYiMicroHei");
  Change(EnLanguage::tr);
  EXPECT_EQ(label->text, "3. gün");
  EXPECT_EQ(label->font, "DejaVuSans");
}

TEST_F(MultiTextTest, FixedTextWinsOverTheKeyButTheKeysFontApplies) {
  Change(EnLanguage::zh);
  MultiText* text = MakeLabel();
  // The text comes from the caller and the font from the key's entry, so the label gets a font
  // that suits the language.
  text->SetFixedText("str_Reward", "奖励 X 2");
  EXPECT_EQ(label->text, "奖励 X 2");
  EXPECT_EQ(label->font, "WenQuanYiMicroHei");
  text->SetKey("str_coins");  // the fixed text stays set
  EXPECT_EQ(label->text, "奖励 X 2");
}

TEST_F(MultiTextTest, FormatArgumentsCanBeDroppedAndTooFewKeepThePreviousText) {
  Change(EnLanguage::en);
  MultiText* text = MakeLabel();
  text->SetFormatText("str_Watchavideot1", LocalizeUtil::Args(50));
  EXPECT_EQ(label->text, "Watch a video to get 50 coins");
  // nullopt drops the arguments and shows the pattern unfilled, with {0} in it. An empty list is
  // something else: formatting is tried, fails for want of an argument, is logged, and leaves the
  // previous text, as the next call shows.
  text->SetFormatText("str_Watchavideot1", std::nullopt);
  EXPECT_EQ(label->text, "Watch a video to get {0} coins");

  engine::LogCapture log;
  text->SetFormatText("str_Exceeded90of", std::vector<std::string>{});
  EXPECT_EQ(label->text, "Watch a video to get {0} coins");
  EXPECT_TRUE(log.Contains("does not take 0 argument", engine::LogLevel::Error));
}

TEST_F(MultiTextTest, AMissingKeyShowsEmptyKeepsTheFontAndIsLoggedOnce) {
  Change(EnLanguage::en);
  MultiText* text = MakeLabel("str_coins");
  engine::LogCapture log;
  text->SetKey("str_NotInAnyTable");
  EXPECT_EQ(label->text, "");
  // A missing entry brings no font, so the label keeps the one from str_coins.
  EXPECT_EQ(label->font, "DejaVuSans");
  // Neither a repeated update nor a language change logs the same missing key again, which keeps
  // the count at 1.
  text->UpdateText();
  Change(EnLanguage::en);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(MultiTextTest, AFontOfTheSameNameIsNotLoadedAgain) {
  Change(EnLanguage::zh);
  MultiText* text = MakeLabel();
  // Set by hand first, so the name already equals the one in the zh entry when SetKey compares
  // them.
  label->font = "WenQuanYiMicroHei";
  text->SetKey("str_coins");
  // The loader was never asked: the label already had a font of that name.
  EXPECT_EQ(FontLoader::Instance()->fonts().count("WenQuanYiMicroHei"), 0u);
  EXPECT_EQ(label->text, "金币");
}

TEST_F(MultiTextTest, FontLoaderCachesFirstResultsAndLogsAMissingFontOnce) {
  FontLoader& loader = *FontLoader::Instance();
  engine::LogCapture log;
  int calls = 0;
  // The callback runs on failure too, with null, so a caller waiting for it is not left hanging.
  // The second request passes no callback, so calls stays at 1.
  FontPtr missing = loader.LoadFont("NoSuchFont", [&](FontPtr f) {
    ++calls;
    EXPECT_EQ(f, nullptr);
  });
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(loader.LoadFont("NoSuchFont"), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The failure is cached as an entry of its own, which is why the second request logged nothing.
  EXPECT_EQ(loader.fonts().count("NoSuchFont"), 1u);

  FontPtr arial = loader.LoadFont("Arial");
  ASSERT_NE(arial, nullptr);
  EXPECT_EQ(arial->file, engine::kLatinFontFile);  // never looked up among the resources
  FontPtr cjk = loader.LoadFont("WenQuanYiMicroHei");
  ASSERT_NE(cjk, nullptr);
  // The same pointer comes back, so labels using one font share a single object.
  EXPECT_EQ(cjk, loader.LoadFont("WenQuanYiMicroHei"));
  EXPECT_EQ(engine::FontTable::FileFor("WenQuanYiMicroHei"), cjk->file);
  // A name that would leave the font folder is refused like a missing font.
  EXPECT_EQ(loader.LoadFont("../pb_game"), nullptr);
}

TEST_F(MultiTextTest, FixedFontTextFollowsTheLanguageAndDefaultsToArial) {
  Change(EnLanguage::ru);
  // Three cases in one table: zh and zf name a font, ru has no entry and falls back to Arial, and
  // tr has an entry with an empty name, which is logged and leaves the font as it was.
  auto config = std::make_shared<MultiFontConfig>();
  config->languageFontConfig.dictionary = {{EnLanguage::zh, "WenQuanYiMicroHei"},
                                           {EnLanguage::zf, "WenQuanYiMicroHei"},
                                           {EnLanguage::tr, ""}};
  MultiFixedFontText* fixed = MakeLabel<MultiFixedFontText>();
  fixed->multiFontConfig = config;
  label->text = "中文简体";
  runtime.Step();  // the first frame applies the font
  EXPECT_EQ(label->font, "Arial");

  Change(EnLanguage::zh);
  EXPECT_EQ(label->font, "WenQuanYiMicroHei");
  // Only the font follows the language; the text set by the test is left alone.
  EXPECT_EQ(label->text, "中文简体");

  engine::LogCapture log;
  Change(EnLanguage::tr);
  EXPECT_TRUE(log.Contains("MultiFixedFontText.refreshFont:tr", engine::LogLevel::Error));
  EXPECT_EQ(label->font, "WenQuanYiMicroHei");
}

TEST_F(MultiTextTest, DestroyedLabelsLeaveTheManager) {
  MakeLabel("str_coins");
  MakeLabel<MultiFixedFontText>();
  LanguagesManager* manager = LanguagesManager::Instance();
  // One handler for each of the two labels, whichever kind they are.
  EXPECT_EQ(manager->HandlerCount(), 2);
  engine::Object::DestroyNow(&label->object());
  EXPECT_EQ(manager->HandlerCount(), 1);
  // The fixture no longer points to the first label, so it is found by tag and name. The name
  // check spares other untagged objects.
  for (engine::Object* o : engine::Object::FindAllWithTag("Untagged")) {
    if (o->name() == "label") engine::Object::DestroyNow(o);
  }
  EXPECT_EQ(manager->HandlerCount(), 0);
  Change(EnLanguage::de);  // nobody left to call
}

TEST_F(MultiTextTest, ALabelOutlivingTheManagerMakesNoNewOne) {
  MakeLabel("str_coins");
  // The manager goes first here. The label's own clean-up must then do without it and not bring a
  // new one into being, which the Find below would reveal.
  engine::Object::DestroyNow(&LanguagesManager::Instance()->object());
  engine::LogCapture log;
  engine::Object::DestroyNow(&label->object());
  EXPECT_EQ(engine::Object::Find("LanguagesManager"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(MultiTextTest, ADestroyDuringShutdownDoesNotReachTheManager) {
  MakeLabel<MultiFixedFontText>();
  // Both kinds of label are alive at the quit, so the clean-up of each runs while Instance() no
  // longer hands out a manager.
  MakeLabel("str_coins");
  runtime.Quit();  // every label is destroyed after the quit notice; nothing is made
  EXPECT_EQ(LanguagesManager::Instance(), nullptr);
}

}  // namespace
}  // namespace locale_test
