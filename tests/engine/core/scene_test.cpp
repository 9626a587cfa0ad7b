// Scene switches: notification order, held activation, persistence, bad names.
#include <algorithm>
#include <stdexcept>

#include "engine/core/game_time.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;

// Drives scene switches and compares the events they leave in one shared journal. The constructor
// registers builders A and B, each making one object whose recorder logs its lifecycle under the
// scene's name, and adds listeners that log the unload, change and load notifications to the same
// journal, so objects and notifications can be checked in a single order. A plain load does its
// work inside the call, while an asynchronous one completes in a later step. Start and update
// events need a step of the runtime, so tests step before reading them and clear the journal to
// isolate one phase.
class SceneTest : public CoreTest {
 public:
  SceneTest() {
    for (const char* name : {"A", "B"}) {
      // The name is captured by value because the builder runs on a later load, when the loop
      // variable is gone.
      Scenes::Register(name, [this, name] {
        Object* o = Object::Create(std::string("obj") + name);
        AddRecorder(o, name);
      });
    }
    Scenes::sceneUnloaded().Add([this](const std::string& s) {
      // Recording the active name here shows that the old scene is still the active one when its
      // unloading is announced.
      journal.push_back("unloaded(" + s + ") active=" + Scenes::ActiveSceneName());
    });
    Scenes::activeSceneChanged().Add([this](const std::string& o, const std::string& n) {
      journal.push_back("changed(" + o + "," + n + ")");
    });
    Scenes::sceneLoaded().Add([this](const std::string& s) { journal.push_back("loaded(" + s + ")"); });
  }
};

TEST_F(SceneTest, SwitchNotifiesInOrderAndStartsOnTheNextFrame) {
  ASSERT_TRUE(Scenes::Load("A"));
  // This step lets A start and update, so that after the clear the journal holds just what the
  // switch itself causes.
  runtime.Step();
  journal.clear();
  ASSERT_TRUE(Scenes::Load("B"));
  EXPECT_THAT(journal, ElementsAre("A.disable", "A.destroy", "unloaded(A) active=A", "B.wake", "B.enable",
                                   "changed(A,B)", "loaded(B)"));
  journal.clear();
  // Wake and enable ran inside Load; start, update and late belong to the first frame after it.
  runtime.Step();
  EXPECT_THAT(journal, ElementsAre("B.start", "B.update", "B.late"));
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
  ASSERT_EQ(Scenes::LoadedScenes().size(), 1u);
  EXPECT_EQ(Scenes::LoadedScenes()[0]->name(), "B");
}

TEST_F(SceneTest, FirstLoadHasNoUnloadNotification) {
  EXPECT_EQ(Scenes::ActiveSceneName(), "");
  Scenes::Load("A");
  // With no scene before it, the change reports an empty old name, and no unload entry precedes
  // it.
  EXPECT_THAT(journal, ElementsAre("A.wake", "A.enable", "changed(,A)", "loaded(A)"));
}

TEST_F(SceneTest, PersistentObjectsSurviveEverySwitch) {
  Scenes::Load("A");
  Object* keeper = Object::Create("keeper");
  Object* child = Object::Create("child", keeper);
  child->MarkPersistent();  // persists its whole root
  // A handle is taken, not a pointer, because this object is destroyed by the next load and the
  // handle can still be tested afterwards.
  Handle<Object> objA = Object::Find("objA")->handle();
  Scenes::Load("B");
  Scenes::Load("A");
  EXPECT_FALSE(objA);
  EXPECT_EQ(Object::Find("keeper"), keeper);
  EXPECT_TRUE(keeper->IsPersistent());
  EXPECT_EQ(keeper->scene(), Scenes::PersistentScene());
  // The second load of A ran its builder again, so a new objA exists while the handle to the first
  // one is empty.
  EXPECT_NE(Object::Find("objA"), nullptr);
}

TEST_F(SceneTest, ObjectMadePersistentByABuilderWakesOnceWithItsScene) {
  // Made persistent at once, and with a component added after the move: both wait for the
  // scene, then wake after the scene's own roots, and no later load wakes them again.
  Scenes::Register("Boot", [this] {
    AddRecorder(Object::Create("bootRoot"), "root");
    Object* keep = Object::Create("keeper");
    AddRecorder(keep, "early");
    keep->MarkPersistent();
    // Logs the state in the middle of the build: MarkPersistent takes the object out of the scene
    // being built but must not activate it early.
    journal.push_back(std::string("mid-build active=") + (keep->IsActiveInHierarchy() ? "yes" : "no"));
    AddRecorder(keep, "added");
    Object::Create("keeperChild", keep);
    AddRecorder(keep->FindChild("keeperChild"), "child");
  });
  ASSERT_TRUE(Scenes::Load("Boot"));
  EXPECT_THAT(journal, ElementsAre("mid-build active=no", "root.wake", "root.enable", "early.wake",
                                   "early.enable", "added.wake", "added.enable", "child.wake",
                                   "child.enable", "changed(,Boot)", "loaded(Boot)"));
  Object* keeper = Object::Find("keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_TRUE(keeper->IsPersistent());
  EXPECT_TRUE(keeper->IsActiveInHierarchy());
  runtime.Step();
  // Of picks one label's events out of the journal and gives them without the label.
  EXPECT_THAT(Of("early"), ElementsAre("wake", "enable", "start", "update", "late"));

  Scenes::Load("A");
  runtime.Step();
  Scenes::Load("B");
  runtime.Step();
  EXPECT_EQ(Object::Find("keeper"), keeper);
  EXPECT_EQ(Object::Find("bootRoot"), nullptr);
  EXPECT_TRUE(keeper->IsActiveInHierarchy());
  for (const char* label : {"early", "added", "child"}) {
    Journal seen = Of(label);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "wake"), 1) << label;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "enable"), 1) << label;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "start"), 1) << label;
    // One update from the step after Boot, one after A and one after B make 3; a second
    // registration in the update list would give more.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "update"), 3) << label;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "disable"), 0) << label;
  }
}

TEST_F(SceneTest, ObjectPersistedAndDestroyedByABuilderNeverWakes) {
  Scenes::Register("Boot", [this] {
    Object* gone = Object::Create("gone");
    AddRecorder(gone, "gone");
    gone->MarkPersistent();
    Object::DestroyNow(gone);
  });
  ASSERT_TRUE(Scenes::Load("Boot"));
  runtime.Step();
  // An object destroyed before its scene wakes leaves no events at all, not even a destroy.
  EXPECT_TRUE(Of("gone").empty());
  EXPECT_EQ(Object::Find("gone"), nullptr);
}

TEST_F(SceneTest, HeldActivationNeverReaches09AndCompletesAFrameAfterAllowing) {
  Scenes::Load("A");
  // Passing false holds the activation: the load may advance, but B cannot become active until
  // SetAllowActivation(true).
  auto op = Scenes::LoadAsync("B", false);
  ASSERT_TRUE(op);
  bool completedCallback = false;
  op->OnCompleted([&](AsyncOperation&) { completedCallback = true; });
  // Ten frames are far more than the load needs, so it is the hold that keeps progress under 0.9
  // and A active.
  for (int i = 0; i < 10; ++i) {
    runtime.Step();
    EXPECT_LT(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
  }
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  op->SetAllowActivation(true);
  // Allowing activation does not switch scenes inside the call; the next step does it and runs the
  // completion callback.
  EXPECT_FALSE(op->isDone());
  runtime.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completedCallback);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(SceneTest, AsyncLoadIsDoneOnALaterFrameAndWakesARoutine) {
  Scenes::Load("A");
  Recorder* holder = AddRecorder(Object::Create("holder"), "h");
  // The routine belongs to this recorder, so its object must outlive A, which is unloaded while
  // the routine waits.
  holder->object().MarkPersistent();
  std::vector<std::string> seen;
  // The journal is passed as a parameter, not captured: the coroutine frame keeps its parameters,
  // while the captures of this temporary lambda would be gone by the time the routine resumes.
  holder->StartRoutine([](Journal& out) -> Routine {
    auto op = Scenes::LoadAsync("B");
    out.push_back("started in " + Scenes::ActiveSceneName());
    co_await WaitFor(op);
    out.push_back("resumed in " + Scenes::ActiveSceneName() + " at frame " + std::to_string(Time::frameCount()));
  }(journal));
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  // The routine has already run up to its first wait, so this also drops its "started in" line.
  journal.clear();
  runtime.Step();  // frame 1: activation at its end, and the routine goes on right after it
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
  runtime.Step();
  // The new scene's objects wake before the routine goes on and start on the next frame.
  EXPECT_THAT(journal, ElementsAre("A.start", "h.start", "A.update", "h.update", "A.late", "h.late", "A.disable",
                                   "A.destroy", "unloaded(A) active=A", "B.wake", "B.enable", "changed(A,B)",
                                   "loaded(B)", "resumed in B at frame 1", "B.start", "h.update", "B.update", "h.late",
                                   "B.late"));
}

TEST_F(SceneTest, UnknownSceneNamesAreLoggedAndChangeNothing) {
  Scenes::Load("A");
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  // An unknown scene gives a null operation, so callers must check the result before using it.
  EXPECT_EQ(Scenes::LoadAsync("Nowhere"), nullptr);
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  EXPECT_TRUE(log.Contains("cannot load 'Nowhere'", LogLevel::Error));
  // One error for each of the two failed calls, and none from the valid load of A.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneTest, ListenersAreRemovableByToken) {
  int calls = 0;
  SignalToken t = Scenes::sceneLoaded().Add([&](const std::string&) { ++calls; });
  Scenes::Load("A");
  EXPECT_TRUE(Scenes::sceneLoaded().Remove(t));
  // A token works once; removing it again reports false and changes nothing.
  EXPECT_FALSE(Scenes::sceneLoaded().Remove(t));
  Scenes::Load("B");
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, ListenersOfADestroyedOwnerAreDroppedUnheard) {
  Object* owner = Object::Create("listener");
  // Persistence keeps the owner alive through the loads below, so its listeners go away through
  // the explicit destroys and not through a switch.
  owner->MarkPersistent();
  Recorder* part = AddRecorder(owner, "part");
  std::vector<std::string> heard;
  Scenes::sceneLoaded().Add(*owner, [&](const std::string& s) { heard.push_back("object:" + s); });
  Scenes::sceneLoaded().Add(*part, [&](const std::string& s) { heard.push_back("component:" + s); });
  // The baseline leaves out the two listeners just added, so later counts hold whatever number the
  // fixture has.
  const std::size_t others = Scenes::sceneLoaded().Count() - 2;
  Scenes::Load("A");
  EXPECT_THAT(heard, ElementsAre("object:A", "component:A"));

  heard.clear();
  Object::DestroyNow(part);
  // Destroying the component drops its own listener, while the one tied to the object stays:
  // others + 1.
  EXPECT_EQ(Scenes::sceneLoaded().Count(), others + 1);
  Scenes::Load("B");
  EXPECT_THAT(heard, ElementsAre("object:B"));

  heard.clear();
  Object::Destroy(owner);  // deferred: the owner still hears loads until the frame ends
  Scenes::Load("A");
  EXPECT_THAT(heard, ElementsAre("object:A"));
  runtime.Step();
  heard.clear();
  Scenes::Load("B");
  EXPECT_TRUE(heard.empty());
  // The count is checked as well as the silence, so a dead listener left in the list would be
  // noticed.
  EXPECT_EQ(Scenes::sceneLoaded().Count(), others);
}

TEST_F(SceneTest, AThrowingListenerOrCompletionDoesNotStopTheOthers) {
  int after = 0;
  Scenes::sceneLoaded().Add([](const std::string&) { throw std::runtime_error("listener failed"); });
  Scenes::sceneLoaded().Add([&](const std::string&) { ++after; });
  auto op = Scenes::LoadAsync("A");
  // Completions can be added after LoadAsync returns, since the operation does not finish before
  // the next step.
  op->OnCompleted([](AsyncOperation&) { throw std::runtime_error("completion failed"); });
  op->OnCompleted([&](AsyncOperation&) { ++after; });
  runtime.Step();
  // One count comes from the second listener and one from the second completion; each follows a
  // callback that threw.
  EXPECT_EQ(after, 2);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(log.Contains("sceneLoaded: listener failed", LogLevel::Error));
  EXPECT_TRUE(log.Contains("completion: completion failed", LogLevel::Error));
}

TEST_F(SceneTest, SceneBuiltObjectsWakeAfterTheBuilderSetTheirFields) {
  struct Configured : Component {
    int value = 0;
    // Starting at -1 tells a component that did not wake from one that woke too early and saw 0.
    int seenAtWake = -1;
    void OnWake() override { seenAtWake = value; }
  };
  // The value is set after AddComponent has returned, so the wake must wait until the builder is
  // finished for OnWake to see 7.
  Scenes::Register("C", [] { Object::Create("c")->AddComponent<Configured>()->value = 7; });
  Scenes::Load("C");
  EXPECT_EQ(Object::Find("c")->GetComponent<Configured>()->seenAtWake, 7);
}

TEST_F(SceneTest, ALoadAskedForDuringASwitchFollowsIt) {
  // This request is made while Redirect is still being built, and the listener below makes another
  // while A is being announced.
  Scenes::Register("Redirect", [] { Scenes::Load("A"); });
  SignalToken t = Scenes::sceneLoaded().Add([](const std::string& s) {
    if (s == "A") Scenes::Load("B");
  });
  // One call carries out three switches in turn: Redirect, then A, then B. Each finishes its own
  // notifications before the next one begins, so no request is nested inside a running switch.
  Scenes::Load("Redirect");
  Scenes::sceneLoaded().Remove(t);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
  EXPECT_EQ(Object::Find("objA"), nullptr);
  EXPECT_THAT(journal, ElementsAre("changed(,Redirect)", "loaded(Redirect)", "unloaded(Redirect) active=Redirect",
                                   "A.wake", "A.enable", "changed(Redirect,A)", "loaded(A)", "A.disable",
                                   "A.destroy", "unloaded(A) active=A", "B.wake", "B.enable", "changed(A,B)",
                                   "loaded(B)"));
  runtime.Step();
  // A single update shows that B was built and registered once, despite the chain of requests.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.update"), 1);
}

TEST_F(SceneTest, ObjectsMadeWhileTheirSceneUnloadsGoWithIt) {
  struct Respawner : Component {
    // Each destroyed object makes another that does the same, so unloading until the scene is
    // empty would not end by itself.
    void OnDestroy() override {
      // nullptr while the runtime shuts down
      if (Object* o = Object::Create("made in destroy")) o->AddComponent<Respawner>();
    }
  };
  Scenes::Register("Loop", [] { Object::Create("first")->AddComponent<Respawner>(); });
  Scenes::Load("Loop");
  Scenes::Load("A");  // must end although every destroy makes a new object
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  EXPECT_EQ(Object::Find("made in destroy"), nullptr);
  // The unload gives up on such a scene with an error, and the objects left over are dropped, not
  // carried into A.
  EXPECT_TRUE(log.Contains("keeps making objects while it is unloaded", LogLevel::Error));
  runtime.StepFrames(2);  // the dropped objects left nothing behind in the update list
  Scenes::Load("Loop");  // and teardown of the runtime ends as well
}

}  // namespace
}  // namespace engine::core_test
