/*
 * Checks the strip that follows the top view's cutout settings through UI_UPDATE_CUTOUT events.
 * The fixture builds a strip by hand, and the tests then send configs through the event center and
 * read the sprite and colour off the strip's image. Since the event center is shared, listener
 * counts are compared with a count taken at the start of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/base/ui_event_center.h"
#include "app/views/ui_type.h"
#include "app/widgets/cutout_image.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "language_view_fixture.h"

namespace language_view_test {
namespace {

class CutoutImageTest : public LanguageViewTest {
 protected:
  // A strip as a template makes it: the image and its atlas image, then the singleton.
  CutoutImage* MakeStrip(const std::string& name) {
    engine::Object* o = engine::Object::CreateUI(name);
    // The object stays inactive while it is put together and is switched on only after both
    // handles are set, so nothing that runs on activation meets a half-wired strip.
    o->SetActive(false);
    engine::UIImage* image = o->AddComponent<engine::UIImage>();
    StatuImage* statu = o->AddComponent<StatuImage>();
    statu->spriteAtlas = std::make_shared<SpriteAtlas>("cutout", std::set<std::string, std::less<>>{"Star", "Heart"});
    CutoutImage* strip = o->AddComponent<CutoutImage>();
    strip->statuImage = engine::Handle<StatuImage>(statu, statu->lifeToken());
    strip->cutoutImage = engine::Handle<engine::UIImage>(image, image->lifeToken());
    o->SetActive(true);
    return strip;
  }
  static void Send(const CutoutConfig& config) {
    UIEventParams params;
    // Only the address of the config travels in the event, so the config must stay alive until the
    // send returns. The tests read the image right after it.
    params.cutoutConfig_param1 = &config;
    UIEventCenter::Instance().SendEventWithParams(UIEventType::UI_UPDATE_CUTOUT, params);
  }
  int Listeners() { return UIEventCenter::Instance().ListenerCount(UIEventType::UI_UPDATE_CUTOUT); }
};

TEST_F(CutoutImageTest, OnlyTheRegisteredStripListensAndItStopsWhenDestroyed) {
  const int before = Listeners();
  CutoutImage* first = MakeStrip("strip");
  EXPECT_TRUE(first->IsListening());
  EXPECT_EQ(Listeners(), before + 1);

  CutoutImage* duplicate = MakeStrip("duplicate");  // destroys itself at the end of the frame
  // The second strip never registers, so the count stays at one more than before even while both
  // objects exist.
  EXPECT_FALSE(duplicate->IsListening());
  EXPECT_EQ(Listeners(), before + 1);
  // The duplicate's destruction is deferred, so it takes one step before Find stops seeing it.
  runtime().Step();
  EXPECT_EQ(engine::Object::Find("duplicate"), nullptr);

  engine::Object::DestroyNow(&first->object());
  EXPECT_EQ(Listeners(), before);
  CutoutConfig config("Star");
  // With no strip left the send has no receiver, and the test passes if it simply returns.
  Send(config);  // nobody is called
}

TEST_F(CutoutImageTest, TheStripTakesTheTopViewsSpriteAndColour) {
  CutoutImage* strip = MakeStrip("strip");
  engine::UIImage& image = *strip->cutoutImage.Get();
  CutoutConfig star("Star");
  star.SetColor(engine::Color::FromBytes(0x28, 0x7e, 0xdf));
  Send(star);
  EXPECT_EQ(image.overrideSprite, "Star");
  EXPECT_EQ(image.color, engine::Color::FromBytes(0x28, 0x7e, 0xdf));

  // The same sprite again: only the colour changes (the sprite set by hand stays).
  image.overrideSprite = "Star";
  CutoutConfig again("Star");
  again.SetColor(engine::Color::Black());
  Send(again);
  EXPECT_EQ(image.overrideSprite, "Star");
  EXPECT_EQ(image.color, engine::Color::Black());

  Send(CutoutConfig::BLACK_CUTOUTCONFIG);  // no image: the strip's own sprite shows
  EXPECT_EQ(image.overrideSprite, "");
  EXPECT_EQ(image.color, CutoutConfig::grayClolor());
}

}  // namespace
}  // namespace language_view_test
