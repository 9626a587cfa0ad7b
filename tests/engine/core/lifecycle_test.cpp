// Callback order, handles, destruction timing and exception containment.
#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/game_time.h"

#include "tests/engine/core/core_fixture.h"

namespace engine::core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, CallbackOrderFollowsActivation) {
  struct Case {
    const char* name;
    // It runs between adding the recorder and the two frames, so whatever it triggers is journaled
    // ahead of start and update.
    std::function<void(LifecycleTest&, Object*)> act;  // what happens after the add
    bool startActive;
    Journal expected;  // recorder "r" after act and two frames
  };
  const std::vector<Case> cases = {
      {"added to active object wakes and enables at once, starts before first update",
       [](LifecycleTest&, Object*) {}, true,
       {"wake", "enable", "start", "update", "late", "update", "late"}},
      {"added to inactive object waits for the first activation", [](LifecycleTest& t, Object* o) {
         // The marker carries the "r." prefix so that Of("r") keeps it. As it comes before "wake"
         // in the expected list, it proves that the add itself woke nothing.
         t.journal.push_back("r.--");
         o->SetActive(true);
       },
       false, {"--", "wake", "enable", "start", "update", "late", "update", "late"}},
      {"never activated: nothing at all", [](LifecycleTest&, Object*) {}, false, {}},
      {"enable and disable every time, wake and start once", [](LifecycleTest&, Object* o) {
         o->SetActive(false);
         o->SetActive(true);
         // The object ends up inactive, so the two frames that follow add no start or update to
         // the list.
         o->SetActive(false);
       },
       true, {"wake", "enable", "disable", "enable", "disable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Object* o = Object::Create("o");
    // The state must be set before the recorder is added, because whether the add wakes the
    // component at once depends on it.
    o->SetActive(c.startActive);
    AddRecorder(o, "r");
    c.act(*this, o);
    runtime.StepFrames(2);
    EXPECT_EQ(Of("r"), c.expected);
    // Without this, an object left active would go on writing "r." entries during the next case's
    // frames.
    Object::DestroyNow(o);
  }
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButStillWakes) {
  Object* o = Object::Create("o");
  o->SetActive(false);
  Recorder* r = AddRecorder(o, "r");
  // Disabled before the object first activates: activation then gives the wake but holds back
  // enable and start until the component itself is enabled.
  r->SetEnabled(false);
  o->SetActive(true);
  runtime.Step();
  EXPECT_THAT(Of("r"), ElementsAre("wake"));
  r->SetEnabled(true);
  runtime.Step();
  EXPECT_THAT(Of("r"), ElementsAre("wake", "enable", "start", "update", "late"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWithParent) {
  Object* parent = Object::Create("p");
  parent->SetActive(false);
  Object* child = Object::Create("c", parent);
  AddRecorder(child, "c");
  EXPECT_FALSE(child->IsActiveInHierarchy());
  // The child's own flag stays true under an inactive parent. That is why activating the parent is
  // enough to wake it, with no call on the child.
  EXPECT_TRUE(child->IsActiveSelf());
  EXPECT_THAT(Of("c"), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Of("c"), ElementsAre("wake", "enable"));
}

TEST_F(LifecycleTest, UpdatesComeInStableCreationOrder) {
  Object* a = Object::Create("a");
  Object* b = Object::Create("b");
  // The names give the order in which the components are added, which alternates between the
  // objects. The expected 1, 2, 3 therefore rules out updates grouped by object or following the
  // order a, b.
  AddRecorder(b, "1");
  AddRecorder(a, "2");
  AddRecorder(b, "3");
  // This frame gets the first updates out of the way; the journal is then cleared so that what is
  // compared comes from the frame after the re-enable.
  runtime.Step();
  journal.clear();
  a->SetActive(false);  // re-enabling keeps the old place in the order
  a->SetActive(true);
  runtime.Step();
  Journal updates;
  for (const auto& e : journal) {
    if (e.ends_with(".update")) updates.push_back(e);
  }
  EXPECT_THAT(updates, ElementsAre("1.update", "2.update", "3.update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Object* victim = Object::Create("victim");
  AddRecorder(victim, "v");
  Handle<Object> handle = victim->handle();
  // A handle to the component as well, to show that it empties together with its object.
  Handle<Recorder> rh = victim->GetComponent<Recorder>()->HandleAs<Recorder>();
  bool aliveAfterDestroyCall = false;
  bool aliveInLateUpdate = false;
  Object* killer = Object::Create("killer");
  // The victim's recorder was added first and has already updated when this runs, so the "late"
  // entry is the one that shows it outlives the destroy call.
  AddRecorder(killer, "k")->onUpdate = [&](Recorder&) {
    Object::Destroy(handle.Get());
    aliveAfterDestroyCall = static_cast<bool>(handle);
  };
  runtime.AddHook(FramePhase::LateUpdate, "probe", [&] { aliveInLateUpdate = static_cast<bool>(handle); });
  runtime.Step();
  EXPECT_TRUE(aliveAfterDestroyCall);
  EXPECT_TRUE(aliveInLateUpdate);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(rh);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(Object::Find("victim"), nullptr);
  EXPECT_THAT(Of("v"), ElementsAre("wake", "enable", "start", "update", "late", "disable", "destroy"));
}

TEST_F(LifecycleTest, DestroyVariants) {
  struct Case {
    const char* name;
    std::function<void(Object*)> destroy;
    // With 15, the handle must still be set after 14 frames and be empty after the 15th, which is
    // 0.5 s at 30 frames a second.
    int framesUntilGone;  // 0: gone at once
  };
  const std::vector<Case> cases = {
      {"immediate", [](Object* o) { Object::DestroyNow(o); }, 0},
      {"deferred", [](Object* o) { Object::Destroy(o); }, 1},
      {"twice is harmless", [](Object* o) { Object::Destroy(o); Object::Destroy(o); Object::DestroyNow(o); Object::DestroyNow(o); }, 0},
      {"after 0.5 s of game time", [](Object* o) { Object::Destroy(o, 0.5); }, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Object* o = Object::Create("o");
    Object* child = Object::Create("child", o);
    AddRecorder(o, "o");
    AddRecorder(child, "c");
    // Both handles are taken before the destroy, since the raw pointers can't be used to ask
    // afterwards whether the objects are gone.
    Handle<Object> h = o->handle();
    Handle<Object> hc = child->handle();
    c.destroy(o);
    for (int i = 0; i < c.framesUntilGone; ++i) {
      EXPECT_TRUE(h) << "frame " << i;
      runtime.Step();
    }
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    // Exactly one: repeated destroy calls must not repeat the callback, and the child gets its own
    // through the parent.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.destroy"), 1);
  }
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
  Object* o = Object::Create("o");
  Recorder* r = AddRecorder(o, "r");
  Object::Destroy(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), r);  // still there until the frame ends
  runtime.Step();
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_FALSE(o->IsDestroyed());
  // The refusal is logged during the call, so no frame is needed before the check.
  Object::Destroy(&o->transform());
  EXPECT_TRUE(log.Contains("a transform cannot be destroyed", LogLevel::Error));
}

TEST_F(LifecycleTest, AddingAndDestroyingDuringUpdateIsSafe) {
  // Each frame the spawner destroys the batch made two frames before and makes a new one.
  std::vector<std::vector<Handle<Object>>> batches;
  Object* spawner = Object::Create("spawner");
  // The spawner's recorder is added before those it makes and so updates ahead of them. In frame 3
  // it destroys the x1 batch before that batch's second update.
  AddRecorder(spawner, "s")->onUpdate = [&](Recorder&) {
    int frame = Time::frameCount();
    // The check also keeps size() - 2 from wrapping around in the first two frames.
    if (batches.size() >= 2) {
      for (auto& h : batches[batches.size() - 2]) Object::DestroyNow(h.Get());
    }
    // Added after the destroy step, so that size() - 2 there means two frames back: in frame 3 the
    // size is 2 and index 0 is the x1 batch. Added earlier, it would pick the previous frame's
    // batch.
    batches.emplace_back();
    for (int i = 0; i < 50; ++i) {
      Object* o = Object::Create("x");
      AddRecorder(o, "x" + std::to_string(frame));
      batches.back().push_back(o->handle());
    }
  };
  runtime.StepFrames(4);
  auto count = [&](const char* e) { return std::count(journal.begin(), journal.end(), std::string(e)); };
  // Made in frame 1: woke then, started and updated in frame 2, destroyed in frame 3 before
  // its turn to update.
  EXPECT_EQ(count("x1.wake"), 50);
  EXPECT_EQ(count("x1.start"), 50);
  EXPECT_EQ(count("x1.update"), 50);
  EXPECT_EQ(count("x1.destroy"), 50);
  // Made in the last frame stepped: awake at once, but its first update would have come in frame
  // 5.
  EXPECT_EQ(count("x4.update"), 0);
  EXPECT_EQ(count("x4.wake"), 50);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  Object* o = Object::Create("o");
  AddRecorder(o, "bad")->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Recorder* good = AddRecorder(Object::Create("p"), "good");
  bool hookRan = false;
  runtime.AddHook(FramePhase::Update, "thrower", [] { throw std::logic_error("hook failed"); });
  // Draw comes after Update in the frame, so this hook running shows that neither exception cut
  // the frame short.
  runtime.AddHook(FramePhase::Draw, "after", [&] { hookRan = true; });
  runtime.StepFrames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.update"), 2);
  // The component that threw still gets its late update, and it is called again in the second
  // frame rather than being switched off.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "bad.late"), 2);
  EXPECT_TRUE(hookRan);
  EXPECT_TRUE(log.Contains("Recorder.OnUpdate on 'o': boom", LogLevel::Error));
  EXPECT_TRUE(log.Contains("frame hook thrower: hook failed", LogLevel::Error));
  EXPECT_TRUE(good->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, AppNotificationsReachEveryWokenComponent) {
  Object* active = Object::Create("a");
  AddRecorder(active, "a");
  Object* sleeping = Object::Create("s");
  // Deactivated before the recorder is added; the parked object below does it the other way round
  // and so has woken.
  sleeping->SetActive(false);
  AddRecorder(sleeping, "s");  // never woke: gets nothing
  Object* parked = Object::Create("p");
  AddRecorder(parked, "p");
  parked->SetActive(false);  // woke, now inactive: still told
  runtime.SetFocus(false);
  runtime.SetPaused(true);
  // Quitting also tears the objects down: the active one gets disable and then destroy, while the
  // parked one, already disabled, gets just destroy. No frame is stepped, so no start appears.
  runtime.Quit();
  EXPECT_THAT(Of("a"), ElementsAre("wake", "enable", "blur", "pause", "quit", "disable", "destroy"));
  EXPECT_THAT(Of("s"), IsEmpty());
  EXPECT_THAT(Of("p"), ElementsAre("wake", "enable", "disable", "blur", "pause", "quit", "destroy"));
  EXPECT_TRUE(runtime.IsQuitting());
}

TEST_F(LifecycleTest, HandlesCompareAndHashByIdentity) {
  Object* a = Object::Create("a");
  Object* b = Object::Create("b");
  std::unordered_map<Handle<Object>, int> map;
  map[a->handle()] = 1;
  map[b->handle()] = 2;
  Handle<Object> again(a);
  // A handle built from the pointer must hash and compare like the one from handle(); otherwise
  // operator[] would insert a new entry reading 0.
  EXPECT_EQ(map[again], 1);
  EXPECT_FALSE(a->handle() == b->handle());
  Object::DestroyNow(a);
  // The hash and the comparison must not depend on the object being alive, or entries could no
  // longer be found once their object is destroyed.
  EXPECT_EQ(map.count(again), 1u);  // still a key, but reads empty
  EXPECT_FALSE(again);
  EXPECT_TRUE(again == nullptr);
  // A handle to the derived type converts to one for its base and still refers to the live
  // component.
  Handle<Component> base = b->AddComponent<Recorder>(journal, "x")->HandleAs<Recorder>();
  EXPECT_TRUE(base);
}

}  // namespace
}  // namespace engine::core_test
