// Templates: the builder, waking after the fields are set, instances under a parent, async
// loads, object pools and bad names.
#include "engine/core/object_pool.h"
#include "engine/core/templates.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

// Registers templates as builder functions under path names, then instantiates them and checks the
// resulting objects. A builder describes a tree of children, components and placement, and
// components wake once it has finished. Label makes that order visible by copying its text when it
// wakes, with a marker value for "has not woken yet". The remaining tests cover placement under a
// parent, loads that finish on a later step, errors that are logged while the caller gets an empty
// or partial result, and pools that hand the same object out again.
struct Label : Component {
  std::string text;
  std::string textAtWake = "<not woken>";
  void OnWake() override { textAtWake = text; }
};

// Provides the toast used by several tests: a root with a size and a layer, a stretched child
// holding a message, and an inactive child whose Label must not wake on instantiation.
class TemplateTest : public CoreTest {
 public:
  TemplateTest() {
    Templates::Register("Prefabs/Toast", [](TemplateBuilder& b) {
      b.Layer("UI")
          .Size({600, 120})
          .With<Label>([](Label& l) { l.text = "root"; })
          .Child("Diban", [](TemplateBuilder& c) {
            c.Stretch().Child("txtMessage", [](TemplateBuilder& t) {
              t.AnchoredPosition({0, 10}).With<Label>([](Label& l) { l.text = "hello"; });
            });
          })
          .Child("hidden", [](TemplateBuilder& c) { c.Active(false).With<Label>(); });
    });
  }
};

TEST_F(TemplateTest, BuildsTheTreeAndWakesAfterFieldsAreSet) {
  Object* canvas = Object::CreateUI("Canvas");
  Object* toast = Instantiate(Templates::Load("Prefabs/Toast"), canvas);
  ASSERT_NE(toast, nullptr);
  // The object is named after the last part of the path, so "Prefabs/Toast" gives "Toast".
  EXPECT_EQ(toast->name(), "Toast");
  EXPECT_EQ(toast->parent(), canvas);
  EXPECT_EQ(toast->layerName(), "UI");
  ASSERT_NE(toast->rectTransform(), nullptr);
  EXPECT_EQ(toast->rectTransform()->sizeDelta(), (Vector2{600, 120}));
  // FindChild follows a slash-separated path down through the children.
  Object* msg = toast->FindChild("Diban/txtMessage");
  ASSERT_NE(msg, nullptr);
  ASSERT_NE(msg->rectTransform(), nullptr);
  EXPECT_EQ(msg->rectTransform()->anchoredPosition(), (Vector2{0, 10}));
  EXPECT_EQ(toast->FindChild("Diban")->rectTransform()->anchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(msg->GetComponent<Label>()->textAtWake, "hello");
  EXPECT_EQ(toast->GetComponent<Label>()->textAtWake, "root");
  // An inactive part wakes when first activated.
  Object* hidden = toast->FindChild("hidden");
  EXPECT_EQ(hidden->GetComponent<Label>()->textAtWake, "<not woken>");
  hidden->SetActive(true);
  // The marker is gone, so the wake ran on activation; this Label was added without a function to
  // set its text.
  EXPECT_EQ(hidden->GetComponent<Label>()->textAtWake, "");
}

TEST_F(TemplateTest, InactiveRootWakesOnFirstActivation) {
  Templates::Register("View/Hidden", [this](TemplateBuilder& b) {
    // Do hands the builder's object to ordinary code, here to attach a recorder while the object
    // is inactive.
    b.Active(false).Do([this](Object& o) { AddRecorder(&o, "v"); });
  });
  Object* v = Instantiate("View/Hidden");
  ASSERT_NE(v, nullptr);
  // Neither wake nor enable may come from instantiation alone when the root is inactive.
  EXPECT_TRUE(Of("v").empty());
  v->SetActive(true);
  EXPECT_THAT(Of("v"), ElementsAre("wake", "enable"));
}

TEST_F(TemplateTest, KeepWorldOrLocalPlacement) {
  Templates::Register("Prefabs/Dot", [](TemplateBuilder& b) { b.Position({1, 0, 0}); });
  Object* parent = Object::Create("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  // With false, the template's (1, 0, 0) is read relative to the parent at x = 10 and lands at 11.
  // With true, it is a world position, so x stays 1 and the local x becomes -9.
  Object* local = Instantiate(Templates::Load("Prefabs/Dot"), parent, false);
  Object* world = Instantiate(Templates::Load("Prefabs/Dot"), parent, true);
  EXPECT_EQ(local->transform().position(), (Vector3{11, 0, 0}));
  EXPECT_EQ(world->transform().position(), (Vector3{1, 0, 0}));
  EXPECT_NE(local, world);
}

TEST_F(TemplateTest, AsyncLoadIsDoneOnALaterFrame) {
  auto op = Templates::LoadAsync("Prefabs/Toast");
  // The operation is pending even though the template is already registered; its result stays
  // empty until a step completes it.
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(op->result());
  runtime.Step();
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(op->result());
  EXPECT_NE(Instantiate(op->result()), nullptr);
}

TEST_F(TemplateTest, BadNamesAreLoggedAndGiveNothing) {
  struct Case {
    const char* name;
    // Makes the call under test and returns true if it gave nothing, so calls with different
    // result types fit in one table.
    std::function<bool()> emptyResult;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"load", [] { return !Templates::Load("View/Missing"); }, "no template at 'View/Missing'"},
      {"instantiate by path", [] { return Instantiate("View/Missing") == nullptr; }, "no template at 'View/Missing'"},
      {"instantiate empty", [] { return Instantiate(Template()) == nullptr; }, "is empty"},
      {"async load", [this] {
         // Unlike a scene load with an unknown name, this returns an operation, which finishes
         // with an empty result.
         auto op = Templates::LoadAsync("View/Missing");
         runtime.Step();
         return op->isDone() && !op->result();
       }, "no template at 'View/Missing'"},
      {"missing component in Configure", [] {
         // Configure expects a component that is already there, whereas With adds one. The setter
         // is skipped here, but the object is still made.
         Templates::Register("Prefabs/Bad", [](TemplateBuilder& b) { b.Configure<Label>([](Label& l) { l.text = "x"; }); });
         Object* o = Instantiate("Prefabs/Bad");
         return o && !o->GetComponent<Label>();
       }, "no component Label on 'Bad'"},
      {"pool not found", [] { return ObjectPool::Find("Nope") == nullptr; }, "no pool named 'Nope'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three cases expect the same message, so without the clear a later one could pass on an
    // earlier one's error.
    log.Clear();
    EXPECT_TRUE(c.emptyResult());
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
  }
}

TEST_F(TemplateTest, BuilderExceptionIsContained) {
  Templates::Register("Prefabs/Throws", [](TemplateBuilder& b) {
    b.Child("first");
    throw std::runtime_error("bad layout");
  });
  Object* o = Instantiate("Prefabs/Throws");
  ASSERT_NE(o, nullptr);
  // What the builder made before it threw is kept, so the caller gets a partly built object and
  // not null.
  EXPECT_NE(o->FindChild("first"), nullptr);
  EXPECT_TRUE(log.Contains("template Prefabs/Throws: bad layout", LogLevel::Error));
}

TEST_F(TemplateTest, PoolsSpawnAndTakeBackObjects) {
  Templates::Register("Prefabs/Cell", [this](TemplateBuilder& b) { b.Do([this](Object& o) { AddRecorder(&o, "cell"); }); });
  ObjectPool* pool = ObjectPool::Create("Pipes");
  // The pool has its own name for the template, separate from the template's path.
  pool->AddTemplate("PipesEmpty", Templates::Load("Prefabs/Cell"));
  EXPECT_EQ(ObjectPool::Find("Pipes"), pool);
  Object* board = Object::Create("board");

  Object* a = pool->Spawn("PipesEmpty", {3, 4, 0}, board);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), board);
  EXPECT_EQ(a->transform().position(), (Vector3{3, 4, 0}));
  EXPECT_TRUE(a->IsActiveInHierarchy());
  EXPECT_TRUE(pool->IsSpawned(a));

  pool->Despawn(a);
  EXPECT_FALSE(a->IsActiveSelf());
  // A free object is kept inactive under the pool's own object, no longer under the board.
  EXPECT_EQ(a->parent(), &pool->object());
  EXPECT_EQ(pool->FreeCount("PipesEmpty"), 1);
  pool->Despawn(a);  // twice: harmless, not logged
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  Object* b = pool->Spawn("PipesEmpty", {0, 0, 0}, board);
  EXPECT_EQ(b, a) << "a free object is reused";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "cell.wake"), 1);
  // The first spawn wakes and enables the object; the reuse enables it again without a second
  // wake. Setup that must run on every spawn therefore belongs in enable.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "cell.enable"), 2);

  Object* stranger = Object::Create("stranger");
  pool->Despawn(stranger);
  EXPECT_TRUE(log.Contains("was not spawned by this pool", LogLevel::Error));
  // An object the pool did not spawn is refused with an error and left as it was, unlike the
  // repeated despawn above, which is silent.
  EXPECT_TRUE(stranger->IsActiveSelf());
  EXPECT_EQ(pool->Spawn("Unknown", {}, board), nullptr);
  EXPECT_TRUE(log.Contains("no template named 'Unknown'", LogLevel::Error));

  Object::DestroyNow(&pool->object());
  // Destroying the pool's object also takes its name out of the lookup.
  EXPECT_EQ(ObjectPool::Find("Pipes"), nullptr);
}

}  // namespace
}  // namespace engine::core_test
