// Which widget the pointer hits: canvases by sorting, overlay above camera canvases, nested
// canvases, views on "OutUI", canvas groups and masks.
#include "engine/core/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

class HitTest : public UiTest {
 protected:
  // A full-screen button on its own canvas that counts its clicks.
  Button* FullScreenButton(Canvas* canvas, int& clicks) {
    Object* o = Object::CreateUI("btn", &canvas->object());
    o->rectTransform()->SetAnchors({0, 0}, {1, 1});
    o->rectTransform()->SetSizeDelta({0, 0});
    o->AddComponent<UIImage>();
    Button* b = o->AddComponent<Button>();
    b->onClick.Add([&clicks] { ++clicks; });
    return b;
  }
  const Vector2 kCentre{540, 960};
};

TEST_F(HitTest, ClickGoesToTheHigherCanvasNotTheLowerOne) {
  int lower = 0;
  int upper = 0;
  // The upper canvas is created first, so neither creation order nor hierarchy order decide.
  FullScreenButton(MakeCanvas("Upper", 200), upper);
  FullScreenButton(MakeCanvas("Lower", 100), lower);
  Settle();
  driver.TapAt(kCentre);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
}

TEST_F(HitTest, OverlayCanvasIsAboveCameraCanvasesWhateverTheirOrder) {
  int camera = 0;
  int overlay = 0;
  FullScreenButton(MakeCanvas("Camera", 500), camera);
  FullScreenButton(MakeCanvas("Overlay", 0, RenderMode::ScreenSpaceOverlay), overlay);
  Settle();
  driver.TapAt(kCentre);
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(camera, 0);
}

TEST_F(HitTest, ViewOnOutUiIsNotHitAndTheViewBelowIsClicked) {
  int below = 0;
  int hidden = 0;
  Canvas* root = MakeCanvas("CanvasRoot");
  Canvas* viewA = MakeCanvas("ViewA", 100, RenderMode::ScreenSpaceCamera, &root->object());
  Canvas* viewB = MakeCanvas("ViewB", 200, RenderMode::ScreenSpaceCamera, &root->object());
  FullScreenButton(viewA, below);
  FullScreenButton(viewB, hidden);
  ASSERT_TRUE(viewB->object().SetLayer("OutUI"));
  Settle();
  driver.TapAt(kCentre);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(below, 1);
  EXPECT_FALSE(EventSystem::current()->CurrentObjectUnderPointer() != nullptr &&
               EventSystem::current()->CurrentObjectUnderPointer()->IsChildOf(&viewB->object()));

  // Back on a drawn layer, it is hit again.
  viewB->object().SetLayer(Layers::ForwardUI);
  driver.TapAt(kCentre);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(HitTest, OverlayCanvasIgnoresTheCameraCulling) {
  int clicks = 0;
  Canvas* overlay = MakeCanvas("Overlay", 0, RenderMode::ScreenSpaceOverlay);
  FullScreenButton(overlay, clicks);
  overlay->object().SetLayer(Layers::OutUI);
  Settle();
  driver.TapAt(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, NestedCanvasWithoutOverrideSortsWithItsParent) {
  int inner = 0;
  int other = 0;
  Canvas* a = MakeCanvas("A", 100);
  Object* nested = Object::CreateUI("Nested", &a->object());
  nested->rectTransform()->SetAnchors({0, 0}, {1, 1});
  nested->rectTransform()->SetSizeDelta({0, 0});
  Canvas* n = nested->AddComponent<Canvas>();
  n->sortingOrder = 900;  // ignored: it does not override sorting
  FullScreenButton(n, inner);
  FullScreenButton(MakeCanvas("B", 200), other);
  Settle();
  driver.TapAt(kCentre);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(inner, 0);

  n->overrideSorting = true;
  driver.TapAt(kCentre);
  EXPECT_EQ(inner, 1);
}

TEST_F(HitTest, LaterSiblingIsOnTopAndGroupsAndMasksStopHits) {
  std::vector<std::string> journal;
  Canvas* canvas = MakeCanvas("Canvas");
  Object* first = MakeBox("first", &canvas->object(), {0, 0}, {400, 400});
  Object* second = MakeBox("second", &canvas->object(), {0, 0}, {400, 400});
  Listen(first, journal);
  Listen(second, journal);
  Settle();
  EXPECT_EQ(EventSystem::HitsAt(kCentre).front().object.Get(), second);

  // A group that does not block rays lets the one below be hit.
  second->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(EventSystem::HitsAt(kCentre).front().object.Get(), first);

  // A mask hides what lies outside it from the pointer.
  Object* mask = MakeBox("mask", &canvas->object(), {0, 0}, {100, 100});
  mask->AddComponent<Mask>();
  Object* child = MakeBox("child", mask, {0, 0}, {600, 600});
  Settle();
  EXPECT_EQ(EventSystem::HitsAt(kCentre).front().object.Get(), child);
  EXPECT_EQ(EventSystem::HitsAt({540 + 150, 960}).front().object.Get(), first);

  // Not a raycast target: not hit.
  child->GetComponent<UIImage>()->raycastTarget = false;
  EXPECT_EQ(EventSystem::HitsAt(kCentre).front().object.Get(), mask);
}

TEST_F(HitTest, IsPointerOverUiFollowsTheFinger) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeBox("box", &canvas->object(), {0, 0}, {200, 200});
  Settle();
  EventSystem* es = EventSystem::current();
  driver.Down(kCentre);
  EXPECT_TRUE(es->IsPointerOverUI());
  EXPECT_EQ(es->CurrentObjectUnderPointer()->name(), "box");
  driver.MoveTo({10, 10});
  EXPECT_FALSE(es->IsPointerOverUI());
  EXPECT_EQ(es->CurrentObjectUnderPointer(), nullptr);
  driver.Up();
}

}  // namespace
}  // namespace engine::ui_test
