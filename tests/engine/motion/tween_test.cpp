// Tweens and sequences on a runner stepped by hand: timing, values, loops, kills and callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

// Each test gets a fixture of its own, so no tween carries over from one test to the next. The
// runner is installed as the current one because MakeTween and Sequence::Create are handed no
// runner here.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { TweenRunner::SetCurrent(&runner); }
  // Clears the current pointer while the runner still exists; the member is destroyed right after
  // this, and the pointer would otherwise dangle.
  void TearDown() override { TweenRunner::SetCurrent(nullptr); }

  // A float tween of `value` to `to`.
  Tween To(float& value, float to, float duration) {
    // The closures outlive this call, so they hold a pointer to the caller's variable. That
    // variable must live as long as the tween can still write to it.
    float* v = &value;
    // Shared because one closure writes the start value and the other reads it. It is filled when
    // the tween begins, not here, so changes made to the variable before then count.
    auto from = std::make_shared<float>(0.0f);
    return MakeTween(
        duration, [v, from] { *from = *v; },
        [v, from, to](float f) { *v = *from + (to - *from) * f; });
  }

  // With the default step, n frames are n tenths of a second, passed as both game time and
  // unscaled time.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) runner.Step(dt, dt);
  }

  TweenRunner runner;
};

TEST_F(TweenTest, EndsOnItsLastFrameAtTheEndValueForEveryEase) {
  // Runs through the enum values below Ease::Curve, so this relies on Curve standing after the
  // named eases.
  for (int i = 0; i < static_cast<int>(Ease::Curve); ++i) {
    const Ease ease = static_cast<Ease>(i);
    float value = 2.0f;
    int completions = 0;
    Tween tween = To(value, 12.0f, 0.5f).WithEase(ease).OnComplete([&] { ++completions; });
    Frames(2);  // 0.2 s in
    // 0.2 s of 0.5 s is a linear progress of 0.4, which the ease then bends.
    EXPECT_NEAR(value, 2.0f + 10.0f * Evaluate(ease, 0.4f), 1e-4f) << EaseName(ease);
    Frames(2);
    EXPECT_EQ(completions, 0) << EaseName(ease);
    EXPECT_TRUE(tween.IsPlaying()) << EaseName(ease);
    Frames(1);  // 0.5 s: the fifth frame ends it
    EXPECT_EQ(completions, 1) << EaseName(ease);
    EXPECT_FLOAT_EQ(value, 12.0f) << EaseName(ease);
    EXPECT_FALSE(tween.IsActive()) << EaseName(ease);
    // Steps on past the end, where a tween still held by the runner would complete a second time.
    Frames(3);
    EXPECT_EQ(completions, 1) << EaseName(ease);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndACurveCanShapeTheMove) {
  float a = 0.0f;
  float b = 0.0f;
  // The returned handles are dropped at once and the tweens still run: a handle does not keep its
  // tween alive.
  To(a, 1.0f, 1.0f);
  To(b, 1.0f, 1.0f).WithCurve(Curve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
  Frames(5);
  // Half way, OutQuad gives 1 - (1 - 0.5)^2 = 0.75.
  EXPECT_NEAR(a, 0.75f, 1e-5f);
  EXPECT_NEAR(b, 1.0f, 1e-5f);  // the curve doubles the linear progress
}

TEST_F(TweenTest, StartsOnTheFrameAfterItsMakingAndReadsItsStartAfterTheDelay) {
  float value = 0.0f;
  std::vector<std::string> calls;
  To(value, 10.0f, 1.0f)
      .WithEase(Ease::Linear)
      .Delay(0.3f)
      .OnStart([&] {
        calls.push_back("start");
        value = 5.0f;  // the start value is read after this
      })
      .OnComplete([&] { calls.push_back("complete"); });
  // Written after the tween is made, and still there two frames later: a waiting tween writes
  // nothing.
  value = 1.0f;
  Frames(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(value, 1.0f);
  Frames(1);  // the delay is over; the overflow is zero, so no movement yet
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Frames(5);
  // 0.8 s in, of which 0.3 s was delay: half of the way from 5 to 10. A start read before OnStart
  // would have given another value.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
  float plain = 0.0f;
  float completed = 0.0f;
  int plainDone = 0;
  int completedDone = 0;
  Tween a = To(plain, 10.0f, 1.0f).WithEase(Ease::Linear).OnComplete([&] { ++plainDone; });
  Tween b = To(completed, 10.0f, 1.0f).WithEase(Ease::Linear).OnComplete([&] { ++completedDone; });
  Frames(3);
  a.Kill();
  // With true, the end value is written and OnComplete runs inside this call; no further frame is
  // needed.
  b.Kill(true);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_NEAR(plain, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(completed, 10.0f);
  EXPECT_EQ(completedDone, 1);
  // Two more seconds, well past the length of both tweens, so a late write or completion would
  // show.
  Frames(20);
  EXPECT_NEAR(plain, 3.0f, 1e-4f);
  EXPECT_EQ(plainDone, 0);
  EXPECT_EQ(completedDone, 1);
  EXPECT_EQ(runner.ActiveCount(), 0);
  a.Kill(true);  // killing a dead tween is harmless and completes nothing
  EXPECT_EQ(plainDone, 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopMode mode;
    int loops;
    float at1_5;   // value 1.5 s in
    float atEnd;
  };
  // A yoyo's end depends on whether its run count is even or odd: two runs finish back at 0, three
  // finish at 10. Restart finishes at 10 whatever the count.
  const Case cases[] = {
      {LoopMode::Restart, 3, 5.0f, 10.0f},
      {LoopMode::Yoyo, 2, 5.0f, 0.0f},
      {LoopMode::Yoyo, 3, 5.0f, 10.0f},
  };
  for (const Case& c : cases) {
    float value = 0.0f;
    int completions = 0;
    Tween t = To(value, 10.0f, 1.0f).WithEase(Ease::Linear).Loops(c.loops, c.mode).OnComplete([&] {
      ++completions;
    });
    Frames(12);
    // 1.2 s is 0.2 s into the second run: a restarted run has climbed to 2, a returning one has
    // come down from 10 to 8.
    EXPECT_NEAR(value, c.mode == LoopMode::Yoyo ? 8.0f : 2.0f, 1e-4f) << c.loops;
    Frames(3);
    EXPECT_NEAR(value, c.at1_5, 1e-4f) << c.loops;
    // 15 frames have passed, so this stops one short of the end: with 3 loops it steps 14,
    // reaching 29 of 30, and with 2 loops it steps 4, reaching 19 of 20.
    Frames(10 * c.loops - 16);
    EXPECT_EQ(completions, 0) << c.loops;
    Frames(1);
    EXPECT_EQ(completions, 1) << c.loops;
    EXPECT_FLOAT_EQ(value, c.atEnd) << c.loops;
    EXPECT_EQ(t.RunsDone(), 0);  // dead handles read zero
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float value = 0.0f;
  bool done = false;
  Tween t = To(value, 1.0f, 0.5f).WithEase(Ease::Linear).Loops(-1, LoopMode::Yoyo).OnComplete([&] {
    done = true;
  });
  Frames(1000);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(done);
  // An endless tween has no total length and reports -1 instead.
  EXPECT_EQ(t.FullDuration(), -1.0f);
  EXPECT_NEAR(value, 0.0f, 1e-3f);  // 100 s is an even number of runs
  Frames(2);
  // The 201st run goes forward again, and 0.2 s of its 0.5 s is 0.4.
  EXPECT_NEAR(value, 0.4f, 1e-3f);
}

TEST_F(TweenTest, UnscaledTweensMoveWhileGameTimeStandsStill) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  To(scaled, 1.0f, 1.0f).WithEase(Ease::Linear);
  To(unscaled, 1.0f, 1.0f).WithEase(Ease::Linear).Unscaled();
  // The first argument is game time and the second unscaled time, so this is five frames of a
  // paused game.
  for (int i = 0; i < 5; ++i) runner.Step(0.0, 0.1);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ADeadTargetKillsTheTweenQuietly) {
  float value = 0.0f;
  bool alive = true;
  int callbacks = 0;
  Tween t = To(value, 1.0f, 1.0f)
                .Target([&] { return alive; })
                .OnUpdate([&] { ++callbacks; })
                .OnComplete([&] { ++callbacks; });
  Frames(2);
  // The count so far is recorded, because OnUpdate may already have run. What matters is that
  // neither callback runs after the target dies.
  const int before = callbacks;
  const float frozen = value;
  alive = false;
  // Long enough for a living tween to have finished its 1 s move.
  Frames(20);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(callbacks, before);
  EXPECT_EQ(value, frozen);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
  LogCapture log;
  float a = 0.0f;
  float b = 0.0f;
  // This throws on the second frame, while b needs two more. b arriving shows that the exception
  // neither leaves Step nor stops later frames.
  To(a, 1.0f, 0.2f).OnComplete([] { throw std::runtime_error("boom"); });
  To(b, 1.0f, 0.4f);
  Frames(4);
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, TweensMadeByACallbackStartOnTheNextFrame) {
  float first = 0.0f;
  float second = 0.0f;
  // The second tween is made while the runner is inside Step, so the runner has to cope with
  // additions during its own pass.
  To(first, 1.0f, 0.1f).WithEase(Ease::Linear).OnComplete([&] {
    To(second, 1.0f, 0.2f).WithEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_FLOAT_EQ(first, 1.0f);
  // Had the new tween moved in the frame that made it, this would already read 0.5.
  EXPECT_EQ(second, 0.0f);
  Frames(1);
  EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenTest, PauseHoldsAndRestartReplaysAKeptTween) {
  float value = 0.0f;
  int completions = 0;
  Tween t = To(value, 10.0f, 1.0f).WithEase(Ease::Linear).KeepAlive().OnComplete([&] { ++completions; });
  Frames(3);
  t.Pause();
  Frames(5);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // The five paused frames do not count: 0.3 s before the pause and 0.7 s now make up the full
  // second.
  Frames(7);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsActive());  // kept
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0.0f);  // back at the start at once
  Frames(5);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  Frames(5);
  // The callback is still attached after the restart and runs once for each completed play.
  EXPECT_EQ(completions, 2);
}

// ---- Sequences ----

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> events;
  // The closure copies the pointer, which is fine for string literals, and refers to events, which
  // must outlive the sequence.
  auto mark = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
  Sequence seq = Sequence::Create();
  // The timeline: a runs 0 to 1 s and b 1 to 2 s. Join starts c together with b, so it runs 1 to
  // 1.5 s. Insert puts d at 0.25 to 0.75 s without moving the end, the interval fills 2 to 2.5 s,
  // and the callback sits at 2.5 s.
  seq.Append(To(a, 1.0f, 1.0f).WithEase(Ease::Linear).OnComplete(mark("a")))
      .Append(To(b, 1.0f, 1.0f).WithEase(Ease::Linear).OnStart(mark("b start")))
      .Join(To(c, 1.0f, 0.5f).WithEase(Ease::Linear).OnStart(mark("c start")))
      .Insert(0.25f, To(d, 1.0f, 0.5f).WithEase(Ease::Linear))
      .Interval(0.5f)
      .Call(mark("callback"))
      .OnStart(mark("seq start"))
      .OnComplete(mark("seq complete"));
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Frames(5);  // 0.5 s
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  // d began at 0.25 s, so a quarter second of its half second has passed.
  EXPECT_NEAR(d, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0.0f);
  Frames(7);  // 1.2 s
  EXPECT_NEAR(b, 0.2f, 1e-4f);
  // c began with b at 1 s but is half as long, so the same 0.2 s takes it twice as far.
  EXPECT_NEAR(c, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(d, 1.0f);
  Frames(8);  // 2.0 s
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(std::find(events.begin(), events.end(), "callback") != events.end());
  Frames(4);  // 2.4 s
  EXPECT_TRUE(seq.IsPlaying());
  Frames(1);  // 2.5 s
  EXPECT_FALSE(seq.IsActive());
  // At 1 s, a completes before b starts, and b and c start in the order they were added. A
  // callback placed at the very end still runs before the sequence completes.
  EXPECT_EQ(events, (std::vector<std::string>{"seq start", "a", "b start", "c start", "callback",
                                              "seq complete"}));
}

TEST_F(TweenTest, SequenceEndsOnTimeAtItsEndValuesForEveryEase) {
  for (int i = 0; i < static_cast<int>(Ease::Curve); ++i) {
    const Ease ease = static_cast<Ease>(i);
    float a = 0, b = 0;
    int completions = 0;
    Sequence seq = Sequence::Create();
    seq.Append(To(a, 1.0f, 0.3f).WithEase(ease))
        .Append(To(b, -2.0f, 0.2f).WithEase(ease))
        .WithEase(ease)
        .OnComplete([&] { ++completions; });
    Frames(2);
    // The sequence's ease bends its clock: 0.2 s of 0.5 s reads the children at eased time.
    const float at = Evaluate(ease, 0.4f) * 0.5f;
    // a is compared just where the eased clock lies within its 0.3 s. OutQuad, for one, gives 0.64
    // * 0.5 = 0.32 s, when a has already ended, while a linear clock reads 0.2 s and is checked.
    if (at >= 0 && at <= 0.3f) {
      EXPECT_NEAR(a, Evaluate(ease, at / 0.3f), 1e-4f) << EaseName(ease);
    }
    Frames(2);
    EXPECT_EQ(completions, 0) << EaseName(ease);
    Frames(1);
    EXPECT_EQ(completions, 1) << EaseName(ease);
    EXPECT_FLOAT_EQ(a, 1.0f) << EaseName(ease);
    EXPECT_FLOAT_EQ(b, -2.0f) << EaseName(ease);
    EXPECT_FALSE(seq.IsActive()) << EaseName(ease);
  }
}

TEST_F(TweenTest, SequenceYoyoReturnsAndRestartResetsItsChildren) {
  float x = 0, y = 0;
  Sequence yoyo = Sequence::Create();
  yoyo.Append(To(x, 1.0f, 1.0f).WithEase(Ease::Linear))
      .Append(To(y, 1.0f, 1.0f).WithEase(Ease::Linear))
      .Loops(2, LoopMode::Yoyo);
  Frames(25);  // 2.5 s: half a second back into the second run
  // The returning run stands at 1.5 s of the timeline, where x is still finished and y is half
  // undone.
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  Frames(10);
  // At 3.5 s the timeline is back at 0.5 s: y is fully undone and x is on its way back.
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());

  float p = 0, q = 0;
  int qStarts = 0;
  Sequence restart = Sequence::Create();
  restart.Append(To(p, 1.0f, 1.0f).WithEase(Ease::Linear))
      .Append(To(q, 1.0f, 1.0f).WithEase(Ease::Linear).OnStart([&] { ++qStarts; }))
      .Loops(2, LoopMode::Restart);
  Frames(25);  // 2.5 s: the second run has begun again from the start values
  EXPECT_NEAR(p, 0.5f, 1e-4f);
  // q ended the first run at 1, so the new run has to put it back, although its own turn comes a
  // second later.
  EXPECT_FLOAT_EQ(q, 0.0f);
  Frames(15);
  EXPECT_FLOAT_EQ(p, 1.0f);
  EXPECT_FLOAT_EQ(q, 1.0f);
  EXPECT_FALSE(restart.IsActive());
  // A child's OnStart runs once for the whole sequence, not once per loop.
  EXPECT_EQ(qStarts, 1);
}

TEST_F(TweenTest, CompletedSequenceKeptForReuseRestarts) {
  float v = 0;
  int completions = 0;
  Sequence seq = Sequence::Create();
  seq.Append(To(v, 4.0f, 0.4f).WithEase(Ease::Linear)).KeepAlive().OnComplete([&] { ++completions; });
  Frames(4);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(seq.IsComplete());
  EXPECT_FALSE(seq.IsPlaying());
  // Restart resets the child's value at once and sets the sequence playing, with no call to Play.
  seq.Restart();
  EXPECT_TRUE(seq.IsPlaying());
  EXPECT_FLOAT_EQ(v, 0.0f);
  Frames(2);
  EXPECT_NEAR(v, 2.0f, 1e-4f);
  Frames(2);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(v, 4.0f);
}

TEST_F(TweenTest, KilledSequenceStopsItsChildrenAndKillWithCompleteFinishesThem) {
  float a = 0, b = 0;
  int done = 0;
  Sequence seq = Sequence::Create();
  // The handle is kept so that the child's state can be read after the sequence is killed.
  Tween first = To(a, 1.0f, 1.0f).WithEase(Ease::Linear);
  seq.Append(first).Append(To(b, 1.0f, 1.0f).WithEase(Ease::Linear)).OnComplete([&] { ++done; });
  Frames(5);
  seq.Kill();
  Frames(30);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(first.IsActive());  // children die with their sequence

  float c = 0, e = 0;
  Sequence other = Sequence::Create();
  other.Append(To(c, 1.0f, 1.0f)).Append(To(e, 1.0f, 1.0f)).OnComplete([&] { ++done; });
  Frames(2);
  // At 0.2 s, c is still moving and e has not begun; completing must bring both to their end
  // values and run OnComplete once.
  other.Kill(true);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(e, 1.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, SequencesNestAndCallsRunOnceWhenPassed) {
  float a = 0, b = 0, c = 0;
  int calls = 0;
  Sequence inner = Sequence::Create();
  inner.Append(To(a, 1.0f, 0.2f).WithEase(Ease::Linear)).Append(To(b, 1.0f, 0.2f).WithEase(Ease::Linear));
  Sequence outer = Sequence::Create();
  // The inner sequence counts as one 0.4 s item. CallAt leaves the append point alone, so c
  // follows at 0.4 s and the whole lasts 0.6 s.
  outer.Append(inner).CallAt(0.3f, [&] { ++calls; }).Append(To(c, 1.0f, 0.2f).WithEase(Ease::Linear));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.6f);
  Frames(3);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  EXPECT_EQ(calls, 0);
  Frames(1);
  // The fourth frame carries the clock from 0.3 s past the call's place, and that passing runs it.
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(c, 0.0f, 1e-4f);
  Frames(1);
  EXPECT_NEAR(c, 0.5f, 1e-4f);
  Frames(1);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ATweenJoinsOneSequenceOnly) {
  LogCapture log;
  float v = 0;
  Tween t = To(v, 1.0f, 1.0f);
  Sequence one = Sequence::Create();
  Sequence two = Sequence::Create();
  one.Append(t);
  // The tween already belongs to the first sequence, so this append is refused with a warning and
  // the second stays empty.
  two.Append(t);
  EXPECT_FLOAT_EQ(two.Duration(), 0.0f);
  EXPECT_TRUE(log.Contains("one sequence", LogLevel::Warning));
  // Inside its sequence the tween is driven by it alone.
  t.Complete();
  t.Pause();
  t.Restart();
  // Complete would have moved the value to 1; the calls on the child's own handle changed nothing.
  EXPECT_EQ(v, 0.0f);
  Frames(5);
  EXPECT_NEAR(v, 0.75f, 1e-4f);  // half way at the default ease, not paused
}

}  // namespace
}  // namespace engine
