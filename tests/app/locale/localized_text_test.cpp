/*
 * Covers the older-style lookup by text id, where a JSON map held in a singleton feeds
 * LocalizedText components. A component reads its id on its first frame and writes the result into
 * the UIText on the same object. An unknown id throws from the map, and the runtime turns that
 * into a log line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/locale/localized_text.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "locale_fixture.h"

namespace locale_test {
namespace {

class LocalizedTextTest : public LocaleTest {};

TEST_F(LocalizedTextTest, TheMapIsTheChineseOneAndMissingIdsFail) {
  LocalizationFile& file = Singleton<LocalizationFile>::Instance();
  file.SetLanguage(std::string(LocalizationFile::CHINESE));
  EXPECT_EQ(file.Language(), "Localization/Chinese.json");
  EXPECT_EQ(file.Get("loading"), "加载中...");
  EXPECT_THROW(file.Get("no_such_id"), std::out_of_range);
}

TEST_F(LocalizedTextTest, ALabelShowsItsTemplateIdOnItsFirstFrame) {
  // The map is shared through the singleton, so each test selects its language itself and does not
  // rely on another having run.
  Singleton<LocalizationFile>::Instance().SetLanguage(std::string(LocalizationFile::CHINESE));
  engine::Object* o = engine::Object::CreateUI("label");
  engine::UIText* label = o->AddComponent<engine::UIText>();
  LocalizedText* text = o->AddComponent<LocalizedText>();
  text->_textID = "tap_to_continue";
  // The label is filled during this frame, so the id has to be set before it.
  runtime.Step();
  EXPECT_EQ(label->text, "点击继续");
  text->SetupTextID("loading");  // the template's id wins over the argument
  EXPECT_EQ(label->text, "点击继续");
  label->text = "shown";
  text->SetupTextID("loading", {"1"});  // with arguments nothing is looked up
  EXPECT_EQ(label->text, "shown");

  engine::Object* bad = engine::Object::CreateUI("bad");
  engine::UIText* badLabel = bad->AddComponent<engine::UIText>();
  badLabel->text = "before";
  bad->AddComponent<LocalizedText>()->_textID = "no_such_id";
  engine::LogCapture log;
  runtime.Step();  // the failure stops that frame callback only
  // The lookup threw before anything was assigned, so the label keeps its earlier text.
  EXPECT_EQ(badLabel->text, "before");
  EXPECT_TRUE(log.Contains("no_such_id", engine::LogLevel::Error));
}

}  // namespace
}  // namespace locale_test
