// Look-ups over the hierarchy and the loaded scenes, class names and type tests, layers.
#include "engine/core/layers.h"
#include "engine/core/scenes.h"
#include "engine/core/type_name.h"
#include "tests/engine/core/core_fixture.h"

namespace app_like {
// A class in another namespace, as the game's managers are.
class SceneManager : public engine::Component {};
// Gives the class name test a template whose argument is a namespaced class.
template <class T>
class Holder : public engine::Component {};
}  // namespace app_like

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

// A two-level component family for look-ups by base type, where a Derived must also be found as a
// Base.
struct Base : Component {};
struct Derived : Base {};

// Keeps the order of its input, so the matchers below check sequence as well as membership.
std::vector<std::string> Names(const std::vector<Object*>& objects) {
  std::vector<std::string> out;
  for (Object* o : objects) out.push_back(o->name());
  return out;
}

class HierarchyTest : public CoreTest {
 public:
  // root
  //   Diban
  //     txtGameName   (inactive)
  //     icon
  //   Footer
  HierarchyTest() {
    root = Object::Create("root");
    diban = Object::Create("Diban", root);
    txt = Object::Create("txtGameName", diban);
    icon = Object::Create("icon", diban);
    footer = Object::Create("Footer", root);
    // The inactive object is the first child of its parent, so a search that skips inactive
    // objects gives a different first match from one that includes them.
    txt->SetActive(false);
  }
  Object* root;
  Object* diban;
  Object* txt;
  Object* icon;
  Object* footer;
};

TEST_F(HierarchyTest, ChildrenByNameAndPath) {
  struct Case {
    const char* path;
    // A pointer to member lets the static table name a fixture field whose value differs from one
    // test instance to the next.
    Object* HierarchyTest::*expected;  // nullptr member: not found
  };
  const std::vector<Case> cases = {
      {"Diban", &HierarchyTest::diban},
      {"Diban/txtGameName", &HierarchyTest::txt},  // inactive ones are found too
      {"Diban/icon", &HierarchyTest::icon},
      {"Footer", &HierarchyTest::footer},
      {"txtGameName", nullptr},  // not a direct child
      {"Diban/none", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The null check comes first because applying a null member pointer is undefined behaviour.
    EXPECT_EQ(root->FindChild(c.path), c.expected ? this->*c.expected : nullptr);
  }
}

TEST_F(HierarchyTest, ChildrenWithAndWithoutInactive) {
  EXPECT_THAT(Names(diban->Children()), ElementsAre("txtGameName", "icon"));
  EXPECT_THAT(Names(diban->Children(false)), ElementsAre("icon"));
  EXPECT_EQ(txt->parent(), diban);
  // Indexes count inactive children too, so icon is at 1 although txtGameName before it is
  // inactive; an index past the end gives null.
  EXPECT_EQ(diban->GetChild(1), icon);
  EXPECT_EQ(diban->GetChild(2), nullptr);
  EXPECT_EQ(txt->root(), root);
}

TEST_F(HierarchyTest, SiblingIndex) {
  icon->MoveToFirstSibling();
  EXPECT_THAT(Names(diban->Children()), ElementsAre("icon", "txtGameName"));
  EXPECT_EQ(icon->siblingIndex(), 0);
  icon->MoveToLastSibling();
  EXPECT_EQ(icon->siblingIndex(), 1);
  // The first child is Diban, and with two children the requested 5 ends up as index 1.
  root->GetChild(0)->SetSiblingIndex(5);  // clamped to the end
  EXPECT_THAT(Names(root->Children()), ElementsAre("Footer", "Diban"));
}

TEST_F(HierarchyTest, GlobalFindSeesActiveObjectsOnly) {
  txt->SetTag("Title");
  icon->SetTag("Title");
  EXPECT_EQ(Object::Find("icon"), icon);
  EXPECT_EQ(Object::Find("txtGameName"), nullptr);
  // Both objects carry the tag and txt comes first in the tree, but it is passed over as inactive.
  EXPECT_EQ(Object::FindByTag("Title"), icon);
  EXPECT_THAT(Names(Object::FindAllWithTag("Title")), ElementsAre("icon"));
  // No frame is stepped between this and the next look-up, so the object drops out of searches at
  // once.
  Object::Destroy(icon);
  EXPECT_EQ(Object::Find("icon"), nullptr);  // asked to go: no longer found
}

TEST_F(HierarchyTest, ComponentLookUps) {
  Derived* onTxt = txt->AddComponent<Derived>();
  Base* onIcon = icon->AddComponent<Base>();
  Derived* onFooter = footer->AddComponent<Derived>();
  onFooter->SetEnabled(false);

  EXPECT_EQ(txt->GetComponent<Base>(), onTxt);  // derived counts as base
  EXPECT_EQ(icon->GetComponent<Derived>(), nullptr);
  // By default the inactive txt is skipped, which leaves the component on icon; with true the
  // search also enters txt, which comes earlier.
  EXPECT_EQ(root->GetComponentInChildren<Base>(), onIcon);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), onTxt);
  // The disabled component on footer is still counted, since this search filters by active objects
  // and not by enabled components: icon and footer make 2, and txt makes 3.
  EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 3u);
  // The search upwards starts with the object itself, so its own transform is found first.
  EXPECT_EQ(txt->GetComponentInParent<Transform>(), &txt->transform());
  // The first active and enabled one in all loaded scenes.
  EXPECT_EQ(Object::FindFirstComponent<Derived>(), nullptr);
  EXPECT_EQ(Object::FindFirstComponent<Base>(), onIcon);
  // Passing true lets in both the one on the inactive txt and the disabled one on footer.
  EXPECT_EQ(Object::FindAllComponents<Derived>(true).size(), 2u);

  // The Derived already on footer satisfies the request for a Base, so nothing is added; diban has
  // none, so one is created there.
  Base* added = footer->GetOrAddComponent<Base>();
  EXPECT_EQ(added, onFooter);
  EXPECT_NE(diban->GetOrAddComponent<Base>(), nullptr);
  EXPECT_EQ(diban->GetComponents<Base>().size(), 1u);
}

TEST_F(HierarchyTest, ClassNamesAndTypeTests) {
  Component* sm = root->AddComponent<app_like::SceneManager>();
  Component* d = root->AddComponent<Derived>();
  EXPECT_EQ(sm->ClassName(), "SceneManager");
  // The namespace is dropped from the class itself but kept in its template argument.
  EXPECT_EQ(ClassName<app_like::Holder<app_like::SceneManager>>(), "Holder<app_like::SceneManager>");
  EXPECT_EQ(root->transform().ClassName(), "Transform");
  EXPECT_TRUE(d->Is<Base>());
  EXPECT_TRUE(d->IsExactly<Derived>());
  EXPECT_FALSE(d->IsExactly<Base>());
  EXPECT_FALSE(sm->Is<Base>());
}

TEST_F(HierarchyTest, Layers) {
  EXPECT_EQ(Layers::Get("Default"), 0);
  EXPECT_EQ(Layers::Get("UI"), Layers::UI);
  EXPECT_EQ(Layers::Get("ForwardUI"), Layers::ForwardUI);
  EXPECT_EQ(Layers::Get("OutUI"), Layers::OutUI);
  int extra = Layers::Register("Board");
  // Registering a known name again returns its existing index instead of using up another.
  EXPECT_EQ(Layers::Register("Board"), extra);
  EXPECT_TRUE(icon->SetLayer("Board"));
  EXPECT_EQ(icon->layerName(), "Board");
  // A failed change returns false and leaves the earlier layer in place.
  EXPECT_FALSE(icon->SetLayer("Nope"));
  EXPECT_EQ(icon->layer(), extra);
  EXPECT_TRUE(log.Contains("unknown layer 'Nope'", LogLevel::Error));
}

TEST_F(HierarchyTest, ReparentingUnderItselfIsRefused) {
  // The new parent is a child of diban, so accepting it would close a loop in the tree. The old
  // parent is kept.
  diban->SetParent(icon);
  EXPECT_EQ(diban->parent(), root);
  EXPECT_TRUE(log.Contains("cannot be parented under itself", LogLevel::Error));
  // A null parent makes the object a root of the active scene.
  icon->SetParent(nullptr);
  EXPECT_EQ(icon->parent(), nullptr);
  EXPECT_EQ(icon->scene(), Scenes::ActiveScene());
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDisables) {
  Recorder* r = AddRecorder(icon, "i");
  icon->SetParent(txt);
  EXPECT_FALSE(r->IsActiveAndEnabled());
  // Being inactive through a parent sends disable but not destroy. No frame has been stepped, so
  // start does not appear.
  EXPECT_THAT(Of("i"), ElementsAre("wake", "enable", "disable"));
}

}  // namespace
}  // namespace engine::core_test
