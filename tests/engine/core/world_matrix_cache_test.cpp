// World matrices are kept between reads: whatever changes a transform, or one above it, must
// make the next read equal to the matrix built afresh from the chain of local placements, and
// a change in one branch must leave the matrices kept in another branch alone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

// The world matrix built from nothing kept: the local matrices from the root down, each
// parent's product times the child's local matrix.
Matrix4x4 FromScratch(const Transform& t) {
  std::vector<const Transform*> chain;
  for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
  std::reverse(chain.begin(), chain.end());
  Matrix4x4 m = chain.front()->localMatrix();
  for (size_t i = 1; i < chain.size(); ++i) m = m * chain[i]->localMatrix();
  return m;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (a(r, c) != b(r, c)) return false;
    }
  }
  return true;
}

MATCHER_P(IsMatrix, expected, "") { return SameMatrix(arg, expected); }
MATCHER_P(Near, expected, "") { return ApproximatelyEqual(arg, expected, 1e-3f); }

// grandparent > parent > child > grandchild, plus a spare root to move things under. All of
// them are rect transforms: the child stretches inside the parent with margins, so a change of
// the parent's rectangle moves and widens it, and the grandchild sits at the child's top-right
// corner. The objects go with the chain.
struct Chain {
  Chain() {
    grandparent = Object::CreateUI("grandparent");
    grandparent->transform().SetLocalPosition({100, 50, 0});
    grandparent->rectTransform()->SetSizeDelta({800, 600});
    parent = Object::CreateUI("parent", grandparent);
    parent->rectTransform()->SetAnchors({0, 0}, {1, 1});
    parent->rectTransform()->SetSizeDelta({-100, -100});
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    child = Object::CreateUI("child", parent);
    child->rectTransform()->SetAnchors({0, 0}, {1, 1});
    child->rectTransform()->SetOffsetMin({20, 10});
    child->rectTransform()->SetOffsetMax({-40, -30});
    child->transform().SetLocalScale({2, 2, 1});
    grandchild = Object::CreateUI("grandchild", child);
    grandchild->rectTransform()->SetAnchors({1, 1}, {1, 1});
    grandchild->rectTransform()->SetAnchoredPosition({-5, -5});
    other = Object::CreateUI("other");
    other->transform().SetLocalPosition({-300, 200, 0});
    other->transform().SetLocalEulerAngles({0, 0, -45});
    other->transform().SetLocalScale({0.5f, 0.5f, 1});
    roots = {grandparent->handle(), other->handle()};
  }
  ~Chain() {
    for (Handle<Object>& root : roots) {
      if (Object* o = root.Get()) Object::DestroyNow(o);
    }
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;
  std::vector<Object*> All() const { return {grandparent, parent, child, grandchild, other}; }

  Object* grandparent = nullptr;
  Object* parent = nullptr;
  Object* child = nullptr;
  Object* grandchild = nullptr;
  Object* other = nullptr;
  std::vector<Handle<Object>> roots;
};

using WorldMatrixCacheTest = CoreTest;

TEST_F(WorldMatrixCacheTest, AKeptMatrixIsRebuiltAfterEveryKindOfChangeAboveOrAtIt) {
  struct Case {
    const char* name;
    std::function<void(Chain&)> change;
    // Whether the change moves the grandchild (at the child's corner) in the world.
    bool moves;
    // The object whose world position the change keeps (reparenting with the world kept).
    Object* Chain::*kept = nullptr;
  };
  const std::vector<Case> cases = {
      {"move the parent", [](auto& t) { t.parent->transform().SetLocalPosition({7, 9, 0}); }, true},
      {"move the grandparent", [](auto& t) { t.grandparent->transform().SetLocalPosition({0, 0, 0}); }, true},
      {"world position of the grandparent",
       [](auto& t) { t.grandparent->transform().SetPosition({-20, 40, 0}); }, true},
      {"rotate the grandparent by Euler angles",
       [](auto& t) { t.grandparent->transform().SetLocalEulerAngles({0, 0, 90}); }, true},
      {"rotate the parent by a quaternion",
       [](auto& t) { t.parent->transform().SetLocalRotation(Quaternion::Euler(0, 0, -60)); }, true},
      {"mirror the grandparent about y",
       [](auto& t) { t.grandparent->transform().SetLocalEulerAngles({0, 180, 0}); }, true},
      {"world rotation of the parent",
       [](auto& t) { t.parent->transform().SetRotation(Quaternion::Euler(0, 0, 10)); }, true},
      {"scale the grandparent", [](auto& t) { t.grandparent->transform().SetLocalScale({3, 0.5f, 1}); }, true},
      {"scale the child itself", [](auto& t) { t.child->transform().SetLocalScale({1, 1, 1}); }, true},
      {"move the child itself", [](auto& t) { t.child->transform().SetLocalPosition({1, 2, 3}); }, true},
      {"grandparent's rect grows: the stretched parent and child follow",
       [](auto& t) { t.grandparent->rectTransform()->SetSizeDelta({1000, 900}); }, true},
      {"parent's anchors change",
       [](auto& t) { t.parent->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }, true},
      {"parent's pivot changes", [](auto& t) { t.parent->rectTransform()->SetPivot({0, 0}); }, true},
      {"child's offsets change", [](auto& t) { t.child->rectTransform()->SetOffsetMin({0, 0}); }, true},
      {"parent's anchored position changes",
       [](auto& t) { t.parent->rectTransform()->SetAnchoredPosition({25, -15}); }, true},
      {"reparent the child, local placement kept",
       [](auto& t) { t.child->SetParent(t.other, false); }, true},
      {"reparent the parent to the root, local placement kept",
       [](auto& t) { t.parent->SetParent(nullptr, false); }, true},
      {"reparent the child, world placement kept",
       [](auto& t) { t.child->SetParent(t.other, true); }, false, &Chain::child},
      {"reparent the parent under the spare root, world placement kept",
       [](auto& t) { t.parent->SetParent(t.other, true); }, false, &Chain::parent},
      {"the spare root moves under the child, then the parent moves",
       [](auto& t) {
         t.other->SetParent(t.child, false);
         t.parent->transform().SetLocalPosition({-10, 0, 0});
       },
       true},
      {"moved while inactive, then shown again",
       [](auto& t) {
         t.grandparent->SetActive(false);
         t.grandparent->transform().SetLocalPosition({400, 400, 0});
         t.grandparent->SetActive(true);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chain fresh;
    // Fill every kept matrix before the change.
    for (Object* o : fresh.All()) (void)o->transform().localToWorldMatrix();
    const Matrix4x4 before = fresh.grandchild->transform().localToWorldMatrix();
    const Vector3 keptBefore = c.kept ? (fresh.*c.kept)->transform().position() : Vector3{};
    c.change(fresh);
    for (Object* o : fresh.All()) {
      SCOPED_TRACE(o->name());
      EXPECT_THAT(o->transform().localToWorldMatrix(), IsMatrix(FromScratch(o->transform())));
    }
    const Matrix4x4 after = fresh.grandchild->transform().localToWorldMatrix();
    if (c.moves) {
      EXPECT_FALSE(SameMatrix(before, after)) << "the change was meant to move the grandchild";
    }
    if (c.kept) {
      EXPECT_THAT((fresh.*c.kept)->transform().position(), Near(keptBefore));
    }
    // Points and world placement read through the same kept matrices.
    const Transform& g = fresh.grandchild->transform();
    EXPECT_THAT(g.LocalToWorld({3, 4, 0}), Near(FromScratch(g).ApplyToPoint({3, 4, 0})));
    EXPECT_THAT(g.WorldToLocal(g.LocalToWorld({3, 4, 0})), Near(Vector3{3, 4, 0}));
  }
}

TEST_F(WorldMatrixCacheTest, AChangeInOneBranchLeavesTheOtherBranchKept) {
  // root > a1 > a2 > ... > a6 and root > b1 > ... > b6, every level moved and turned a little.
  Object* root = Object::Create("root");
  root->transform().SetLocalPosition({1, 1, 0});
  std::vector<Object*> a, b;
  Object* atA = root;
  Object* atB = root;
  for (int i = 0; i < 6; ++i) {
    atA = Object::Create("a" + std::to_string(i + 1), atA);
    atB = Object::Create("b" + std::to_string(i + 1), atB);
    for (Object* o : {atA, atB}) {
      o->transform().SetLocalPosition({0.5f, 0.25f, 0});
      o->transform().SetLocalEulerAngles({0, 0, 11});
      o->transform().SetLocalScale({0.9f, 1.1f, 1});
    }
    a.push_back(atA);
    b.push_back(atB);
  }
  const auto readAll = [&] {
    (void)a.back()->transform().localToWorldMatrix();
    (void)b.back()->transform().localToWorldMatrix();
  };
  readAll();
  for (Object* o : a) EXPECT_TRUE(o->transform().HasCurrentWorldMatrix()) << o->name();

  // a3 turns, as a spinning gear does every frame.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    a[2]->transform().SetLocalEulerAngles({0, 0, 20.0f + static_cast<float>(frame)});
    EXPECT_TRUE(root->transform().HasCurrentWorldMatrix());
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(b[static_cast<size_t>(i)]->transform().HasCurrentWorldMatrix()) << "b" << i + 1;
      EXPECT_EQ(a[static_cast<size_t>(i)]->transform().HasCurrentWorldMatrix(), i < 2) << "a" << i + 1;
    }
    readAll();
    for (const auto* branch : {&a, &b}) {
      for (Object* o : *branch) {
        EXPECT_TRUE(o->transform().HasCurrentWorldMatrix()) << o->name();
        EXPECT_THAT(o->transform().localToWorldMatrix(), IsMatrix(FromScratch(o->transform()))) << o->name();
      }
    }
  }

  // A sibling made under a1 or moved under a2 marks nothing above it, nor the b branch.
  Object* extra = Object::Create("extra", a[0]);
  extra->SetParent(a[1], false);
  EXPECT_TRUE(a[1]->transform().HasCurrentWorldMatrix());
  EXPECT_TRUE(a[5]->transform().HasCurrentWorldMatrix());
  EXPECT_FALSE(extra->transform().HasCurrentWorldMatrix());
  EXPECT_THAT(extra->transform().localToWorldMatrix(), IsMatrix(FromScratch(extra->transform())));

  // The root moving makes everything below it stale, both branches.
  root->transform().SetLocalPosition({2, 2, 0});
  for (Object* o : {a[0], a[5], b[0], b[5], extra}) EXPECT_FALSE(o->transform().HasCurrentWorldMatrix()) << o->name();
  EXPECT_THAT(b[5]->transform().localToWorldMatrix(), IsMatrix(FromScratch(b[5]->transform())));
}

TEST_F(WorldMatrixCacheTest, APlainObjectMadeARectByATemplateBuilderLeavesNoStaleChild) {
  // The builder puts a rect transform in the place of the plain one; the children's kept
  // matrices were built from the one replaced.
  Object* holder = Object::Create("holder");
  holder->transform().SetLocalPosition({10, 10, 0});
  Object* dot = Object::Create("dot", holder);
  dot->transform().SetLocalPosition({1, 0, 0});
  Object* ring = Object::Create("ring", dot);
  ring->transform().SetLocalEulerAngles({0, 0, 45});
  const Matrix4x4 before = ring->transform().localToWorldMatrix();
  TemplateBuilder(*holder).Size({200, 100}).Pivot({0, 0});
  holder->transform().SetLocalPosition({-50, 20, 0});
  ASSERT_NE(holder->rectTransform(), nullptr);
  for (Object* o : {holder, dot, ring}) {
    EXPECT_THAT(o->transform().localToWorldMatrix(), IsMatrix(FromScratch(o->transform()))) << o->name();
  }
  EXPECT_FALSE(SameMatrix(before, ring->transform().localToWorldMatrix()));
}

TEST_F(WorldMatrixCacheTest, VersionCountsOwnChangesAndParentMovesOnly) {
  Chain chain;
  Object* grandparent = chain.grandparent;
  Object* child = chain.child;
  Object* other = chain.other;
  const std::uint64_t childBefore = child->transform().version();
  grandparent->transform().SetLocalPosition({1, 2, 0});
  EXPECT_EQ(child->transform().version(), childBefore) << "a change above is no change of the child";
  child->SetParent(other, false);
  EXPECT_GT(child->transform().version(), childBefore);
  const std::uint64_t moved = child->transform().version();
  child->transform().SetLocalEulerAngles({0, 0, 5});
  EXPECT_GT(child->transform().version(), moved);
}

TEST_F(WorldMatrixCacheTest, ADestroyedParentsChildrenKeepNoMatrixFromIt) {
  Chain chain;
  Object* parent = chain.parent;
  Object* child = chain.child;
  Object* grandchild = chain.grandchild;
  (void)grandchild->transform().localToWorldMatrix();
  // A child moved out of a parent that then goes: it is a root, its world is its local.
  child->SetParent(nullptr, false);
  Object::DestroyNow(parent);
  EXPECT_THAT(child->transform().localToWorldMatrix(), IsMatrix(child->transform().localMatrix()));
  EXPECT_THAT(grandchild->transform().localToWorldMatrix(), IsMatrix(FromScratch(grandchild->transform())));
}

}  // namespace
}  // namespace engine::core_test
