// Views: the end hooks of the animated states (only the latest state reports), states that are
// missing, popping oneself, showing and hiding, and the cached item copies.
#include "app/audio/audio_manager.h"
#include "tests/app/views/views_fixture.h"

namespace views_test {
namespace {

using Calls = std::vector<std::string>;

// The tests push and pop contexts, move the clock by hand and compare the trace of hook calls.
// TakeTrace also empties the trace, so a bare call to it throws away what came before the part
// under test.
class AnimateViewTest : public ViewsTest {
 protected:
  TraceAnimateView* Animated() {
    return ViewObject(AnimatedV())->GetComponent<TraceAnimateView>();
  }
};

TEST_F(AnimateViewTest, AnEndHookComesWhenTheClipHasRun) {
  stack().Push(std::make_shared<AnimatedVContext>());  // "OnEnter" lasts 0.5 s
  EXPECT_EQ(TakeTrace(), (Calls{"AnimatedV.OnInit", "AnimatedV.OnEnter"}));
  // The two steps sit on either side of the clip's end: at 0.45 s nothing may have been reported,
  // and at 0.55 s the 0.5 s clip is over.
  runtime.StepSeconds(0.45);
  EXPECT_TRUE(TakeTrace().empty());
  runtime.StepSeconds(0.1);
  EXPECT_EQ(TakeTrace(), (Calls{"AnimatedV.OnEnterAnimEnd"}));
  EXPECT_FLOAT_EQ(Animated()->GetExitAnimationLength(), 0.3f);
}

TEST_F(AnimateViewTest, ALaterStateCutsTheRunningOneShort) {
  stack().Push(std::make_shared<AnimatedVContext>());
  runtime.StepSeconds(0.2);
  stack().Push(std::make_shared<AnimatedDialogContext>());  // pauses V: "OnPause" lasts 0.2 s
  TakeTrace();
  // One second is long enough for both clips, so a missing enter hook means it was cut off and not
  // that it is still to come.
  runtime.StepSeconds(1.0);
  const Calls calls = TakeTrace();
  // The dialog writes to the same trace, so the hooks of V are counted instead of comparing the
  // whole list.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AnimatedV.OnEnterAnimEnd"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AnimatedV.OnPauseAnimEnd"), 1);
}

TEST_F(AnimateViewTest, AMissingStateEndsAtOnce) {
  stack().Push(std::make_shared<AnimatedVContext>());
  // Lets the enter clip finish first; otherwise its end hook could not be told apart from one that
  // was cut short by the dialog.
  runtime.StepSeconds(0.6);
  stack().Push(std::make_shared<AnimatedDialogContext>());
  runtime.StepSeconds(0.6);
  TakeTrace();
  // V has no "OnResume" state: its hook comes inside the pop.
  stack().Pop(AnimatedDialog(), true);
  // No time passes between the pop and this check, so the end hook must have run within the pop
  // itself.
  EXPECT_EQ(TakeTrace(), (Calls{"AnimatedDialog.OnExit", "AnimatedV.OnResume", "AnimatedV.OnResumeAnimEnd"}));
}

TEST_F(AnimateViewTest, ATemplateWithoutAnAnimatorEndsEveryCallAtOnce) {
  // The type is static because a local class cannot use an automatic variable of the function
  // around it, and BareContext passes this one to its base.
  static const UIType bare("View/Test/Bare", CanvasConfig::DIALOG_CANVANS_CONFIG);
  engine::Templates::Register(bare.Path(), [](engine::TemplateBuilder& b) {
    b.Layer("UI").Stretch().With<TraceAnimateView>();
  });
  class BareContext : public BaseContext {
   public:
    BareContext() : BaseContext(bare) {}
  };
  stack().Push(std::make_shared<BareContext>());
  stack().Pop(bare, true);
  // The clock never moves in this test, so each end hook follows its own call directly, and the
  // enter hook comes before the exit begins.
  EXPECT_EQ(TakeTrace(), (Calls{"Bare.OnInit", "Bare.OnEnter", "Bare.OnEnterAnimEnd", "Bare.OnExit",
                                "Bare.OnExitAnimEnd"}));
}

TEST_F(AnimateViewTest, TheExitHookOutlivesThePoppedContext) {
  stack().Push(std::make_shared<AnimatedVContext>());
  stack().Push(std::make_shared<AnimatedDialogContext>());
  stack().Pop(AnimatedDialog(), true);
  // A second pop replaces the stack's last popped context while the exit clip still runs.
  stack().Pop(FullA(), true);
  // Drops everything up to here, so the count below sees only what the remaining exit clip
  // reports.
  TakeTrace();
  runtime.StepSeconds(0.5);
  const Calls calls = TakeTrace();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AnimatedDialog.OnExitAnimEnd"), 1);
}

TEST_F(AnimateViewTest, PoppingSelfHidesAPlainViewButNotAnAnimatedOne) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<AnimatedDialogContext>());
  engine::Object* dialog = ViewObject(AnimatedDialog());
  dialog->GetComponent<AnimateView>()->UIPopSelf(AnimatedDialog());
  EXPECT_TRUE(dialog->IsActiveSelf());  // its exit animation plays
  runtime.StepSeconds(0.3);
  EXPECT_FALSE(dialog->IsActiveSelf());  // hidden by its own exit hook

  stack().Push(std::make_shared<DialogDContext>());
  TakeTrace();
  engine::Object* plain = ViewObject(DialogD());
  // TraceView hides itself on exit too, so watch the order: hidden before the pop.
  plain->GetComponent<BaseView>()->UIPopSelf(DialogD());
  // No step is run after the pop: a plain view has no exit clip to wait for and is hidden at once.
  EXPECT_FALSE(plain->IsActiveSelf());
  EXPECT_EQ(TakeTrace(), (Calls{"DialogD.OnExit", "FullA.OnResume"}));
  // Both dialogs popped themselves, which leaves FullA alone on the stack.
  EXPECT_EQ(stack().Count(), 1);
}

TEST_F(AnimateViewTest, PopSelfWithoutATypeUsesTheCurrentContext) {
  stack().Push(std::make_shared<FullAContext>());
  stack().Push(std::make_shared<DialogDContext>());
  ViewObject(DialogD())->GetComponent<BaseView>()->UIPopSelf();
  EXPECT_EQ(stack().Count(), 1);
}

TEST_F(AnimateViewTest, SetActiveTouchesTheObjectOnlyOnAChange) {
  engine::Object* o = ViewObject(FullA());
  auto* view = o->GetComponent<TraceView>();
  // Counts real activations, which the active flag alone cannot show: switching an active object
  // on again would leave the flag the same either way.
  struct EnableCounter : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  o->SetActive(true);
  // Adding the component to an object that is already active enables it once, so the count starts
  // at 1. The SetActive(true) after it must add nothing, and the off and on further down brings it
  // to 2.
  auto* counter = o->AddComponent<EnableCounter>();
  view->SetActive(true);
  EXPECT_EQ(counter->enables, 1);
  view->SetActive(false);
  view->SetActive(true);
  EXPECT_EQ(counter->enables, 2);
}

TEST_F(AnimateViewTest, ClearCachedDestroysExactlyTheCopiesMade) {
  engine::Templates::Register("Prefabs/TestItem", [](engine::TemplateBuilder& b) { b.Name("Item"); });
  engine::Object* o = ViewObject(FullA());
  auto* view = o->GetComponent<TraceView>();
  const engine::Template item = engine::Templates::Load("Prefabs/TestItem");
  // Handles turn false when their object is destroyed, so they can still be tested after the
  // clearing, where raw pointers would dangle.
  std::vector<engine::Handle<engine::Object>> copies;
  for (int i = 0; i < 3; ++i) copies.emplace_back(view->InstantiateCached(item));
  // Made from the same template under the same parent, but not through InstantiateCached. It must
  // survive, which shows that the view clears its own record of copies and not all its children.
  engine::Handle<engine::Object> other = engine::Instantiate(item, o);
  EXPECT_EQ(view->CachedCount(), 3);
  view->ClearCached();
  // The destruction takes effect with the frame, so the handles are checked only after a step.
  runtime.Step();
  for (const auto& c : copies) EXPECT_FALSE(c);
  EXPECT_TRUE(other);
  EXPECT_EQ(view->CachedCount(), 0);
}

TEST_F(AnimateViewTest, EnterAndExitPlayTheFlySounds) {
  stack().Push(std::make_shared<AnimatedDialogContext>());
  runtime.Step();
  runtime.Step();
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->dictionary.count(AudioId::audio_pause_in));
  // Checked before the pop, so that the exit sound found at the end can only have come from the
  // exit.
  EXPECT_FALSE(audio->dictionary.count(AudioId::audio_pause_out));
  stack().Pop(AnimatedDialog(), true);
  runtime.StepSeconds(0.15);
  EXPECT_TRUE(audio->dictionary.count(AudioId::audio_pause_out));
}

}  // namespace
}  // namespace views_test
