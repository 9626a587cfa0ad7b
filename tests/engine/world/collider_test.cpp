// Colliders and the point and ray queries that pick cells and pieces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/world/collider.h"

namespace engine {
namespace {

class ColliderTest : public ::testing::Test {
 protected:
  template <class C>
  C* Make(const char* name, Vector3 position) {
    Object* o = Object::Create(name);
    o->transform().SetPosition(position);
    return o->AddComponent<C>();
  }
  Runtime runtime;
};

// A thin L-shaped piece: a long arm along +x and a short one up.
const std::vector<Vector2> kEll{{0, 0}, {3, 0}, {3, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {0, 1.5f}};

TEST_F(ColliderTest, PointQueriesFollowARotatedScaledPolygon) {
  auto* piece = Make<PolygonCollider>("piece", {10, 10, 0});
  piece->SetPoints(kEll);
  struct Probe {
    Vector2 point;
    bool inside;
  };
  // Unrotated: the long arm lies along +x.
  for (const Probe& p : {Probe{{12.5f, 10.25f}, true}, Probe{{10.25f, 12.5f}, false}, Probe{{11, 11}, false}}) {
    EXPECT_EQ(WorldQuery::At(p.point) == piece, p.inside) << p.point.x << "," << p.point.y;
  }
  // Turned 90 degrees counter-clockwise the long arm points up, the short one to -x.
  piece->transform().SetEulerAngles({0, 0, 90});
  for (const Probe& p : {Probe{{12.5f, 10.25f}, false}, Probe{{9.75f, 12.5f}, true}, Probe{{8.75f, 10.25f}, true},
                         Probe{{9, 11}, false}}) {
    EXPECT_EQ(WorldQuery::At(p.point) == piece, p.inside) << p.point.x << "," << p.point.y;
  }
  // Mirrored and doubled: the arm runs 6 units along -x.
  piece->transform().SetEulerAngles({0, 180, 0});
  piece->transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(WorldQuery::At({4.5f, 10.5f}), piece);
  EXPECT_EQ(WorldQuery::At({15, 10.5f}), nullptr);
}

TEST_F(ColliderTest, PathsSetAtRunTimeAndHoles) {
  auto* frame = Make<PolygonCollider>("frame", {0, 0, 0});
  frame->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
  frame->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  EXPECT_EQ(frame->PathCount(), 2);
  EXPECT_EQ(WorldQuery::At({1.5f, 0}), frame);
  EXPECT_EQ(WorldQuery::At({0, 0}), nullptr);  // in the hole
  EXPECT_EQ(WorldQuery::At({2, 0}), frame);    // edges count as inside
  frame->ResizePaths(1);
  EXPECT_EQ(WorldQuery::At({0, 0}), frame);
}

TEST_F(ColliderTest, BoxesAndCirclesWithOffsetsAndScale) {
  auto* box = Make<BoxCollider>("box", {0, 0, 0});
  box->SetSize({2, 1});
  box->SetOffset({5, 0});
  box->transform().SetEulerAngles({0, 0, 90});  // the offset turns too: the box sits at (0, 5)
  auto* circle = Make<CircleCollider>("circle", {-3, 0, 0});
  circle->SetRadius(1);
  circle->transform().SetLocalScale({2, 1, 1});  // stretched into an ellipse 4 wide, 2 high
  EXPECT_EQ(WorldQuery::At({0.4f, 5.9f}), box);
  EXPECT_EQ(WorldQuery::At({0.6f, 5}), nullptr);
  EXPECT_EQ(WorldQuery::At({5, 0}), nullptr);
  EXPECT_EQ(WorldQuery::At({-4.9f, 0}), circle);
  EXPECT_EQ(WorldQuery::At({-3, 1.1f}), nullptr);
}

TEST_F(ColliderTest, LayerMasksEnabledFlagsAndInactiveObjects) {
  const int cells = Layers::Register("Cells");
  auto* a = Make<BoxCollider>("a", {0, 0, 0});
  auto* b = Make<BoxCollider>("b", {0, 0, 0});
  b->object().SetLayer(cells);
  EXPECT_EQ(WorldQuery::At({0, 0}, Layers::Mask(cells)), b);
  EXPECT_EQ(WorldQuery::At({0, 0}, Layers::Mask(Layers::Default)), a);
  EXPECT_EQ(WorldQuery::AllAt({0, 0}).size(), 2u);
  b->SetEnabled(false);
  EXPECT_EQ(WorldQuery::At({0, 0}, Layers::Mask(cells)), nullptr);
  b->SetEnabled(true);
  b->object().SetActive(false);
  EXPECT_EQ(WorldQuery::At({0, 0}, Layers::Mask(cells)), nullptr);
  b->object().SetActive(true);
  EXPECT_EQ(WorldQuery::At({0, 0}, Layers::Mask(cells)), b);
  Object::DestroyNow(&b->object());
  EXPECT_EQ(WorldQuery::AllAt({0, 0}), (std::vector<Collider*>{a}));
}

TEST_F(ColliderTest, ZeroDirectionCastAsksWhatIsAtThePointNearestFirst) {
  auto* back = Make<BoxCollider>("back", {0, 0, 1});
  auto* front = Make<CircleCollider>("front", {0, 0, -1});
  auto* middle = Make<BoxCollider>("middle", {0, 0, 0});
  const CastHit hit = WorldQuery::Cast({0.1f, 0.1f}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, front);
  EXPECT_EQ(hit.distance, 0.0f);
  const auto all = WorldQuery::CastAll({0.1f, 0.1f}, {0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].collider, middle);
  EXPECT_EQ(all[2].collider, back);
  EXPECT_FALSE(WorldQuery::Cast({5, 5}, {0, 0}));
}

TEST_F(ColliderTest, RaysHitOutlinesInOrderOfDistance) {
  auto* near = Make<BoxCollider>("near", {3, 0, 0});
  auto* far = Make<CircleCollider>("far", {8, 0, 0});
  auto* turned = Make<PolygonCollider>("turned", {0, 5, 0});
  turned->transform().SetEulerAngles({0, 0, 45});
  const auto hits = WorldQuery::CastAll({0, 0}, {2, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_TRUE(ApproximatelyEqual(Vector3(hits[0].normal), {-1, 0, 0}));
  EXPECT_EQ(hits[1].collider, far);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
  // Limited to 5 units, only the near box is reached, at half the way.
  const CastHit limited = WorldQuery::Cast({0, 0}, {1, 0}, 5);
  EXPECT_EQ(limited.collider, near);
  EXPECT_NEAR(limited.fraction, 0.5f, 1e-4f);
  EXPECT_EQ(WorldQuery::CastAll({0, 0}, {1, 0}, 2).size(), 0u);
  // Straight up into the square turned by 45 degrees: its lower corner is at 5 - sqrt(0.5).
  const CastHit up = WorldQuery::Cast({0, 0}, {0, 1});
  EXPECT_EQ(up.collider, turned);
  EXPECT_NEAR(up.distance, 5.0f - 0.70710678f, 1e-4f);
  // A ray starting inside hits at once.
  EXPECT_EQ(WorldQuery::Cast({3, 0}, {1, 0}).distance, 0.0f);
}

}  // namespace
}  // namespace engine
