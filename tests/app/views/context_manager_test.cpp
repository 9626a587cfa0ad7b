// The context stack: the order of the calls it makes, re-entering the top view, deeper
// duplicates, popping what is not there, PopAll, the layers of the views below the top, the
// cut-out event and pushes that cannot be served.
#include <algorithm>

#include "app/base/ui_event_center.h"
#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "tests/app/views/views_fixture.h"

namespace views_test {
namespace {

using Calls = std::vector<std::string>;

// Records what the context stack does in two ways: the trace of view calls, read through
// TakeTrace(), and the cut-out events collected here. Tests push and pop contexts, then compare
// both records with exact lists, so an extra call or event fails as surely as a missing one. A
// listener fills the event list for as long as the fixture lives. Tests that care about one step
// empty the records just before it.
class ContextStackTest : public ViewsTest {
 protected:
  ContextStackTest() {
    // The lambda holds this, and the event center is not owned by the fixture. The listener is
    // therefore keyed by this, so that the destructor can take it out before the vector goes away.
    UIEventCenter::Instance().AddListener(UIEventType::UI_UPDATE_CUTOUT, this, [this](UIEvent& e) {
      cutouts.push_back(e.m_eventParams.cutoutConfig_param1);
    });
  }
  ~ContextStackTest() override {
    UIEventCenter::Instance().RemoveListener(UIEventType::UI_UPDATE_CUTOUT, this);
  }
  // Addresses of the configs inside the view types, not copies. Comparing addresses tells two
  // views apart even when their cut-outs look the same.
  std::vector<const CutoutConfig*> cutouts;
};

TEST_F(ContextStackTest, ADialogOverAViewPausesItAndResumesItWhenPopped) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<DialogDContext>());
  stack().Pop(DialogD(), true);
  // One trace covers all three steps. The lower view pauses before the dialog enters, and the
  // dialog exits before the lower view resumes.
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnEnter", "FullA.OnPause", "DialogD.OnEnter", "DialogD.OnExit",
                                "FullA.OnResume"}));
  EXPECT_EQ(stack().Count(), 1);
  EXPECT_EQ(&stack().PeekContext()->ViewType(), &FullA());
  // The test keeps no pointer to the dialog's context, so the stack must keep the popped one alive
  // for this read.
  EXPECT_EQ(&stack().GetPopPreContext()->ViewType(), &DialogD());
}

TEST_F(ContextStackTest, PushingTheTopsClassAgainReentersWithTheOldContext) {
  auto first = std::make_shared<FullAContext>(1);
  stack().Push(first);
  TakeTrace();
  stack().Push(std::make_shared<FullAContext>(2));
  // No OnPause appears: the view on top is entered again rather than covered by itself, and the
  // count stays 1.
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnEnter"}));
  EXPECT_EQ(stack().Count(), 1);
  auto* view = ViewObject(FullA())->GetComponent<TraceView>();
  // The second context, with argument 2, is dropped. The view is handed the first object again, so
  // new arguments do not reach a view that is already on top.
  EXPECT_EQ(view->lastContext, first.get());
  EXPECT_EQ(static_cast<FullAContext*>(view->Context())->argument, 1);
}

TEST_F(ContextStackTest, ADeeperDuplicateAddsAnEntryAndPopRemovesTheLowerOneFirst) {
  auto lower = std::make_shared<FullAContext>(1);
  stack().Push(lower);
  stack().Push(std::make_shared<FullBContext>());
  auto upper = std::make_shared<FullAContext>(2);
  stack().Push(upper);
  EXPECT_EQ(stack().Count(), 3);
  TakeTrace();
  // The stack holds A(1), B, A(2) from the bottom up. Popping FullA takes out A(1) and leaves B,
  // A(2), so the top context is still the upper one.
  stack().Pop(FullA(), true);
  EXPECT_EQ(stack().Count(), 2);
  EXPECT_EQ(stack().GetPopPreContext(), lower.get());
  EXPECT_EQ(stack().PeekContext(), upper.get());
  // Both entries share the one view: the exit and the resume land on the same object.
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnExit", "FullA.OnResume"}));
}

TEST_F(ContextStackTest, PopOfAnAbsentTypeStillResumesTheTopAndSendsTheCutout) {
  stack().Push(std::make_shared<FullAContext>());
  TakeTrace();
  // Drops what the push recorded, so that the comparison below covers the pop alone.
  cutouts.clear();
  stack().Pop(DialogD(), true);
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnResume"}));
  // Exactly one event, and it arrives inside Pop: no frame is stepped in this test.
  EXPECT_EQ(cutouts, (std::vector<const CutoutConfig*>{&FullA().CutoutConfig()}));
  EXPECT_EQ(stack().Count(), 1);
}

TEST_F(ContextStackTest, PopOfTheLastContextCallsNothingElse) {
  stack().Push(std::make_shared<FullAContext>());
  TakeTrace();
  cutouts.clear();
  stack().Pop(FullA(), true);
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnExit"}));
  // With no view left there is nothing to resume and no cut-out to send. PeekContext() answers
  // null on the empty stack.
  EXPECT_TRUE(cutouts.empty());
  EXPECT_EQ(stack().PeekContext(), nullptr);
}

TEST_F(ContextStackTest, PopWithoutResumeOnlyExits) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<DialogDContext>());
  TakeTrace();
  // With false the view below gets no OnResume, so it stays in the state the dialog's push left it
  // in.
  stack().Pop(DialogD(), false);
  EXPECT_EQ(TakeTrace(), (Calls{"DialogD.OnExit"}));
}

TEST_F(ContextStackTest, PopAllWalksFromTheTopAndKeepsTheIgnoredTypes) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<FullBContext>());
  stack().Push(std::make_shared<DialogDContext>());
  TakeTrace();
  stack().PopAll({&FullA()});
  // Each removal is a full pop with resume. FullB is resumed when the dialog goes and exits right
  // after, and the kept FullA is resumed last.
  EXPECT_EQ(TakeTrace(), (Calls{"DialogD.OnExit", "FullB.OnResume", "FullB.OnExit", "FullA.OnResume"}));
  // ASSERT, because the next line dereferences the top context.
  ASSERT_EQ(stack().Count(), 1);
  EXPECT_EQ(&stack().PeekContext()->ViewType(), &FullA());

  stack().PopAll();
  EXPECT_EQ(stack().Count(), 0);
}

TEST_F(ContextStackTest, TheTopsCanvasTypeDecidesTheLayersBelowIt) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<DialogDContext>());
  EXPECT_EQ(ViewObject(FullA())->layer(), engine::Layers::ForwardUI);
  EXPECT_EQ(ViewObject(DialogD())->layer(), engine::Layers::ForwardUI);

  // A full-screen view hides every entry below it, not just its neighbour: both the dialog and
  // FullA go to OutUI.
  stack().Push(std::make_shared<FullBContext>());
  EXPECT_EQ(ViewObject(FullB())->layer(), engine::Layers::ForwardUI);
  EXPECT_EQ(ViewObject(DialogD())->layer(), engine::Layers::OutUI);
  EXPECT_EQ(ViewObject(FullA())->layer(), engine::Layers::OutUI);
  // Only the roots move: what is inside keeps "ForwardUI".
  EXPECT_EQ(ViewObject(FullA())->FindChild("Button")->layer(), engine::Layers::ForwardUI);

  // The layers are worked out again from the new top. That is a dialog, so FullA below it becomes
  // visible too.
  stack().Pop(FullB(), true);
  EXPECT_EQ(ViewObject(FullA())->layer(), engine::Layers::ForwardUI);
  EXPECT_EQ(ViewObject(DialogD())->layer(), engine::Layers::ForwardUI);
}

TEST_F(ContextStackTest, AViewOnTopStaysOnForwardUiWhenADeeperEntrySharesIt) {
  stack().Push(std::make_shared<FullAContext>(1));
  stack().Push(std::make_shared<FullBContext>());
  // The stack is A(1), B, A(2), with one object for both A entries. Moving the lower views out
  // without comparing objects would hide the top view through its A(1) entry.
  stack().Push(std::make_shared<FullAContext>(2));
  // The lower entry's view is the top's own object: it must stay drawn.
  EXPECT_EQ(ViewObject(FullA())->layer(), engine::Layers::ForwardUI);
  EXPECT_EQ(ViewObject(FullB())->layer(), engine::Layers::OutUI);
}

TEST_F(ContextStackTest, IsCurrentContextTestsTheClassOfTheTop) {
  // Inherits DialogD's view type but is a class of its own, which separates the test by class from
  // the lookup by view type.
  class SpecialDialogContext : public DialogDContext {};
  // On an empty stack the answer is false.
  EXPECT_FALSE(stack().IsCurrentContext<DialogDContext>());
  stack().Push(std::make_shared<SpecialDialogContext>());
  // A top of a derived class also counts as the base class asked about.
  EXPECT_TRUE(stack().IsCurrentContext(DialogDContext()));
  EXPECT_TRUE(stack().IsCurrentContext<SpecialDialogContext>());
  EXPECT_FALSE(stack().IsCurrentContext<FullAContext>());
  EXPECT_EQ(stack().FindContext(DialogD()), stack().PeekContext());
  EXPECT_EQ(stack().FindContext(FullA()), nullptr);
}

TEST_F(ContextStackTest, ADialogClosedOverAnAnimatedViewSendsTheCutoutAfterItsExitLength) {
  stack().Push(std::make_shared<AnimatedVContext>());  // its "OnExit" clip lasts 0.3 s
  stack().Push(std::make_shared<DialogDContext>());
  cutouts.clear();
  stack().Pop(DialogD(), true);
  EXPECT_TRUE(cutouts.empty());
  // 0.25 s is still short of the 0.3 s clip. The next step brings the total to 0.35 s, and the
  // event must then have come once.
  runtime.StepSeconds(0.25);
  EXPECT_TRUE(cutouts.empty());
  runtime.StepSeconds(0.1);
  EXPECT_EQ(cutouts, (std::vector<const CutoutConfig*>{&AnimatedV().CutoutConfig()}));
}

TEST_F(ContextStackTest, AViewWithoutAnExitClipGetsItsCutoutAtOnce) {
  // Static, because the local class below names it in its constructor, and a local class cannot
  // use an automatic variable of the function around it.
  static const UIType noExit("View/Test/NoExit", CanvasConfig::NORMAL_CANVANS_CONFIG);
  RegisterAnimatedTemplate(noExit, Graph(0.2f, 0));
  class NoExitContext : public BaseContext {
   public:
    NoExitContext() : BaseContext(noExit) {}
  };
  stack().Push(std::make_shared<NoExitContext>());
  stack().Push(std::make_shared<DialogDContext>());
  cutouts.clear();
  stack().Pop(DialogD(), true);
  // No time is stepped, so the event has to be sent within Pop itself.
  EXPECT_EQ(cutouts, (std::vector<const CutoutConfig*>{&noExit.CutoutConfig()}));
}

TEST_F(ContextStackTest, APushCancelsTheCutoutStillPendingFromAPop) {
  stack().Push(std::make_shared<AnimatedVContext>());
  stack().Push(std::make_shared<DialogDContext>());
  stack().Pop(DialogD(), true);
  // Within the 0.3 s of exit time another view comes on top: only its strip may show.
  stack().Push(std::make_shared<FullBContext>());
  cutouts.clear();
  // 0.5 s is well past the 0.3 s wait, so a cut-out that had not been cancelled would show up
  // here.
  runtime.StepSeconds(0.5);
  EXPECT_TRUE(cutouts.empty());
}

TEST_F(ContextStackTest, APopCancelsTheCutoutStillPendingFromAnEarlierPop) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<AnimatedVContext>());
  stack().Push(std::make_shared<DialogDContext>());
  stack().Pop(DialogD(), true);  // the animated view's strip is due after 0.3 s
  cutouts.clear();
  // The animated view's wait is dropped and FullA's cut-out is sent. If the old wait survived, its
  // event would follow as a second entry and put the wrong strip on screen.
  stack().Pop(AnimatedV(), true);
  runtime.StepSeconds(0.5);
  EXPECT_EQ(cutouts, (std::vector<const CutoutConfig*>{&FullA().CutoutConfig()}));
}

TEST_F(ContextStackTest, APushThatCannotBeServedKeepsTheCutoutStillPending) {
  stack().Push(std::make_shared<AnimatedVContext>());
  stack().Push(std::make_shared<DialogDContext>());
  stack().Pop(DialogD(), true);
  cutouts.clear();
  // A failed push must not touch the pending wait. Cancelling it before the new view is known to
  // exist would lose the strip of the view still on top.
  stack().Push(std::make_shared<MissingContext>());
  runtime.StepSeconds(0.5);
  // The animated view is still on top, so its strip must still arrive.
  EXPECT_EQ(cutouts, (std::vector<const CutoutConfig*>{&AnimatedV().CutoutConfig()}));
}

TEST_F(ContextStackTest, APushThatCannotBeServedLeavesEverythingAsItWas) {
  stack().Push(std::make_shared<FullAContext>());
  TakeTrace();
  // Set up just before the failing push, so the captured lines include its message.
  engine::LogCapture log;
  stack().Push(std::make_shared<MissingContext>());
  EXPECT_EQ(stack().Count(), 1);
  EXPECT_EQ(&stack().PeekContext()->ViewType(), &FullA());
  EXPECT_TRUE(TakeTrace().empty());  // the view below was not paused
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) {
    return l.text.find("cannot open") != std::string::npos;
  }));
  // The stack still works afterwards.
  stack().Push(std::make_shared<DialogDContext>());
  // A pause for FullA shows that the failed push left it as the active top, not in some
  // half-paused state.
  EXPECT_EQ(TakeTrace(), (Calls{"FullA.OnPause", "DialogD.OnEnter"}));
}

TEST_F(ContextStackTest, ANewRuntimeStartsWithAnEmptyStack) {
  stack().Push(std::make_shared<FullAContext>());
  ASSERT_EQ(stack().Count(), 1);
  {
    // Lives only in this inner block, so it is destroyed before the fixture's own runtime.
    engine::Runtime fresh;
    // Templates belong to their runtime too.
    ViewTemplates::Register();
    // Only the dialog's template is registered again, since it is the only test view pushed in
    // this runtime.
    RegisterTraceTemplate(DialogD());
    ViewTemplates::CreateUIRoot();
    fresh.Step();
    // The same stack() that counted one entry above is empty now, so the contexts belong to the
    // runtime and not to the process.
    EXPECT_EQ(stack().PeekContext(), nullptr);
    stack().Push(std::make_shared<DialogDContext>());
    EXPECT_EQ(stack().Count(), 1);
  }
}

}  // namespace
}  // namespace views_test
