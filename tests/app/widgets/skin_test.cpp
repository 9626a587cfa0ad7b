/*
 * Checks the hex colour parser, the fixed palette and the components that recolour themselves for
 * day or night. SkinManager holds the switch, stores it in the preferences and notifies its
 * listeners; a component also applies the current skin when it is enabled. The skin tests share
 * one small scene of a camera, a panel, an icon and a label, and compare it with the full set of
 * day or night values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/color_util.h"
#include "app/widgets/skin.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "widgets_fixture.h"

namespace widgets_test {
namespace {

// Compares whole bytes, so the expected values can be written just as they stand in the hex text.
void ExpectColor(engine::Color c, int r, int g, int b, int a) {
  EXPECT_EQ(c.Byte(0), r);
  EXPECT_EQ(c.Byte(1), g);
  EXPECT_EQ(c.Byte(2), b);
  EXPECT_EQ(c.Byte(3), a);
}

class ColorUtilTest : public WidgetsTest {};

TEST_F(ColorUtilTest, ReadsEightHexDigitsInEitherCase) {
  engine::Color c = ColorUtil::HexToColor("26304bff");
  // 0x26 = 38, 0x30 = 48 and 0x4b = 75, each divided by 255.
  EXPECT_FLOAT_EQ(c.r, 38 / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 48 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 75 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1);
  ExpectColor(ColorUtil::HexToColor("44506fFF"), 0x44, 0x50, 0x6f, 0xff);
  // Only the first eight characters are read; what follows is ignored.
  ExpectColor(ColorUtil::HexToColor("A0b1C2d3ignored"), 0xa0, 0xb1, 0xc2, 0xd3);
}

TEST_F(ColorUtilTest, AShortOrNonHexTextIsALoggedErrorGivingTheDefault) {
  // Covers texts that are too short, a leading # and non-hex letters. The last has eight
  // characters with a blank inside a pair, which a number parser that skips leading blanks would
  // accept as 0x0f.
  for (const char* bad : {"", "fff", "26304bf", "#26304bff", "zz304bff", "26304b f"}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    EXPECT_EQ(ColorUtil::HexToColor(bad), engine::Color{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
}

TEST_F(ColorUtilTest, ThePaletteHoldsEightColoursUnderNamesAndIndices) {
  ExpectColor(ColorTable::Color1, 0x28, 0x7e, 0xdf, 0xff);
  ExpectColor(ColorTable::Color8, 0xf3, 0x81, 0x12, 0xff);
  ASSERT_EQ(ColorTable::UIItemColors().size(), 8u);
  EXPECT_EQ(ColorTable::UIItemColors().at(0), ColorTable::Color1);
  // The list counts from 0 and the names from 1, so index 4 is Color5.
  EXPECT_EQ(ColorTable::UIItemColors().at(4), ColorTable::Color5);
}

class SkinTest : public WidgetsTest {
 protected:
  SkinTest() {
    // Built inactive, as templates are, so that the keys are set before the components wake.
    engine::Object* cam = engine::Object::Create("Camera");
    cam->SetActive(false);
    camera = cam->AddComponent<engine::WorldCamera>();
    cam->AddComponent<SkinCameraColor>()->colorKey = "BIG_BG";

    panel = Box("panel", {100, 100});
    panel->SetActive(false);
    image = panel->AddComponent<engine::UIImage>();
    panel->AddComponent<SkinImageColor>()->colorKey = "SELECTAREA_BG";
    // Day sprite first, night sprite second.
    auto sprites = std::make_shared<SkinImageConfig>(SkinImageConfig{"Sun", "Moon"});
    // A child of the inactive panel, so its components stay asleep as well until the panel is
    // switched on at the end.
    engine::Object* icon = Box("icon", {50, 50}, panel);
    iconImage = icon->AddComponent<engine::UIImage>();
    icon->AddComponent<SkinImage>()->image = sprites;
    engine::Object* label = Box("label", {100, 40}, panel);
    text = label->AddComponent<engine::UIText>();
    label->AddComponent<SkinTextColor>()->colorKey = "normal_text";
    // From here on the components wake, read their keys and take on the current skin.
    cam->SetActive(true);
    panel->SetActive(true);
  }
  void ExpectDay() {
    ExpectColor(camera->backgroundColor, 0xff, 0xfa, 0xe5, 0xff);
    ExpectColor(image->color, 0xff, 0xff, 0xff, 0xff);
    EXPECT_EQ(iconImage->sprite, "Sun");
    ExpectColor(text->color, 0x47, 0x4b, 0x4f, 0xff);
  }
  void ExpectNight() {
    ExpectColor(camera->backgroundColor, 0x26, 0x30, 0x4b, 0xff);
    ExpectColor(image->color, 0x44, 0x50, 0x6f, 0xff);
    EXPECT_EQ(iconImage->sprite, "Moon");
    ExpectColor(text->color, 0xff, 0xff, 0xff, 0xff);
  }

  engine::WorldCamera* camera = nullptr;
  engine::Object* panel = nullptr;
  engine::UIImage* image = nullptr;
  engine::UIImage* iconImage = nullptr;
  engine::UIText* text = nullptr;
};

TEST_F(SkinTest, AFirstRunIsDayAndTheSwitchIsStored) {
  EXPECT_FALSE(SkinManager::isNightMode());
  ExpectDay();
  SkinManager::Instance()->changeNightMode(true);
  // The default of -1 tells a stored 0 from a key that was never written, which matters for the
  // check after switching back.
  EXPECT_EQ(prefs_->GetInteger("KEY_NIGHT_MODE", -1), 1);
  EXPECT_TRUE(SkinManager::isNightMode());
  ExpectNight();
  SkinManager::Instance()->changeNightMode(false);
  EXPECT_EQ(prefs_->GetInteger("KEY_NIGHT_MODE", -1), 0);
  ExpectDay();
}

TEST_F(SkinTest, AChangeReachesHiddenComponentsAndEnablingReapplies) {
  panel->SetActive(false);
  SkinManager::Instance()->changeNightMode(true);
  // Nothing has been enabled since the switch, so the notification itself must have reached the
  // hidden panel.
  ExpectNight();  // applied while hidden
  // Coloured by hand while hidden, the panel comes back in the current skin.
  image->color = engine::Color::Black();
  panel->SetActive(true);
  ExpectNight();
}

TEST_F(SkinTest, ANewComponentComesUpInTheStoredSkin) {
  // Written straight to the preferences, so no listener is told; the new component can only get
  // night from the stored value as it is enabled.
  prefs_->SetInteger("KEY_NIGHT_MODE", 1);  // as a restart after switching finds it
  engine::Object* late = Box("late", {10, 10});
  late->SetActive(false);
  engine::UIImage* lateImage = late->AddComponent<engine::UIImage>();
  late->AddComponent<SkinImageColor>()->colorKey = "BIG_BG";
  late->SetActive(true);
  ExpectColor(lateImage->color, 0x26, 0x30, 0x4b, 0xff);
}

TEST_F(SkinTest, TheSameValueStillNotifiesAndDestroyedComponentsAreGone) {
  SkinManager* manager = SkinManager::Instance();
  // Camera, panel image, icon and label make one listener each.
  EXPECT_EQ(manager->ListenerCount(), 4);
  // A wrong colour set by hand, so that ExpectDay passes only if the skin is really applied again.
  image->color = engine::Color::Black();
  manager->changeNightMode(false);  // no change of value, still applied
  ExpectDay();

  engine::Object::DestroyNow(panel);  // takes the image, icon and label components
  // The icon and label go with their parent, which leaves the camera. The switch that follows must
  // not call into the destroyed ones.
  EXPECT_EQ(manager->ListenerCount(), 1);
  manager->changeNightMode(true);
  ExpectColor(camera->backgroundColor, 0x26, 0x30, 0x4b, 0xff);
}

TEST_F(SkinTest, AKeyMissingFromItsTableLeavesTheColourAndIsLoggedOnce) {
  engine::LogCapture log;
  engine::Object* o = Box("odd", {10, 10});
  o->SetActive(false);
  engine::UIText* label = o->AddComponent<engine::UIText>();
  // A grey that is neither the day nor the night text colour, so any write to it would show.
  label->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
  o->AddComponent<SkinTextColor>()->colorKey = "BIG_BG";  // an image key, not a text key
  o->SetActive(true);
  SkinManager::Instance()->changeNightMode(true);
  EXPECT_EQ(label->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // The key is looked up on enabling and again on the switch, yet only one error is logged.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace widgets_test
