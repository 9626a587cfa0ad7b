// The state animator: states per layer, clip lengths, end hooks, events, triggers and bools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/motion/state_animator.h"

namespace engine {
namespace {

// Each clip gives its name, length in seconds, whether it loops, its timed events and an optional
// sampling function. Each layer gives its name, its states paired with clip names, and its default
// state. OnPause names a clip that is not in the list on purpose, and the Spinner layer has no
// default, so it starts with no state.
StateGraph ViewGraph() {
  StateGraph c;
  c.clips = {
      {"OnEnter", 0.5f, false, {{0.0f, "EnterBegan"}, {0.5f, "EnterDone"}}, nullptr},
      {"OnExit", 0.25f, false, {}, nullptr},
      {"Shake", 1.0f, false, {{0.2f, "Early"}, {0.8f, "ShakeEnd"}}, nullptr},
      {"Spin", 0.4f, true, {{0.1f, "Tick"}}, nullptr},
  };
  c.layers = {
      {"Base Layer", {{"Idle", ""}, {"OnEnter", "OnEnter"}, {"OnExit", "OnExit"}, {"OnPause", "Missing"},
                      {"Shake", "Shake"}}, "Idle"},
      {"Spinner", {{"Still", ""}, {"Spin", "Spin"}}, ""},
  };
  return c;
}

class StateAnimatorTest : public ::testing::Test {
 protected:
  // The runtime member is built before this body runs, and the object and its component are
  // created after it. The graph is set before the first frame so that the default state gets its
  // update there.
  StateAnimatorTest() : runtime(Options()) {
    Object* o = Object::Create("view");
    animator = o->AddComponent<StateAnimator>();
    animator->SetGraph(ViewGraph());
    // The frame number is stored with each end, so tests can check when a state ended as well as
    // that it ended.
    animator->SetStateEndHook([this](int layer, const std::string& state) {
      ends.push_back({layer, state, Time::frameCount()});
    });
    // The default state has no clip, so it ends on its first update; the tests start after.
    runtime.StepFrames(1);
    EXPECT_EQ(ends, (std::vector<End>{{0, "Idle", 1}}));
    ends.clear();
  }
  static RuntimeOptions Options() {
    RuntimeOptions options;
    // A step of 0.1 s turns clip lengths into frame counts: the 0.5 s OnEnter takes 5 frames.
    options.fixedStep = 0.1;
    return options;
  }
  struct End {
    int layer;
    std::string state;
    int frame;
    bool operator==(const End&) const = default;
  };
  Runtime runtime;
  StateAnimator* animator = nullptr;
  std::vector<End> ends;
};

TEST_F(StateAnimatorTest, LayersStatesAndClipsAreLookedUpByName) {
  EXPECT_EQ(animator->LayerIndex("Base Layer"), 0);
  EXPECT_EQ(animator->LayerIndex("Spinner"), 1);
  EXPECT_EQ(animator->LayerIndex("Nope"), -1);
  EXPECT_TRUE(animator->HasState(0, "OnExit"));
  EXPECT_FALSE(animator->HasState(1, "OnExit"));
  // A layer index out of range answers false, so callers need not check the index first.
  EXPECT_FALSE(animator->HasState(5, "OnExit"));
  EXPECT_TRUE(animator->HasState(0, StateAnimator::StateHash("Shake")));
  EXPECT_EQ(animator->clips().size(), 4u);
  EXPECT_EQ(animator->CurrentState(0), "Idle");  // the default state
  EXPECT_EQ(animator->CurrentState(1), "");
}

TEST_F(StateAnimatorTest, EndHookFiresWhenTheClipHasRun) {
  struct Case {
    const char* state;
    float from;
    int framesToEnd;  // frames after the play
  };
  const Case cases[] = {
      {"OnEnter", 0.0f, 5},
      {"OnExit", 0.0f, 3},   // 0.25 s is passed in the third frame
      {"Shake", 0.5f, 5},
      {"OnPause", 0.0f, 1},  // its clip is missing: it lasts nothing
  };
  for (const Case& c : cases) {
    ends.clear();
    runtime.StepFrames(1);
    const int played = Time::frameCount();
    // Layer -1 leaves the choice of layer to the animator; the states in this table all end on
    // layer 0, as the comparison below expects.
    animator->Play(c.state, -1, c.from);
    // Stops one frame short of the expected end to show that the hook is not early. OnExit stands
    // at 0.2 s of its 0.25 s after two frames and passes the end in the third.
    runtime.StepFrames(c.framesToEnd - 1);
    EXPECT_TRUE(ends.empty()) << c.state;
    runtime.StepFrames(1);
    ASSERT_EQ(ends.size(), 1u) << c.state;
    EXPECT_EQ(ends[0], (End{0, c.state, played + c.framesToEnd})) << c.state;
    runtime.StepFrames(5);
    EXPECT_EQ(ends.size(), 1u) << c.state;  // once only
    EXPECT_TRUE(animator->IsStateEnded(0));
  }
}

TEST_F(StateAnimatorTest, ANewPlayCutsTheRunningStateShort) {
  animator->Play("OnEnter", 0, 0);
  runtime.StepFrames(3);
  animator->Play("OnExit", 0, 0);
  // Ten frames would be enough to finish either clip, so a single recorded end shows that OnEnter,
  // cut off at 0.3 s, never reports one.
  runtime.StepFrames(10);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].state, "OnExit");
}

// A view that takes animation events by method name.
class EventView : public Component, public ClipEventReceiver {
 public:
  bool OnClipEvent(std::string_view method) override {
    // Returning false says that the method was not taken. With no bound function for it either,
    // the event ends up in the log, as "Early" does below.
    if (method != "ShakeEnd" && method != "EnterDone") return false;
    calls.emplace_back(method);
    return true;
  }
  std::vector<std::string> calls;
};

TEST_F(StateAnimatorTest, EventsCallBoundFunctionsAndViewMethods) {
  LogCapture log;
  EventView* view = animator->object().AddComponent<EventView>();
  int began = 0;
  animator->BindEvent("EnterBegan", [&] { ++began; });
  animator->Play("OnEnter");
  animator->Update(0);  // the first pose at once: the event at 0 fires now
  EXPECT_EQ(began, 1);
  runtime.StepFrames(5);
  // The event at time 0 must not fire again when the frames carry on from the pose already taken.
  EXPECT_EQ(began, 1);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"EnterDone"}));

  // Played from its middle, the clip skips the early event; nobody takes "Early" anyway.
  animator->Play("Shake", 0, 0.5f);
  runtime.StepFrames(10);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"EnterDone", "ShakeEnd"}));
  EXPECT_FALSE(log.Contains("\"Early\""));
  animator->Play("Shake", 0, 0.0f);
  // Twelve frames are 1.2 s, enough to run the 1 s clip to its end, so "Early" is passed once in
  // each of the two plays.
  runtime.StepFrames(12);
  animator->Play("Shake", 0, 0.0f);
  runtime.StepFrames(12);
  int reports = 0;
  for (const auto& line : log.Lines()) reports += line.text.find("\"Early\"") != std::string::npos;
  EXPECT_EQ(reports, 1);  // logged once per name
}

TEST_F(StateAnimatorTest, LoopingClipsNeverEndAndRepeatTheirEvents) {
  int ticks = 0;
  animator->BindEvent("Tick", [&] { ++ticks; });
  animator->Play("Spin", animator->LayerIndex("Spinner"));
  // The passes fall at 0.1, 0.5, 0.9, 1.3, 1.7 and 2.1 s. Five full loops take 2 s, which leaves
  // the state time at 0.2 s.
  runtime.StepFrames(22);  // 2.2 s of a 0.4 s loop: six passes over 0.1 s
  EXPECT_EQ(ticks, 6);
  EXPECT_TRUE(ends.empty());
  EXPECT_NEAR(animator->StateTime(1), 0.2f, 1e-3f);
}

TEST_F(StateAnimatorTest, TriggersBoolsAndClipEndsMoveBetweenStates) {
  StateGraph c = ViewGraph();
  // A transition lists its layer, source and target states, trigger, bool name, the value wanted
  // from that bool, and whether it waits for the clip to end. The Spinner layer starts with no
  // state, so its first rule has an empty source.
  c.transitions = {
      {0, "Idle", "Shake", "shake", "", true, false},
      {0, "Shake", "Idle", "", "", true, true},
      {1, "", "Spin", "", "play", true, false},
      {1, "Spin", "Still", "", "play", false, false},
  };
  animator->SetGraph(std::move(c));
  animator->SetTrigger("shake");
  runtime.StepFrames(1);
  EXPECT_EQ(animator->CurrentState(0), "Shake");
  runtime.StepFrames(10);
  EXPECT_EQ(animator->CurrentState(0), "Idle");  // back when the clip ran out
  runtime.StepFrames(3);
  EXPECT_EQ(animator->CurrentState(0), "Idle");  // the trigger was used up

  // Unlike a trigger, a bool is not used up by the transition; it has to be set to false to let
  // the layer move on to Still.
  animator->SetBool("play", true);
  runtime.StepFrames(1);
  EXPECT_EQ(animator->CurrentState(1), "Spin");
  animator->SetBool("play", false);
  runtime.StepFrames(1);
  EXPECT_EQ(animator->CurrentState(1), "Still");
}

TEST_F(StateAnimatorTest, PosesAreSampledAndUnknownStatesAreRefused) {
  LogCapture log;
  std::vector<float> poses;
  StateGraph c = ViewGraph();
  // The sampler is attached before the graph is moved into the animator; c must not be used for
  // this afterwards.
  c.clips[0].sample = [&](float t) { poses.push_back(t); };
  animator->SetGraph(std::move(c));
  animator->Play("OnEnter");
  animator->Update(0);
  animator->Update(0.2f);
  animator->speed = 2;
  animator->Update(0.1f);
  // Direct Update calls give exact control of the time: 0, then 0.2, then 0.2 + 0.1 * 2 = 0.4 at
  // double speed.
  EXPECT_EQ(poses, (std::vector<float>{0.0f, 0.2f, 0.4f}));
  animator->Play("Nowhere");
  // A refused play leaves the running state in place and only logs a warning.
  EXPECT_EQ(animator->CurrentState(0), "OnEnter");
  EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
