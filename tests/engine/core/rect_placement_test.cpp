// A rect transform's placement is current at every read: changing its rect data, or its
// parent's rectangle, moves the transform at once, and a move through the transform is taken
// into the anchored position at once.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

MATCHER_P(Near, expected, "") { return ApproximatelyEqual(arg, expected, 1e-3f); }

// A panel of 400 x 200 with its pivot at the lower-left corner, placed at (1000, 500) and
// scaled by 2: its local point (x, y) is the world point (1000 + 2x, 500 + 2y).
class RectPlacementTest : public CoreTest {
 protected:
  RectPlacementTest() {
    panel = Object::CreateUI("panel");
    RectTransform& p = *panel->rectTransform();
    p.SetPivot({0, 0});
    p.SetSizeDelta({400, 200});
    p.SetLocalPosition({1000, 500, 0});
    p.SetLocalScale({2, 2, 1});
  }
  static Vector3 World(float x, float y) { return {1000 + 2 * x, 500 + 2 * y, 0}; }
  Object* panel = nullptr;
};

TEST_F(RectPlacementTest, RectDataChangesMoveTheTransformAtOnce) {
  struct Case {
    const char* name;
    std::function<void(RectTransform&)> change;
    Vector3 world;  // of the child's pivot, read right after the change
  };
  const std::vector<Case> cases = {
      {"anchored position", [](RectTransform& r) { r.SetAnchoredPosition({30, -20}); }, World(230, 80)},
      {"anchors at a corner", [](RectTransform& r) { r.SetAnchors({1, 1}, {1, 1}); }, World(400, 200)},
      {"anchor min only", [](RectTransform& r) { r.SetAnchorMin({0, 0}); }, World(100, 50)},
      {"anchor max only", [](RectTransform& r) { r.SetAnchorMax({1, 1}); }, World(300, 150)},
      {"pivot of a stretched rect",
       [](RectTransform& r) {
         r.SetAnchors({0, 0}, {1, 1});
         r.SetPivot({1, 0});
       },
       World(400, 0)},
      {"offset min", [](RectTransform& r) { r.SetOffsetMin({-50, -50}); }, World(200, 100)},
      {"offset max", [](RectTransform& r) { r.SetOffsetMax({150, 50}); }, World(250, 100)},
      {"all data at once",
       [](RectTransform& r) {
         RectData d = r.data();
         d.anchorMin = d.anchorMax = {0, 1};
         d.anchoredPosition = {10, -10};
         r.SetData(d);
       },
       World(10, 190)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* child = Object::CreateUI("child", panel);
    RectTransform& rt = *child->rectTransform();
    c.change(rt);
    EXPECT_THAT(rt.position(), Near(c.world));
    EXPECT_THAT(rt.localToWorldMatrix().ApplyToPoint({0, 0, 0}), Near(c.world));
    Object::DestroyNow(child);
  }
}

TEST_F(RectPlacementTest, SizeDeltaChangesTheRectAndAPivotOffTheCentreMovesNothing) {
  Object* child = Object::CreateUI("child", panel);
  RectTransform& rt = *child->rectTransform();
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({60, 40});
  // Point anchors: the pivot stays on the anchor, the rect grows from it.
  EXPECT_THAT(rt.position(), Near(World(200, 100)));
  const UiRect r = rt.rect();
  EXPECT_FLOAT_EQ(r.width, 60);
  EXPECT_FLOAT_EQ(r.height, 40);
  EXPECT_THAT(rt.LocalToWorld({r.xMax(), r.yMax(), 0}), Near(World(260, 140)));
}

TEST_F(RectPlacementTest, AParentResizeMovesItsStretchedDescendantsAtOnce) {
  // A stretched body with its pivot at the centre, and a badge pinned to the body's top-right.
  Object* body = Object::CreateUI("body", panel);
  RectTransform& b = *body->rectTransform();
  b.SetAnchors({0, 0}, {1, 1});
  b.SetSizeDelta({-20, -20});
  Object* badge = Object::CreateUI("badge", body);
  RectTransform& g = *badge->rectTransform();
  g.SetAnchors({1, 1}, {1, 1});
  Object* free = Object::CreateUI("free", panel);  // point anchors at the centre
  EXPECT_THAT(b.position(), Near(World(200, 100)));
  EXPECT_THAT(g.position(), Near(World(390, 190)));

  panel->rectTransform()->SetSizeDelta({600, 100});
  EXPECT_THAT(b.position(), Near(World(300, 50)));
  EXPECT_THAT(g.position(), Near(World(590, 90)));
  EXPECT_THAT(free->transform().position(), Near(World(300, 50)));
  EXPECT_FLOAT_EQ(b.rect().width, 580);
  // The anchored positions are data: a resize leaves them as they were.
  EXPECT_THAT(g.anchoredPosition(), Near(Vector2{0, 0}));
}

TEST_F(RectPlacementTest, MovesThroughTheTransformAreTakenIntoTheAnchoredPosition) {
  Object* child = Object::CreateUI("child", panel);
  RectTransform& rt = *child->rectTransform();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPosition(World(50, 60));
  EXPECT_THAT(rt.anchoredPosition(), Near(Vector2{50, 60}));
  rt.SetLocalPosition({-5, 5, 3});
  EXPECT_THAT(rt.anchoredPosition(), Near(Vector2{-5, 5}));
  // The z is the transform's own and survives later changes of the data.
  rt.SetAnchoredPosition({1, 2});
  EXPECT_THAT(rt.localPosition(), Near(Vector3{1, 2, 3}));
}

TEST_F(RectPlacementTest, ReparentingKeepsTheWorldPlaceOrTheRectData) {
  Object* other = Object::CreateUI("other");
  RectTransform& o = *other->rectTransform();
  o.SetPivot({0, 0});
  o.SetSizeDelta({100, 100});

  Object* kept = Object::CreateUI("kept", panel);
  kept->SetParent(other, /*keepWorld=*/true);
  EXPECT_THAT(kept->transform().position(), Near(World(200, 100)));
  EXPECT_THAT(kept->rectTransform()->anchoredPosition(), Near(Vector2{1350, 650}));

  Object* placed = Object::CreateUI("placed", panel);
  placed->rectTransform()->SetAnchoredPosition({5, 5});
  placed->SetParent(other, /*keepWorld=*/false);
  EXPECT_THAT(placed->transform().position(), Near(Vector3{55, 55, 0}));
  EXPECT_THAT(placed->rectTransform()->anchoredPosition(), Near(Vector2{5, 5}));
}

}  // namespace
}  // namespace engine::core_test
