// Typed tweens on objects, stepped by the runtime's frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/motion/tween_runner.h"
#include "engine/motion/tweens.h"

namespace engine {
namespace {

class TransformTweenTest : public ::testing::Test {
 protected:
  TransformTweenTest() : runtime(Options()) {}
  static RuntimeOptions Options() {
    RuntimeOptions options;
    // The fixed step makes progress countable: a 1 s tween takes 10 frames whatever the real speed
    // of the machine.
    options.fixedStep = 0.1;
    return options;
  }
  Runtime runtime;
};

TEST_F(TransformTweenTest, MovesOnTheRuntimesFramesAndEndsOnTime) {
  Object* o = Object::Create("mover");
  int done = 0;
  // The linear ease keeps the expected values plain fractions. One frame is 0.1 of 0.5 s, so x is
  // 10 * 0.2 = 2, and completion has to wait for the fifth frame.
  MoveTo(o->transform(), {10, 0, 0}, 0.5f).WithEase(Ease::Linear).OnComplete([&] { ++done; });
  runtime.StepFrames(1);
  EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-4f);
  runtime.StepFrames(3);
  EXPECT_EQ(done, 0);
  runtime.StepFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ApproximatelyEqual(o->transform().position(), {10, 0, 0}));
}

TEST_F(TransformTweenTest, MovesAUiObjectWhoseAnchoredPositionFollows) {
  // A 400 x 200 panel at the origin with a coin anchored to its lower-left corner.
  Object* panel = Object::CreateUI("panel");
  panel->rectTransform()->SetSizeDelta({400, 200});
  Object* coin = Object::CreateUI("coin", panel);
  RectTransform& rt = *coin->rectTransform();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition({10, 10});
  // The panel is centered on the origin, so its lower-left corner is at (-200, -100), and the
  // anchored offset of (10, 10) puts the coin at (-190, -90).
  EXPECT_TRUE(ApproximatelyEqual(rt.position(), {-190, -90, 0}));
  MoveTo(rt, {10, 10, 0}, 0.4f).WithEase(Ease::Linear);
  runtime.StepFrames(2);
  // Halfway between (-190, -90) and the target (10, 10). Measured from the corner that is (110,
  // 60), so the tween moves the world position and the anchored position is derived from it.
  EXPECT_TRUE(ApproximatelyEqual(rt.position(), {-90, -40, 0}));
  EXPECT_NEAR(rt.anchoredPosition().x, 110, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, 60, 1e-3f);
  runtime.StepFrames(2);
  EXPECT_NEAR(rt.anchoredPosition().x, 210, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, 110, 1e-3f);
  // After the tween the rect data moves it again, the parent's size included.
  panel->rectTransform()->SetSizeDelta({200, 200});
  // The narrower panel has its corner at (-100, -100). The anchored position stays (210, 110),
  // which puts the coin at (110, 10).
  EXPECT_TRUE(ApproximatelyEqual(rt.position(), {110, 10, 0}));
}

// Makes a tween from its first update, as game code does.
class StartsTweenInUpdate : public Component {
 public:
  void OnUpdate() override {
    // Without this guard each update would start another tween on the same transform.
    if (made) return;
    made = true;
    LocalMoveXTo(transform(), 1.0f, 0.2f).WithEase(Ease::Linear);
  }
  bool made = false;
};

TEST_F(TransformTweenTest, ATweenMadeDuringAFrameStepsFromTheNextOne) {
  Object* o = Object::Create("maker");
  o->AddComponent<StartsTweenInUpdate>();
  runtime.StepFrames(2);  // the first update comes in the frame after the component's start
  ASSERT_TRUE(o->GetComponent<StartsTweenInUpdate>()->made);
  const float x = o->transform().localPosition().x;
  runtime.StepFrames(1);
  // Measured as a difference from x, since only the step of the following frame matters here: 0.1
  // of 0.2 s covers half of the one unit.
  EXPECT_NEAR(o->transform().localPosition().x - x, 0.5f, 1e-4f);
}

TEST_F(TransformTweenTest, ATweenOnADestroyedObjectDiesQuietly) {
  Object* o = Object::Create("doomed");
  int calls = 0;
  // Both callbacks raise the same counter, so a late completion shows up just as a late update
  // would.
  Tween t = MoveTo(o->transform(), {5, 5, 0}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Sequence seq = Sequence::Create();
  Object* other = Object::Create("doomed too");
  int childCalls = 0;
  int seqDone = 0;
  // The scale takes 0.5 s and the interval another 0.5 s, so the sequence lasts 1 s in all.
  seq.Append(ScaleTo(other->transform(), 3.0f, 0.5f).OnUpdate([&] { ++childCalls; }))
      .Interval(0.5f)
      .OnComplete([&] { ++seqDone; });
  runtime.StepFrames(2);
  const int before = calls;
  const int childBefore = childCalls;
  Object::Destroy(o);  // deferred to the end of this frame: one more step may come first
  // This object goes at once, before the next frame, so unlike the deferred one its tween gets no
  // further step and childCalls must not change.
  Object::DestroyNow(other);
  runtime.StepFrames(1);
  EXPECT_LE(calls, before + 1);
  const int atDestroy = calls;
  // Two more seconds are well past the 1 s that both the tween and the sequence last, so anything
  // still alive would have finished by now.
  runtime.StepFrames(20);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls, atDestroy);
  EXPECT_EQ(childCalls, childBefore);
  // The sequence outlives its dead child and completes on time.
  EXPECT_EQ(seqDone, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TransformTweenTest, RotationsTakeTheShortWayOrSpinBeyondAFullTurn) {
  Object* a = Object::Create("a");
  a->transform().SetLocalEulerAngles({0, 0, 350});
  // From 350 the short way to 10 is 20 degrees forward, through 360 and on to 370. The local
  // angles are read back without being wrapped into one turn.
  LocalRotateTo(a->transform(), {0, 0, 10}, 1.0f).WithEase(Ease::Linear);
  Object* b = Object::Create("b");
  // Beyond360 takes the angles as given, so this makes two full turns and stands at 360 halfway.
  LocalRotateTo(b->transform(), {0, 0, 720}, 1.0f, RotateMode::Beyond360).WithEase(Ease::Linear);
  Object* c = Object::Create("c");
  c->transform().SetLocalEulerAngles({0, 0, 90});
  // RotateBy adds to the starting angle: 90 - 270 = -180, with -45 at the halfway point.
  RotateBy(c->transform(), {0, 0, -270}, 1.0f).WithEase(Ease::Linear);
  Object* d = Object::Create("d");
  RotateTo(d->transform(), {0, 0, 270}, 1.0f).WithEase(Ease::Linear);  // short way: -90
  runtime.StepFrames(5);
  EXPECT_NEAR(a->transform().localEulerAngles().z, 360.0f, 1e-3f);
  EXPECT_NEAR(b->transform().localEulerAngles().z, 360.0f, 1e-3f);
  EXPECT_NEAR(c->transform().localEulerAngles().z, -45.0f, 1e-3f);
  // The world angle halfway along the short turn of -90 is -45, which reads back as 315.
  EXPECT_NEAR(d->transform().eulerAngles().z, 315.0f, 1e-2f);
  runtime.StepFrames(5);
  EXPECT_NEAR(a->transform().localEulerAngles().z, 370.0f, 1e-3f);
  EXPECT_NEAR(b->transform().localEulerAngles().z, 720.0f, 1e-3f);
  EXPECT_NEAR(c->transform().localEulerAngles().z, -180.0f, 1e-3f);
  EXPECT_NEAR(d->transform().eulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(TransformTweenTest, JumpsHopAndLandAndPathsKeepOneSpeed) {
  Object* jumper = Object::Create("jumper");
  JumpTo(jumper->transform(), {4, 0, 0}, 2.0f, 2, 1.0f).WithEase(Ease::Linear);
  Object* walker = Object::Create("walker");
  // The path starts at the walker's own position, so its length is 1 + 3 = 4 units. Over 4 s with
  // a linear ease that is one unit per second.
  PathTo(walker->transform(), {{1, 0, 0}, {1, 3, 0}}, 4.0f).WithEase(Ease::Linear);
  runtime.StepFrames(10);  // 1 s: the walker is at the corner, a quarter of the way
  EXPECT_TRUE(ApproximatelyEqual(walker->transform().position(), {1, 0, 0}));
  runtime.StepFrames(5);  // 1.5 s: half a unit up the second segment
  EXPECT_TRUE(ApproximatelyEqual(walker->transform().position(), {1, 0.5f, 0}));
  runtime.StepFrames(25);
  EXPECT_TRUE(ApproximatelyEqual(walker->transform().position(), {1, 3, 0}));
  EXPECT_TRUE(ApproximatelyEqual(jumper->transform().position(), {4, 0, 0}));

  Object* hop = Object::Create("hop");
  std::vector<float> heights;
  JumpTo(hop->transform(), {4, 0, 0}, 2.0f, 2, 1.0f).WithEase(Ease::Linear).OnUpdate([&] {
    heights.push_back(hop->transform().position().y);
  });
  runtime.StepFrames(10);
  // One update per frame: heights[i] is the height at (i + 1) * 0.1 s, so index 4 is the landing
  // between the two hops and index 9 the last one.
  ASSERT_EQ(heights.size(), 10u);
  // Each hop takes half a second: 0.1 s is a fifth into the first, 0.7 s two fifths into the
  // second, and halfway it touches down.
  EXPECT_NEAR(heights[0], 2.0f * 4 * 0.2f * 0.8f, 1e-3f);
  EXPECT_NEAR(heights[4], 0.0f, 1e-3f);
  EXPECT_NEAR(heights[6], 2.0f * 4 * 0.4f * 0.6f, 1e-3f);
  EXPECT_NEAR(heights[9], 0.0f, 1e-3f);
}

TEST_F(TransformTweenTest, SizeDeltaScaleAndCountUp) {
  Object* panel = Object::CreateUI("panel");
  SizeDeltaTo(*panel->rectTransform(), {300, 50}, 0.2f).WithEase(Ease::Linear);
  ScaleTo(panel->transform(), {2, 2, 1}, 0.2f).WithEase(Ease::OutBack);
  std::vector<int> shown;
  CountUp(10, 15, 0.5f, [&](int v) { shown.push_back(v); }).WithEase(Ease::Linear);
  runtime.StepFrames(1);
  // Halfway to 300 is 200, which means that a new UI object starts out 100 wide.
  EXPECT_NEAR(panel->rectTransform()->sizeDelta().x, 200.0f, 1e-3f);
  // A linear ease would be at exactly 1.5 here; OutBack has already gone past its target by the
  // halfway point.
  EXPECT_GT(panel->transform().localScale().x, 1.5f);
  runtime.StepFrames(4);
  EXPECT_TRUE(panel->rectTransform()->sizeDelta() == Vector2(300, 50));
  EXPECT_TRUE(panel->transform().localScale() == Vector3(2, 2, 1));
  // Five frames give six values because the starting number is shown as well, and each number
  // appears once.
  EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 14, 15}));
}

TEST_F(TransformTweenTest, GameTimeScaleStopsScaledTweensOnly) {
  Object* a = Object::Create("scaled");
  Object* b = Object::Create("unscaled");
  LocalMoveXTo(a->transform(), 1.0f, 1.0f).WithEase(Ease::Linear);
  LocalMoveXTo(b->transform(), 1.0f, 1.0f).WithEase(Ease::Linear).Unscaled();
  Time::SetTimeScale(0);
  runtime.StepFrames(5);
  Time::SetTimeScale(1);
  // With the time scale at 0 the scaled tween must not move at all, while the unscaled one covers
  // 0.5 s of its 1 s.
  EXPECT_EQ(a->transform().localPosition().x, 0.0f);
  EXPECT_NEAR(b->transform().localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TransformTweenTest, AThrowingCallbackDoesNotStopTheFrame) {
  LogCapture log;
  Object* o = Object::Create("o");
  // This tween finishes and throws in the first frame, while the one below still has two frames to
  // go.
  LocalMoveXTo(o->transform(), 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("tween failed"); });
  LocalMoveYTo(o->transform(), 1.0f, 0.3f);
  runtime.StepFrames(3);
  EXPECT_TRUE(log.Contains("tween failed", LogLevel::Error));
  // The x tween had written its end value before its callback threw, and the y tween ran to its
  // end. Each writes only its own axis, so they can share a transform.
  EXPECT_TRUE(ApproximatelyEqual(o->transform().localPosition(), {1, 1, 0}));
}

}  // namespace
}  // namespace engine
