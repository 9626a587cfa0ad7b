// The language view and a toast in five tables and both skins, drawn offscreen: every text
// fits its rectangle and every character has a glyph. The frames are written as PNG files
// into the build folder ("screenshots/language-<code>-<skin>.png") for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/locale/languages_manager.h"
#include "app/locale/localize_util.h"
#include "app/widgets/skin.h"
#include "app/widgets/toast.h"
#include "engine/base/utf8.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "language_view_fixture.h"

namespace language_view_test {
namespace {

// Every visible text under `root` fits its rectangle and can be drawn glyph by glyph.
void ExpectTextsFitAndDraw(engine::Object& root) {
  for (engine::UIText* text : root.GetComponentsInChildren<engine::UIText>()) {
    if (text->text.empty()) continue;
    SCOPED_TRACE(text->object().name() + ": " + text->text);
    engine::UiRect rect = engine::GetRect(*text->object().rectTransform());
    if (!text->wrap) {
      EXPECT_LE(text->preferredWidth(), rect.width + 0.5f);
    }
    EXPECT_LE(text->preferredHeight(), rect.height + 0.5f);
    for (char32_t cp : engine::utf8::Decode(text->text)) {
      if (cp == '\n') continue;
      EXPECT_TRUE(engine::HasGlyph(text->font, cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
}

TEST_F(LanguageViewTest, TheViewDrawsWholeInEveryScriptAndBothSkins) {
  const std::filesystem::path folder = std::filesystem::path(COGMERE_ASSET_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  for (EnLanguage language : {EnLanguage::en, EnLanguage::ru, EnLanguage::tr, EnLanguage::zh, EnLanguage::zf}) {
    for (bool night : {false, true}) {
      const std::string name = "language-" + EnumText(language) + (night ? "-night" : "-day");
      SCOPED_TRACE(name);
      LanguagesManager::Instance()->ChangeLanguage(language);
      SkinManager::Instance()->changeNightMode(night);
      LanguageSettingView* view = Open();
      ASSERT_NE(view, nullptr);
      Toast::showToast(LocalizeUtil::GetString("str_Only10people"));
      runtime().Step();
      ExpectTextsFitAndDraw(view->object());
      ExpectTextsFitAndDraw(Toast::current()->object());
      EXPECT_TRUE(engine::SavePng(presenter_->CaptureLastFrame(), (folder / (name + ".png")).string()));

      view->OnBtnCloseClicked();
      runtime().StepSeconds(3.5);  // the view closes and the toast goes
      ASSERT_EQ(Toast::current(), nullptr);
    }
  }
}

}  // namespace
}  // namespace language_view_test
