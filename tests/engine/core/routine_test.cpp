// Routines: the first step at once, every kind of wait, and the ways a routine stops.
#include <stdexcept>

#include "engine/core/async_operation.h"
#include "engine/core/game_time.h"
#include "engine/core/routine.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

using RoutineTest = CoreTest;

// Counts its steps: 1 after the first step, 2 once the wait is over, 3 after the second.
Routine TwoWaits(int& steps, std::function<WaitAwaiter()> wait) {
  ++steps;
  co_await wait();
  ++steps;
  co_await wait();
  ++steps;
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  Object* o = Object::Create("o");
  Recorder* r = AddRecorder(o, "r");
  int steps = 0;
  RoutineHandle h = r->StartRoutine(TwoWaits(steps, [] { return NextFrame(); }));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(h.IsRunning());
  runtime.Step();
  EXPECT_EQ(steps, 2);
  runtime.Step();
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitsResumeWhenTheirConditionHolds) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;
    std::function<void(Runtime&)> setUp;
    int framesToSecondStep;  // frames after the start until the second step has run
  };
  bool flag = false;
  const std::vector<Case> cases = {
      {"next frame", [] { return NextFrame(); }, {}, 1},
      {"half a second of game time", [] { return WaitSeconds(0.5); }, {}, 15},
      {"game time at half speed", [] { return WaitSeconds(0.5); },
       [](Runtime&) { Time::SetTimeScale(0.5f); }, 30},
      {"real time ignores the time scale", [] { return WaitRealSeconds(0.5); },
       [](Runtime&) { Time::SetTimeScale(0.0f); }, 15},
      {"a condition", [&flag] { return WaitUntil([&flag] { return flag; }); }, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(1);
    if (c.setUp) c.setUp(runtime);
    Recorder* r = AddRecorder(Object::Create("o"), "r");
    int steps = 0;
    r->StartRoutine(TwoWaits(steps, c.wait));
    if (c.framesToSecondStep < 0) {
      runtime.StepFrames(5);
      EXPECT_EQ(steps, 1);
      flag = true;
      runtime.Step();
      EXPECT_EQ(steps, 2);
      runtime.Step();
      EXPECT_EQ(steps, 3) << "a condition already true at a new wait is seen the next frame";
      continue;
    }
    runtime.StepFrames(c.framesToSecondStep - 1);
    EXPECT_EQ(steps, 1);
    runtime.Step();
    EXPECT_EQ(steps, 2);
    Object::DestroyNow(&r->object());
  }
  Time::SetTimeScale(1);
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZero) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  int steps = 0;
  Time::SetTimeScale(0);
  r->StartRoutine(TwoWaits(steps, [] { return WaitSeconds(0.1); }));
  runtime.StepFrames(100);
  EXPECT_EQ(steps, 1);
  Time::SetTimeScale(1);
  runtime.StepFrames(3);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawing) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  std::vector<std::string> order;
  runtime.AddHook(FramePhase::Draw, "draw", [&] { order.push_back("draw"); });
  runtime.AddHook(FramePhase::Cleanup, "cleanup", [&] { order.push_back("cleanup"); });
  r->onUpdate = [&](Recorder& self) {
    if (Time::frameCount() != 1) return;
    self.StartRoutine([](std::vector<std::string>& o) -> Routine {
      o.push_back("first");
      co_await EndOfFrame();
      o.push_back("end of frame");
    }(order));
  };
  runtime.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "draw", "end of frame", "cleanup"}));
}

// "<what> <frame> <phase>": where in which frame a step ran.
std::string At(const std::string& what) {
  return what + " " + std::to_string(Time::frameCount()) + " " + std::string(FramePhaseName(Runtime::Current()->phase()));
}

// A wait for an operation or for another routine ends in the frame in which that ended: at the
// end of the frame for an operation (they advance there), in the same pass for a routine.
TEST_F(RoutineTest, WaitsForAnOperationOrARoutineEndInTheFrameThatEnded) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  auto op = Track(std::make_shared<DeferredOperation>("op", [] {}));
  std::vector<std::string> order;
  runtime.AddHook(FramePhase::Draw, "draw", [&] { order.push_back(At("draw")); });
  r->StartRoutine([](std::shared_ptr<DeferredOperation> o, std::vector<std::string>& out) -> Routine {
    co_await WaitFor(o);
    out.push_back(At("after op"));
    co_await [](std::vector<std::string>& out2) -> Routine {
      out2.push_back(At("child starts"));
      co_await NextFrame();
      out2.push_back(At("child ends"));
    }(out);
    out.push_back(At("after child"));
  }(op, order));
  EXPECT_FALSE(op->isDone());
  runtime.Step();  // the operation completes at the end of this frame
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(order, (std::vector<std::string>{"draw 1 Draw", "after op 1 EndOfFrame", "child starts 1 EndOfFrame"}));
  order.clear();
  runtime.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"child ends 2 Routines", "after child 2 Routines", "draw 2 Draw"}));
}

// The routine waited for ends in various ways; the one waiting goes on in the frame and at the
// point where it ended, whether it comes before or after it in the routine list.
TEST_F(RoutineTest, AWaitForARoutineEndsWhereThatRoutineEnded) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;  // what the routine waited for waits for
    bool waiterFirst;                   // the waiter comes first in the list
    int stopAtFrame;                    // > 0: the waited-for is stopped in that frame's update
    std::vector<std::string> expected;
  };
  std::shared_ptr<DeferredOperation> op;
  const std::vector<Case> cases = {
      {"a frame, waiter first", [] { return NextFrame(); }, true, 0,
       {"waited-for ends 1 Routines", "waiter ends 1 Routines"}},
      {"a frame, waiter second", [] { return NextFrame(); }, false, 0,
       {"waited-for ends 1 Routines", "waiter ends 1 Routines"}},
      {"a delay, waiter first", [] { return WaitSeconds(0.2); }, true, 0,
       {"waited-for ends 6 Routines", "waiter ends 6 Routines"}},
      {"a delay, waiter second", [] { return WaitSeconds(0.2); }, false, 0,
       {"waited-for ends 6 Routines", "waiter ends 6 Routines"}},
      {"an operation, waiter first", [&op] { return WaitFor(op); }, true, 0,
       {"waited-for ends 1 EndOfFrame", "waiter ends 1 EndOfFrame"}},
      {"an operation, waiter second", [&op] { return WaitFor(op); }, false, 0,
       {"waited-for ends 1 EndOfFrame", "waiter ends 1 EndOfFrame"}},
      {"the end of a frame", [] { return EndOfFrame(); }, true, 0,
       {"waited-for ends 1 EndOfFrame", "waiter ends 1 EndOfFrame"}},
      {"stopped by its handle", [] { return WaitUntil([] { return false; }); }, true, 3, {"waiter ends 3 Routines"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime fresh;
    std::vector<std::string> order;
    Recorder* r = AddRecorder(Object::Create("o"), "r");
    op = Track(std::make_shared<DeferredOperation>("op", [] {}));
    auto waitedFor = [](std::function<WaitAwaiter()> wait, std::vector<std::string>& out) -> Routine {
      co_await wait();
      out.push_back(At("waited-for ends"));
    };
    RoutineHandle waited;
    if (c.waiterFirst) {
      // The waiter starts the other itself, so it comes first in the routine list.
      r->StartRoutine([](Recorder* owner, Routine child, RoutineHandle* h, std::vector<std::string>& out) -> Routine {
        *h = owner->StartRoutine(std::move(child));
        co_await WaitFor(*h);
        out.push_back(At("waiter ends"));
      }(r, waitedFor(c.wait, order), &waited, order));
    } else {
      waited = r->StartRoutine(waitedFor(c.wait, order));
      r->StartRoutine([](RoutineHandle h, std::vector<std::string>& out) -> Routine {
        co_await WaitFor(h);
        out.push_back(At("waiter ends"));
      }(waited, order));
    }
    r->onUpdate = [&](Recorder&) {
      if (Time::frameCount() == c.stopAtFrame) waited.Stop();
    };
    fresh.StepFrames(8);
    EXPECT_EQ(order, c.expected);
  }
}

// Routines waiting for routines that wait for a delay: the whole chain unwinds in the frame
// the delay ends, innermost first.
TEST_F(RoutineTest, NestedRoutinesUnwindInTheFrameTheInnermostEnds) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  std::vector<std::string> order;
  auto inner = [](std::vector<std::string>& out) -> Routine {
    co_await WaitSeconds(0.1);
    out.push_back(At("inner"));
  };
  auto middle = [inner](std::vector<std::string>& out) -> Routine {
    co_await inner(out);
    out.push_back(At("middle"));
  };
  r->StartRoutine([middle](std::vector<std::string>& out) -> Routine {
    co_await middle(out);
    out.push_back(At("outer"));
    co_await middle(out);
    out.push_back(At("outer again"));
  }(order));
  runtime.StepFrames(2);
  EXPECT_TRUE(order.empty());
  runtime.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"inner 3 Routines", "middle 3 Routines", "outer 3 Routines"}));
  runtime.StepFrames(3);
  EXPECT_EQ(order.size(), 6u);
  EXPECT_EQ(order.back(), "outer again 6 Routines");
}

// The passes that let a chain go on in one frame resume a routine at most once a frame and
// leave none out: a routine that loops on a child goes on once a frame, whatever its place in
// the list; a routine that waits a frame at a time beside them runs once a frame; a child that
// ends later in a frame in which its parent already went on leaves the parent for the next.
TEST_F(RoutineTest, ARoutineIsResumedAtMostOnceAFrameAndNoneIsLeftOut) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  std::vector<int> looped;   // frames in which the parent looping on a one-frame child went on
  std::vector<int> ticks;    // frames in which the frame-by-frame routine ran
  std::vector<int> waiters;  // frames in which the parent looping on an operation's waiter went on
  auto op = Track(std::make_shared<DeferredOperation>("op", [] {}));
  r->StartRoutine([](std::vector<int>& out) -> Routine {
    for (int i = 0; i < 4; ++i) {
      co_await []() -> Routine { co_await NextFrame(); }();
      out.push_back(Time::frameCount());
    }
  }(looped));
  r->StartRoutine([](std::shared_ptr<DeferredOperation> o, std::vector<int>& out) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await [](std::shared_ptr<DeferredOperation> o2) -> Routine { co_await WaitFor(o2); }(o);
      out.push_back(Time::frameCount());
    }
  }(op, waiters));
  r->StartRoutine([](std::vector<int>& out) -> Routine {
    for (;;) {
      out.push_back(Time::frameCount());
      co_await NextFrame();
    }
  }(ticks));
  runtime.StepFrames(4);
  EXPECT_EQ(looped, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ticks, (std::vector<int>{0, 1, 2, 3, 4}));
  // Frame 1: the operation ends at the end of the frame, the first child and its parent go on
  // there. The second child waits for an operation already done and ends in frame 2's Routines
  // phase, the parent with it; the third ends at frame 2's end, after its parent went on in
  // that frame, so the parent goes on in frame 3.
  EXPECT_EQ(waiters, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, RoutinesStop) {
  struct Case {
    const char* name;
    std::function<void(Recorder&, RoutineHandle&)> stop;
    int lastTicks = 0;  // a deferred destroy lets the object live out the frame
  };
  const std::vector<Case> cases = {
      {"by its handle", [](Recorder&, RoutineHandle& h) { h.Stop(); }},
      {"by its component", [](Recorder& r, RoutineHandle& h) { r.StopRoutine(h); }},
      {"all of the component's", [](Recorder& r, RoutineHandle&) { r.StopAllRoutines(); }},
      {"when the object deactivates", [](Recorder& r, RoutineHandle&) { r.object().SetActive(false); }},
      {"when a parent deactivates", [](Recorder& r, RoutineHandle&) { r.object().parent()->SetActive(false); }},
      {"when the object is destroyed at the end of the frame", [](Recorder& r, RoutineHandle&) { Object::Destroy(&r.object()); }, 1},
      {"when the object is destroyed now", [](Recorder& r, RoutineHandle&) { Object::DestroyNow(&r.object()); }},
      {"when the component is destroyed", [](Recorder& r, RoutineHandle&) { Object::DestroyNow(&r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* parent = Object::Create("parent");
    Recorder* r = AddRecorder(Object::Create("o", parent), "r");
    int ticks = 0;
    RoutineHandle h = r->StartRoutine([](int& t) -> Routine {
      for (;;) {
        ++t;
        co_await NextFrame();
      }
    }(ticks));
    runtime.Step();
    EXPECT_EQ(ticks, 2);
    c.stop(*r, h);
    runtime.StepFrames(3);
    EXPECT_EQ(ticks, 2 + c.lastTicks);
    EXPECT_FALSE(h.IsRunning());
    parent->SetActive(true);
    if (Recorder* again = parent->GetComponentInChildren<Recorder>(true)) again->object().SetActive(true);
    runtime.StepFrames(2);
    EXPECT_EQ(ticks, 2 + c.lastTicks) << "a stopped routine never comes back";
    Object::DestroyNow(parent);
  }
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  int ticks = 0;
  r->StartRoutine([](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await NextFrame();
    }
  }(ticks));
  r->SetEnabled(false);
  runtime.StepFrames(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothing) {
  Object* o = Object::Create("o");
  Recorder* r = AddRecorder(o, "r");
  o->SetActive(false);
  int steps = 0;
  RoutineHandle h = r->StartRoutine(TwoWaits(steps, [] { return NextFrame(); }));
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains("cannot start while the object is inactive", LogLevel::Error));
}

TEST_F(RoutineTest, ARoutineThatThrowsEndsAloneAndIsLogged) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  int other = 0;
  RoutineHandle bad = r->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("step failed");
  }());
  r->StartRoutine([](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await NextFrame();
    }
  }(other));
  runtime.StepFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(other, 4);
  EXPECT_TRUE(log.Contains("step failed", LogLevel::Error));
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  int steps = 0;
  r->StartRoutine([](Recorder& self, int& s) -> Routine {
    ++s;
    co_await NextFrame();
    ++s;
    self.StopAllRoutines();
    co_await NextFrame();
    ++s;
  }(*r, steps));
  runtime.StepFrames(3);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, DelayedCallsRunOnceUnlessCancelledOrOrphaned) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  Recorder* gone = AddRecorder(Object::Create("g"), "g");
  int fired = 0;
  int cancelled = 0;
  int orphaned = 0;
  r->CallLater("Fire", 1.0, [&] { ++fired; });
  r->CallLater("Cancel", 0.5, [&] { ++cancelled; });
  gone->CallLater("Orphan", 0.5, [&] { ++orphaned; });
  EXPECT_TRUE(r->IsCallPending("Fire"));
  EXPECT_EQ(r->CancelCall("Cancel"), 1);
  Object::Destroy(&gone->object());
  runtime.StepFrames(29);
  EXPECT_EQ(fired, 0);
  runtime.Step();
  EXPECT_EQ(fired, 1);
  runtime.StepFrames(30);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(orphaned, 0);
  EXPECT_FALSE(r->IsCallPending("Fire"));
}

TEST_F(RoutineTest, DelayedCallThatThrowsIsContained) {
  Recorder* r = AddRecorder(Object::Create("o"), "r");
  int after = 0;
  r->CallLater("Bad", 0, [] { throw std::runtime_error("call failed"); });
  r->CallLater("Good", 0, [&] { ++after; });
  runtime.Step();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains("delayed call Bad on 'o': call failed", LogLevel::Error));
}

}  // namespace
}  // namespace engine::core_test
