// World placement from the parent chain, mirroring rotations, parenting with and without
// keeping world placement, and rect data offsets.
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

// Checks placement arithmetic against values worked out by hand: points through a parent's
// rotation and scale, Euler angles read back, reparenting in both modes, and rectangle offsets.
// Results that pass through rotations are compared with a tolerance of 0.001, while values
// expected back unchanged or from simple sums are compared exactly.
MATCHER_P(Near, expected, "") { return ApproximatelyEqual(arg, expected, 1e-3f); }

using TransformTest = CoreTest;

TEST_F(TransformTest, WorldPointsThroughRotationsAndScales) {
  struct Case {
    const char* name;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 local;
    Vector3 world;
  };
  // The parent sits at (10, 0, 0), and scale and rotation apply before that offset. In "scaled",
  // (1, 1, 0) becomes (2, 3, 0) and then (12, 3, 0); in "90 about z", (1, 0, 0) turns to (0, 1, 0)
  // and lands at (10, 1, 0).
  const std::vector<Case> cases = {
      {"plain", {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
      {"90 about z", {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {10, 1, 0}},
      {"180 about x mirrors y", {180, 0, 0}, {1, 1, 1}, {1, 2, 0}, {11, -2, 0}},
      {"180 about y mirrors x", {0, 180, 0}, {1, 1, 1}, {1, 2, 0}, {9, 2, 0}},
      {"scaled", {0, 0, 0}, {2, 3, 1}, {1, 1, 0}, {12, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* parent = Object::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles(c.parentEuler);
    parent->transform().SetLocalScale(c.parentScale);
    Object* child = Object::Create("c", parent);
    child->transform().SetLocalPosition(c.local);
    EXPECT_THAT(child->transform().position(), Near(c.world));
    // The child's own world position is the origin of its local space.
    EXPECT_THAT(child->transform().WorldToLocal(c.world), Near(Vector3{}));
    EXPECT_THAT(parent->transform().WorldToLocal(c.world), Near(c.local));
    // Setting a world position must undo the parent's placement: in "scaled" the local x becomes
    // -5, since -5 * 2 + 10 = 0.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_THAT(child->transform().position(), Near(Vector3{}));
    Object::DestroyNow(parent);
  }
}

TEST_F(TransformTest, EulerAnglesReadBackAsSet) {
  Object* o = Object::Create("o");
  o->transform().SetLocalEulerAngles({180, 0, 0});
  // Compared exactly because the angles must come back as given; (0, 180, 180) describes the same
  // rotation.
  EXPECT_EQ(o->transform().localEulerAngles(), (Vector3{180, 0, 0}));
  o->transform().SetLocalRotation(Quaternion::Euler(30, 45, 60));
  EXPECT_THAT(o->transform().localEulerAngles(), Near(Vector3{30, 45, 60}));
  // A negative angle reads back as its positive equivalent: -90 + 360 = 270.
  EXPECT_THAT(Quaternion::Euler(0, 0, -90).EulerAngles(), Near(Vector3{0, 0, 270}));
}

TEST_F(TransformTest, ParentingKeepsWorldPlacementOrLocalPlacement) {
  Object* parent = Object::Create("p");
  parent->transform().SetLocalPosition({5, 5, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  for (bool keepWorld : {true, false}) {
    SCOPED_TRACE(keepWorld ? "keep world" : "keep local");
    Object* o = Object::Create("o");
    o->transform().SetLocalPosition({1, 2, 0});
    o->transform().SetLocalEulerAngles({0, 0, 30});
    o->SetParent(parent, keepWorld);
    if (keepWorld) {
      // Keeping the world placement rewrites the local one: (1, 2) - (5, 5) = (-4, -3), turned
      // back by 90 is (-3, 4), and halved is (-1.5, 2).
      EXPECT_THAT(o->transform().position(), Near(Vector3{1, 2, 0}));
      EXPECT_NEAR(o->transform().eulerAngles().z, 30, 1e-3);
      EXPECT_THAT(o->transform().worldScale(), Near(Vector3{1, 1, 1}));
    } else {
      EXPECT_THAT(o->transform().localPosition(), Near(Vector3{1, 2, 0}));
      EXPECT_THAT(o->transform().position(), Near(Vector3{1, 7, 0}));  // (1,2)*2 turned 90, +5
    }
    Object::DestroyNow(o);
  }
}

TEST_F(TransformTest, RectOffsetsMoveOneCornerOnly) {
  RectData d;
  d.pivot = {0, 1};
  d.anchoredPosition = {10, -10};
  d.sizeDelta = {100, 50};
  // With pivot (0, 1) the anchored position is the top-left corner, so the minimum is (10, -10 -
  // 50) and the maximum is (10 + 100, -10).
  EXPECT_EQ(d.offsetMin(), (Vector2{10, -60}));
  EXPECT_EQ(d.offsetMax(), (Vector2{110, -10}));
  d.SetOffsetMin({0, -80});
  EXPECT_EQ(d.offsetMax(), (Vector2{110, -10}));
  // The maximum corner stays put, so the size takes up the change: 110 - 0 wide and -10 + 80 high.
  EXPECT_EQ(d.sizeDelta, (Vector2{110, 70}));
  d.SetOffsetMax({200, 0});
  EXPECT_EQ(d.offsetMin(), (Vector2{0, -80}));

  Object* ui = Object::CreateUI("ui");
  ASSERT_NE(ui->rectTransform(), nullptr);
  std::uint64_t before = ui->rectTransform()->version();
  ui->rectTransform()->SetSizeDelta({3, 4});
  // The version must rise with the size, so that a reader comparing versions notices the change.
  EXPECT_GT(ui->rectTransform()->version(), before);
  EXPECT_EQ(Object::Create("plain")->rectTransform(), nullptr);
}

}  // namespace
}  // namespace engine::core_test
