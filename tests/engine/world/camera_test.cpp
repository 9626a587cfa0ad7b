// The orthographic camera's conversions between the screen and the world.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/world/camera.h"
#include "engine/world/canvas_camera.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static and outlives the fixture. A test that changes it would otherwise
  // alter the results of later ones, such as those that count on 1080 x 1920 without setting it.
  void TearDown() override { WorldCamera::SetScreenSize({1080, 1920}); }
  // The size is half the visible height in world units; the width follows from the aspect of the
  // viewport.
  WorldCamera* MakeCamera(Vector3 position, float size, ViewportRect viewport = {}) {
    Object* o = Object::Create("Main Camera");
    o->transform().SetPosition(position);
    auto* camera = o->AddComponent<WorldCamera>();
    camera->halfViewHeight = size;
    camera->viewport = viewport;
    return camera;
  }
  Runtime runtime;
};

TEST_F(CameraTest, KnownPointsOfTheReferenceScreen) {
  WorldCamera* camera = MakeCamera({0, 0, -10}, 5);
  EXPECT_TRUE(ApproximatelyEqual(camera->WorldToScreen({0, 0, 0}), {540, 960, 10}));
  // The top-right corner of a 9:16 screen shows 5 units up and 5 * 9/16 sideways.
  EXPECT_TRUE(ApproximatelyEqual(camera->ScreenToWorld(Vector3(1080, 1920, 0)), {2.8125f, 5, -10}));
  // The screen point's z is the distance in front of the camera: 0 stays on the camera's plane at
  // -10, and 10 reaches world z 0.
  EXPECT_TRUE(ApproximatelyEqual(camera->ScreenToWorld(Vector3(0, 0, 10)), {-2.8125f, -5, 0}));
  EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 10.0f / 1920.0f);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrip) {
  struct Case {
    Vector2 screen;
    Vector3 position;
    float size;
    ViewportRect viewport;
  };
  const Case cases[] = {
      {{1080, 1920}, {0, 0, -10}, 5, {}},
      {{540, 960}, {3, -2, -10}, 7.5f, {}},
      {{540, 960}, {0, 0, -5}, 2, {0.25f, 0.5f, 0.5f, 0.5f}},
      {{1920, 1080}, {-4, 1, -1}, 3, {0, 0, 1, 0.5f}},
  };
  // Some points lie outside the view, such as (-7, 9, 0) in the first case, where it ends at
  // 2.8125 and 5. The conversions must not clamp them.
  const Vector3 points[] = {{0, 0, 0}, {1.25f, -3.5f, 2}, {-7, 9, 0}, {0.001f, 0.002f, -0.5f}};
  for (const Case& c : cases) {
    WorldCamera::SetScreenSize(c.screen);
    WorldCamera* camera = MakeCamera(c.position, c.size, c.viewport);
    for (const Vector3& p : points) {
      const Vector3 screen = camera->WorldToScreen(p);
      EXPECT_NEAR(screen.z, p.z - c.position.z, 1e-5f);
      EXPECT_TRUE(ApproximatelyEqual(camera->ScreenToWorld(screen), p, 1e-4f))
          << c.screen.x << "x" << c.screen.y << " " << p.x << "," << p.y;
    }
    const Vector3 s{123, 456, 3};
    // The tolerance is wider because this compares pixels, whose larger numbers carry a larger
    // float error than world units do.
    EXPECT_TRUE(ApproximatelyEqual(camera->WorldToScreen(camera->ScreenToWorld(s)), s, 1e-2f));
    // Destroyed at once so that the cameras of the cases do not pile up in the runtime.
    Object::DestroyNow(&camera->object());
  }
}

TEST_F(CameraTest, AViewportMapsOntoItsPartOfTheScreen) {
  WorldCamera::SetScreenSize({1000, 2000});
  // This viewport is the lower right quarter, 500 x 1000 pixels, so its aspect is 0.5 and the half
  // width is 4 * 0.5 = 2.
  WorldCamera* camera = MakeCamera({0, 0, -10}, 4, {0.5f, 0, 0.5f, 0.5f});
  const PixelRect r = camera->pixelRect();
  EXPECT_FLOAT_EQ(r.x, 500);
  EXPECT_FLOAT_EQ(r.width, 500);
  EXPECT_FLOAT_EQ(r.height, 1000);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  // The camera's centre is the viewport's centre.
  EXPECT_TRUE(ApproximatelyEqual(camera->WorldToScreen({0, 0, 0}), {750, 500, 10}));
  // Viewport coordinates count from the camera's own rect and not the whole screen, so its upper
  // right corner is (1, 1).
  EXPECT_TRUE(ApproximatelyEqual(camera->WorldToViewport({2, 4, 0}), {1, 1, 10}));
}

TEST_F(CameraTest, MainCameraIsTheMarkedOneElseTheLowestDepth) {
  EXPECT_EQ(WorldCamera::Main(), nullptr);
  WorldCamera* a = MakeCamera({0, 0, -10}, 5);
  WorldCamera* b = MakeCamera({0, 0, -10}, 5);
  a->depth = 2;
  b->depth = 1;
  EXPECT_EQ(WorldCamera::Main(), b);
  a->isMain = true;
  EXPECT_EQ(WorldCamera::Main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(WorldCamera::Main(), b);
  Object::DestroyNow(&b->object());
  // The remaining camera is still marked as main but is disabled, and the mark does not outweigh
  // that.
  EXPECT_EQ(WorldCamera::Main(), nullptr);
}

TEST_F(CameraTest, CanvasesSeeTheWorldCameraThroughAHandle) {
  WorldCamera* camera = MakeCamera({0, 0, -10}, 5);
  camera->depth = 3;
  camera->cullingMask = 0x5u;
  const auto adapter = WorldCanvasCamera::For(*camera);
  EXPECT_EQ(adapter->Depth(), 3.0f);
  EXPECT_EQ(adapter->CullingMask(), 0x5u);
  EXPECT_FLOAT_EQ(adapter->WorldUnitsPerPixel(), camera->WorldUnitsPerPixel());
  EXPECT_TRUE(ApproximatelyEqual(adapter->ScreenToWorld({540, 960}, 100), {0, 0, 90}));
  // A view 10 units high on 1920 pixels makes one unit 192 pixels.
  EXPECT_TRUE(ApproximatelyEqual(Vector3(adapter->WorldToScreen({1, 0, 0})), {540 + 192, 960, 0}));
  // From here on the raw camera pointer is dead, and only the adapter may be used.
  Object::DestroyNow(&camera->object());
  // A destroyed camera leaves the identity behind, not a dangling pointer.
  EXPECT_TRUE(ApproximatelyEqual(adapter->ScreenToWorld({5, 6}, 7), {5, 6, 7}));
  EXPECT_EQ(adapter->Depth(), 0.0f);
}

}  // namespace
}  // namespace engine
