#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/locale/languages_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "language_view_fixture.h"

namespace language_view_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Inactive children are left out, so only items the player can see are counted. The order is that
// of the list on screen.
std::vector<engine::Object*> Items(LanguageSettingView& view) {
  return view.itemContainer.Get()->Children(/*includeInactive=*/false);
}
std::vector<std::string> Names(LanguageSettingView& view) {
  std::vector<std::string> out;
  for (engine::Object* item : Items(view)) out.push_back(item->name());
  return out;
}
// Returns all items that are on rather than the first, so a group with two toggles on, or none,
// fails the comparison.
std::vector<std::string> ItemsOn(LanguageSettingView& view) {
  std::vector<std::string> out;
  for (engine::Object* item : Items(view)) {
    if (item->GetComponent<engine::Toggle>()->isOn()) out.push_back(item->name());
  }
  return out;
}
// Items are named after their language code, which makes the code the path to the toggle. The code
// must be in the list, as the result is dereferenced unchecked.
engine::Toggle& ToggleOf(LanguageSettingView& view, const std::string& code) {
  return *view.itemContainer.Get()->FindChild(code)->GetComponent<engine::Toggle>();
}
std::string Title(LanguageSettingView& view) {
  return view.object().FindChild("Content/SafeArea/TopBar/txtTitle")->GetComponent<engine::UIText>()->text;
}

TEST_F(LanguageViewTest, ListsTenLanguagesByTheirOwnNamesWithTheShownOneOn) {
  SetDeviceLanguage("French");
  LanguageSettingView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_THAT(Names(*view), ElementsAre("id", "de", "en", "es", "fr", "pt", "ru", "tr", "zh", "zf"));
  EXPECT_EQ(view->itemContainer.Get()->FindChild("ru/Label")->GetComponent<engine::UIText>()->text,
            "P\u0443\u0441\u0441\u043A\u0438\u0439");
  EXPECT_EQ(view->itemContainer.Get()->FindChild("zf/Label")->GetComponent<engine::UIText>()->text, "中文繁体");
  EXPECT_THAT(ItemsOn(*view), ElementsAre("fr"));
  EXPECT_EQ(Title(*view), "Langue");
  // Building the list is no tap: nothing was applied, stored or reported.
  EXPECT_EQ(prefs_->GetText("KEY_LANGUAGETYPE", "<absent>"), "<absent>");
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(LanguageViewTest, OneTapAppliesTheLanguageAndReportsItOnce) {
  SetDeviceLanguage("French");
  LanguageSettingView* view = Open();
  ASSERT_NE(view, nullptr);
  ToggleOf(*view, "de").SetIsOn(true);  // turns fr off and de on
  EXPECT_EQ(prefs_->GetText("KEY_LANGUAGETYPE", ""), "de");
  EXPECT_THAT(ItemsOn(*view), ElementsAre("de"));
  EXPECT_EQ(Title(*view), "Sprache");
  // Two toggles change, fr going off and de coming on, yet exactly one event may be sent, and it
  // names the language that came on.
  EXPECT_THAT(Events(), ElementsAre(std::pair<std::string, std::string>{"language_click", R"({"click":"de"})"}));

  // The choice is now fixed: the device language no longer matters.
  SetDeviceLanguage("Russian");
  EXPECT_EQ(LanguagesManager::GetLanguageType(), EnLanguage::de);
}

TEST_F(LanguageViewTest, ATapThatChangesNoToggleRunsNothing) {
  LanguageSettingView* view = Open();
  ASSERT_NE(view, nullptr);
  // The fixture's device is English, so this toggle is on from the start and setting it again is
  // no change.
  ToggleOf(*view, "en").SetIsOn(true);  // already on
  engine::Toggle& en = ToggleOf(*view, "en");
  engine::PointerEvent click;
  // A click would normally flip the toggle, but that would leave the group with none on. It stays
  // on, and so no event is sent and nothing is stored.
  en.OnPointerClick(click);  // the group keeps its last toggle on
  EXPECT_TRUE(en.isOn());
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(prefs_->GetText("KEY_LANGUAGETYPE", "<absent>"), "<absent>");
}

TEST_F(LanguageViewTest, ClosingDestroysTheItemsAndReopeningShowsTheCurrentChoice) {
  LanguageSettingView* view = Open();
  ASSERT_NE(view, nullptr);
  ToggleOf(*view, "zh").SetIsOn(true);
  EXPECT_EQ(Title(*view), "语言");
  view->OnBtnCloseClicked();
  // Half a second lets the closing run to its end; the copies are gone and the object is hidden
  // only after that.
  runtime().StepSeconds(0.5);
  EXPECT_EQ(view->CachedCount(), 0);
  EXPECT_FALSE(view->object().IsActiveSelf());

  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Items(*view).size(), 10u);
  // The ten items are made afresh on opening, so zh being on comes from the stored choice and not
  // from a toggle left over from before.
  EXPECT_THAT(ItemsOn(*view), ElementsAre("zh"));
  EXPECT_EQ(view->CachedCount(), 10);
}

}  // namespace
}  // namespace language_view_test
