// Canvas scaling against the 1080 x 1920 reference, rect placement through the canvas, and
// the mapping of screen-space-camera canvases into their camera's world.
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

struct ScalerCase {
  const char* name;
  ScreenMatchMode mode;
  float match;
  Vector2 screen;
  Vector2 canvasSize;
  // A 200 x 100 box 40 right of and 60 below the top-left corner: its top-left on screen
  // (y up) and its size on screen.
  Vector2 boxTopLeft;
  Vector2 boxSize;
};

class CanvasScalerTest : public UiTest {};

TEST_F(CanvasScalerTest, CanvasAndChildRectsForEachModeAtTwoScreens) {
  const ScalerCase cases[] = {
      {"width, half size", ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, {1080, 1920}, {20, 930}, {100, 50}},
      {"width, tall phone", ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2340}, {1080, 2340}, {40, 2280}, {200, 100}},
      {"height, half size", ScreenMatchMode::MatchWidthOrHeight, 1, {540, 960}, {1080, 1920}, {20, 930}, {100, 50}},
      {"height, tall phone", ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 2340}, {886.15f, 1920}, {48.75f, 2266.875f}, {243.75f, 121.875f}},
      {"halfway, tablet", ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1536, 2048}, {1247.08f, 1662.77f}, {49.267f, 1974.099f}, {246.336f, 123.168f}},
      {"expand, tablet", ScreenMatchMode::Expand, 0, {1536, 2048}, {1440, 1920}, {42.667f, 1984}, {213.333f, 106.667f}},
      {"expand, tall phone", ScreenMatchMode::Expand, 0, {1080, 2340}, {1080, 2340}, {40, 2280}, {200, 100}},
      {"shrink, tablet", ScreenMatchMode::Shrink, 0, {1536, 2048}, {1080, 1440}, {56.889f, 1962.667f}, {284.444f, 142.222f}},
      {"shrink, tall phone", ScreenMatchMode::Shrink, 0, {1080, 2340}, {886.15f, 1920}, {48.75f, 2266.875f}, {243.75f, 121.875f}},
  };
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
  Object* box = Object::CreateUI("box", &canvas->object());
  RectTransform& rt = *box->rectTransform();
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.SetAnchoredPosition({40, -60});
  rt.SetSizeDelta({200, 100});

  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(c.name);
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    ui.SetScreenSize(c.screen);
    Settle();
    ExpectNear(GetRect(*canvas->object().rectTransform()).size(), c.canvasSize);
    const std::array<Vector2, 4> corners = GetScreenCorners(rt);
    ExpectNear(corners[1], c.boxTopLeft);
    ExpectNear(corners[2] - corners[0], c.boxSize);
  }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsOwnFactor) {
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  ui.SetScreenSize({1000, 2000});
  Settle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  ExpectNear(GetRect(*canvas->object().rectTransform()).size(), {500, 1000});
}

TEST_F(CanvasScalerTest, ViewCanvasesUnderAPlainRootScaleEachByTheirOwnConfig) {
  // The view manager's set-up: a plain "CanvasRoot" holding one root canvas per view.
  Object* root = Object::CreateUI("CanvasRoot");
  root->rectTransform()->SetAnchoredPosition({300, 300});  // wherever it is, views fill the screen
  Canvas* full = MakeCanvas("HomeView", 100, RenderMode::ScreenSpaceCamera);
  Canvas* dialog = MakeCanvas("PauseView", 200, RenderMode::ScreenSpaceCamera);
  full->object().SetParent(root, false);
  dialog->object().SetParent(root, false);
  dialog->GetComponent<CanvasScaler>()->screenMatchMode = ScreenMatchMode::Expand;
  Object* box = MakeBox("box", &dialog->object(), {0, 0}, {200, 200});
  ui.SetScreenSize({1536, 2048});
  Settle();
  EXPECT_TRUE(full->isRootCanvas());
  EXPECT_NEAR(full->scaleFactor(), 1536.0f / 1080, 1e-4f);
  EXPECT_NEAR(dialog->scaleFactor(), 2048.0f / 1920, 1e-4f);
  ExpectNear(ScreenCenter(*box->rectTransform()), {768, 1024});
  const std::array<Vector2, 4> c = GetScreenCorners(*box->rectTransform());
  EXPECT_NEAR(c[2].x - c[0].x, 200 * 2048.0f / 1920, 1e-2f);
}

class RectPlacementOnObjectsTest : public UiTest {};

TEST_F(RectPlacementOnObjectsTest, MovingTheTransformIsTakenIntoTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("Canvas");
  Object* box = MakeBox("box", &canvas->object(), {100, 50}, {200, 200});
  RectTransform& rt = *box->rectTransform();
  Settle();
  // The pivot sits 100, 50 from the canvas centre: on screen (1080/2 + 100, 1920/2 + 50).
  ExpectNear(ScreenCenter(rt), {640, 1010});

  // A tween moving the local position: the anchored position follows.
  rt.SetLocalPosition({-20, 30, 0});
  Settle();
  ExpectNear(rt.anchoredPosition(), {-20, 30});
  ExpectNear(ScreenCenter(rt), {520, 990});

  // A change of the rect data moves the transform.
  rt.SetAnchoredPosition({0, -100});
  const std::array<Vector3, 4> corners = WorldCorners(rt);
  EXPECT_NEAR(corners[0].x, 540 - 100, 1e-3f);
  EXPECT_NEAR(corners[0].y, 960 - 200, 1e-3f);
  EXPECT_NEAR(rt.localPosition().y, -100, 1e-3f);
}

TEST_F(RectPlacementOnObjectsTest, EveryReaderSeesARectChangeAtOnce) {
  Canvas* canvas = MakeCanvas("Canvas", 0, RenderMode::ScreenSpaceOverlay);
  Settle();  // the canvas covers the screen at scale 1: its local point p is (540, 960) + p
  Object* panel = MakeBox("panel", &canvas->object(), {0, 0}, {400, 200});
  Object* hint = MakeBox("hint", panel, {0, 0}, {20, 20});
  RectTransform& h = *hint->rectTransform();
  auto expectAt = [&](Vector2 pivot, Vector2 lowerLeft, Vector2 upperRight) {
    ExpectNear(Vector2{h.position().x, h.position().y}, pivot);
    const std::array<Vector3, 4> c = WorldCorners(h);
    ExpectNear(Vector2{c[0].x, c[0].y}, lowerLeft);
    ExpectNear(Vector2{c[2].x, c[2].y}, upperRight);
  };
  h.SetAnchoredPosition({100, -50});
  expectAt({640, 910}, {630, 900}, {650, 920});
  h.SetSizeDelta({40, 60});
  expectAt({640, 910}, {620, 880}, {660, 940});
  h.SetPivot({0, 0});
  expectAt({640, 910}, {640, 910}, {680, 970});
  h.SetAnchors({0, 0}, {0, 0});  // the panel's lower-left corner is (340, 860)
  expectAt({440, 810}, {440, 810}, {480, 870});
  // Stretched over the panel: a resize of the panel moves and sizes it at once.
  h.SetAnchors({0, 0}, {1, 1});
  h.SetSizeDelta({0, 0});
  h.SetAnchoredPosition({0, 0});
  expectAt({340, 860}, {340, 860}, {740, 1060});
  panel->rectTransform()->SetSizeDelta({600, 100});
  expectAt({240, 910}, {240, 910}, {840, 1010});
  ExpectNear(ScreenCenter(h), {540, 960});
}

TEST_F(RectPlacementOnObjectsTest, ScreenPointsComeIntoTheRectsPlane) {
  Canvas* canvas = MakeCanvas("Canvas");
  ui.SetScreenSize({540, 960});  // canvas scale 0.5
  Object* box = MakeBox("box", &canvas->object(), {0, 0}, {200, 100});
  box->transform().SetLocalEulerAngles({0, 0, 90});
  Settle();
  RectTransform& rt = *box->rectTransform();
  // A quarter turn: the local +x axis points up on the screen.
  const std::optional<Vector2> local = ScreenToLocalPoint(rt, {270, 960.0f / 2 + 40});
  ASSERT_TRUE(local.has_value());
  ExpectNear(*local, {80, 0});
  EXPECT_TRUE(ContainsScreenPoint(rt, {270, 480 + 45}));
  EXPECT_FALSE(ContainsScreenPoint(rt, {270 + 45, 480}));
}

// An orthographic camera looking down -z from (0, 0, -10), 10 world units high on screen.
class FakeCamera : public CanvasCamera {
 public:
  Vector2 screen{1080, 1920};
  float unitsPerPixel() const { return 10.0f / screen.y; }
  Vector3 ScreenToWorld(Vector2 s, float depth) const override {
    return {(s.x - screen.x / 2) * unitsPerPixel(), (s.y - screen.y / 2) * unitsPerPixel(), -10 + depth};
  }
  Vector2 WorldToScreen(Vector3 w) const override {
    return {w.x / unitsPerPixel() + screen.x / 2, w.y / unitsPerPixel() + screen.y / 2};
  }
  float WorldUnitsPerPixel() const override { return unitsPerPixel(); }
};

TEST_F(RectPlacementOnObjectsTest, CameraCanvasLivesInTheCamerasWorld) {
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->SetWorldCamera(std::make_shared<FakeCamera>());
  Object* box = MakeBox("box", &canvas->object(), {540, 0}, {100, 100});  // at the right edge
  Settle();
  RectTransform& rt = *box->rectTransform();
  const std::array<Vector3, 4> world = WorldCorners(rt);
  // 1920 canvas units are 10 world units: the right edge is at x = 540 / 192.
  EXPECT_NEAR(world[2].x, (540 + 50) / 192.0f, 1e-4f);
  EXPECT_NEAR(world[2].z, 90, 1e-4f);
  ExpectNear(ScreenCenter(rt), {1080, 960});
}

}  // namespace
}  // namespace engine::ui_test
