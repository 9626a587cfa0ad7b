// The start-up dialog queue: at most one dialog per call, the first in priority order that
// needs showing; nothing before the list is set; destroyed members are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "frontend/dialogs/dialog_logic.h"

namespace {

std::vector<std::string> shown;
std::vector<std::string> asked;

// A dialog that wants to show while `wanted` and stops wanting once shown when `once`.
class FakeDialog : public PriorityDialog {
 public:
  FakeDialog(std::string n, bool w, bool o = true) : name(std::move(n)), wanted(w), once(o) {}
  bool NeedShow() override {
    asked.push_back(name);
    return wanted;
  }
  bool Show() override {
    shown.push_back(name);
    if (once) wanted = false;
    return true;
  }
  std::string name;
  bool wanted;
  bool once;
};

// A dialog that is an engine component, like the real ones.
class ComponentDialog : public engine::Component, public PriorityDialog {
 public:
  bool NeedShow() override { return true; }
  bool Show() override {
    shown.push_back("component");
    return true;
  }
};

class DialogLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shown.clear();
    asked.clear();
  }
  DialogLogic& logic() { return *DialogLogic::Instance(); }
  engine::Runtime runtime_;
};

TEST_F(DialogLogicTest, DoesNothingBeforeInitialize) {
  FakeDialog a("a", true);
  EXPECT_FALSE(logic().IsInitialized());
  logic().DisplayDialog();
  EXPECT_FALSE(logic().IsNeedShow());
  EXPECT_TRUE(shown.empty());
  // An empty list behaves the same, but counts as set.
  logic().Initialize({});
  EXPECT_TRUE(logic().IsInitialized());
  logic().DisplayDialog();
  EXPECT_FALSE(logic().IsNeedShow());
  EXPECT_TRUE(shown.empty());
}

TEST_F(DialogLogicTest, OneDialogPerCallInRegistrationOrder) {
  FakeDialog first("first", false), second("second", true), third("third", true);
  logic().Initialize({DialogLogic::Entry(&first), DialogLogic::Entry(&second), DialogLogic::Entry(&third)});

  logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"second"}));
  // The members after the one shown are not asked.
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));

  logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"second", "third"}));
  EXPECT_FALSE(logic().IsNeedShow());
  logic().DisplayDialog();
  EXPECT_EQ(shown.size(), 2u);

  // The queue keeps no memory of what it showed: a member that wants to show again does.
  first.wanted = true;
  EXPECT_TRUE(logic().IsNeedShow());
  logic().DisplayDialog();
  EXPECT_EQ(shown.back(), "first");
}

TEST_F(DialogLogicTest, AMemberThatOpensNothingHoldsBackTheOnesAfterIt) {
  // The play-time rule: it needs showing, shows nothing, and keeps wanting.
  FakeDialog unlock("unlock", false), playTime("playTime", true, /*once=*/false), reward("reward", true);
  logic().Initialize({DialogLogic::Entry(&unlock), DialogLogic::Entry(&playTime), DialogLogic::Entry(&reward)});
  for (int i = 0; i < 3; ++i) logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"playTime", "playTime", "playTime"}));
  playTime.wanted = false;
  logic().DisplayDialog();
  EXPECT_EQ(shown.back(), "reward");
}

TEST_F(DialogLogicTest, InitializeReplacesAndAddAppendsWithLowestPriority) {
  FakeDialog a("a", true), b("b", true), c("c", true);
  logic().Add(DialogLogic::Entry(&c));  // starts a list before Initialize
  EXPECT_EQ(logic().Count(), 1);
  logic().Initialize({DialogLogic::Entry(&a), DialogLogic::Dialog()});  // the empty entry is left out
  EXPECT_EQ(logic().Count(), 1);
  logic().Add(DialogLogic::Entry(&b));
  logic().DisplayDialog();
  logic().DisplayDialog();
  logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b"}));
}

TEST_F(DialogLogicTest, ADestroyedComponentDialogIsSkipped) {
  engine::Object* holder = engine::Object::Create("Holder");
  auto* dialog = holder->AddComponent<ComponentDialog>();
  FakeDialog after("after", true);
  logic().Initialize({DialogLogic::Entry(dialog), DialogLogic::Entry(&after)});
  logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"component"}));

  engine::Object::DestroyNow(holder);
  logic().DisplayDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"component", "after"}));
}

TEST_F(DialogLogicTest, TheQueueIsAnEngineSingletonThatPersists) {
  DialogLogic* first = DialogLogic::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DialogLogic::Instance(), first);
  EXPECT_EQ(first->object().name(), "DialogLogic");
}

}  // namespace
