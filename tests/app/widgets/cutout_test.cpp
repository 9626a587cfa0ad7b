/*
 * Sets different screen sizes and checks what the cutout widgets do with them. Of the sizes
 * listed, just 1125 x 2436 counts as having a cutout. The size goes to the fixture's UI system
 * before the widget under test is added, enabled or stepped, since each of those is a moment when
 * a widget applies its insets.
 */
#include <gtest/gtest.h>

#include "app/widgets/cutout.h"
#include "engine/world/camera.h"
#include "widgets_fixture.h"

namespace widgets_test {
namespace {

class CutoutTest : public WidgetsTest {
 protected:
  void Screen(float w, float h) { ui.SetScreenSize({w, h}); }
};

struct ScreenCase {
  float width;
  float height;
  bool cutout;
};
// The match is exact: 2436 x 1125 is the same size turned on its side and still gets no insets.
const ScreenCase kScreens[] = {
    {1125, 2436, true}, {1242, 2688, false}, {1080, 2340, false}, {2436, 1125, false}, {1080, 1920, false}};

TEST_F(CutoutTest, OnlyThe1125By2436ScreenGetsInsets) {
  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
    Screen(s.width, s.height);
    EXPECT_EQ(CutoutInfo::IsCutoutScreen(), s.cutout);

    engine::Object* area = Box("safe", {0, 0});
    // With the anchors at the parent's corners, the offsets are the insets: -90 at the top edge,
    // 102 at the bottom one.
    area->rectTransform()->SetAnchors({0, 0}, {1, 1});
    area->rectTransform()->SetOffsetMax({5, 5});  // a template's own offsets are replaced
    area->AddComponent<CutoutSafeArea>();
    engine::RectTransform& rt = *area->rectTransform();
    EXPECT_EQ(rt.offsetMax(), (engine::Vector2{0, s.cutout ? -90.0f : 0.0f}));
    EXPECT_EQ(rt.offsetMin(), (engine::Vector2{0, s.cutout ? 102.0f : 0.0f}));
    engine::Object::DestroyNow(area);
  }
}

TEST_F(CutoutTest, ATitleBarGrowsUnderTheCutoutEachTimeItIsEnabled) {
  engine::Object* bar = Box("title", {0, 120});
  engine::RectTransform& rt = *bar->rectTransform();
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  bar->SetActive(false);
  CutoutTitleAdapter* adapter = bar->AddComponent<CutoutTitleAdapter>();
  adapter->defaultHeight = 120;

  Screen(1125, 2436);
  bar->SetActive(true);
  // 120 + 90 = 210. Enabling again on a plain screen must return to 120, so the height is worked
  // out from defaultHeight and not from the current one.
  EXPECT_FLOAT_EQ(engine::GetRect(rt).height, 210);
  EXPECT_EQ(rt.offsetMax(), (engine::Vector2{0, 90}));

  bar->SetActive(false);
  Screen(1080, 2340);
  bar->SetActive(true);
  EXPECT_FLOAT_EQ(engine::GetRect(rt).height, 120);
  EXPECT_EQ(rt.offsetMax(), (engine::Vector2{0, 0}));
}

TEST_F(CutoutTest, TheCameraViewportNarrowsOnItsFirstFrame) {
  Screen(1125, 2436);
  engine::Object* a = engine::Object::Create("camera");
  engine::WorldCamera* camera = a->AddComponent<engine::WorldCamera>();
  a->AddComponent<ScreenCutoutCamera>();
  engine::Object* b = engine::Object::Create("custom");
  engine::WorldCamera* custom = b->AddComponent<engine::WorldCamera>();
  b->AddComponent<ScreenCutoutCamera>()->cutoutSize = {0.1f, 0.1f, 0.8f, 0.8f};
  // Adding the component changes nothing yet; the step applies it. Cutting 0.02 at both ends
  // leaves 0.96.
  EXPECT_EQ(camera->viewport, (engine::ViewportRect{0, 0, 1, 1}));
  runtime.Step();
  EXPECT_EQ(camera->viewport, (engine::ViewportRect{0, 0.02f, 1, 0.96f}));
  EXPECT_EQ(custom->viewport, (engine::ViewportRect{0.1f, 0.1f, 0.8f, 0.8f}));

  Screen(1242, 2688);
  EXPECT_EQ(a->GetComponent<ScreenCutoutCamera>()->GetViewrectSize(), (engine::ViewportRect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace widgets_test
