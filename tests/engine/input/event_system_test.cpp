// The event system on its own, with a hit source of plain rectangles: press targets, the
// active event system, over-UI answers; and the touch-gesture layer with a world picker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/touch_gestures.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Hits objects by screen rectangles; later entries are on top.
class RectHitSource : public PointerHitSource {
 public:
  struct Entry {
    // Not owned. CollectHits follows this pointer when the point falls inside the rectangle, so an
    // entry must go before its object does.
    Object* object;
    float x0, y0, x1, y1;
    bool ui;
  };
  std::vector<Entry> entries;
  void CollectHits(Vector2 p, std::vector<PointerHit>& hits) override {
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      // The left and top edges belong to the rectangle, the right and bottom ones do not. Two
      // areas that meet at x = 100 therefore never both take a point there: it goes to the
      // right-hand one.
      if (p.x >= e.x0 && p.x < e.x1 && p.y >= e.y0 && p.y < e.y1) {
        // The entry's index is passed along as its order, which is what puts later entries on top.
        // In the list and item test the list gets 0 and the item, added after it, gets 1.
        hits.push_back({e.object->handle(), e.ui, static_cast<long long>(i), {}});
      }
    }
  }
};

// Sets up one active event system over a runtime, with rectangles as the hit source and a journal
// of the events heard. Input and TouchGestures are shared by the whole process, so they are reset
// at both ends and no held finger or handler passes from one test to the next.
class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    Input::Instance().Reset();
    TouchGestures::Instance().Reset();
    // Registration is static, not tied to one EventSystem, so the source keeps working for the
    // systems that tests create later.
    EventSystem::AddHitSource(&hitSource);
    system = Object::Create("EventSystem")->AddComponent<EventSystem>();
  }
  ~EventSystemTest() override {
    // The destructor body runs before the members die, so the source is unregistered while it
    // still exists. Otherwise the static registration would outlive the rectangle source.
    EventSystem::RemoveHitSource(&hitSource);
    Input::Instance().Reset();
    TouchGestures::Instance().Reset();
  }
  // Creates an object and gives it a screen rectangle above those of all earlier areas. A parent
  // matters for events that also reach ancestors, such as enter.
  Object* Area(const std::string& name, float x0, float y0, float x1, float y1, bool ui = true,
               Object* parent = nullptr) {
    Object* o = Object::Create(name, parent);
    hitSource.entries.push_back({o, x0, y0, x1, y1, ui});
    return o;
  }
  // Makes the object write "name.kind" to the journal for each event. The drag handlers stay unset
  // unless asked for: the list and item test needs an item without them, so that its parent takes
  // the drag.
  void Note(Object* o, bool drag = false) {
    PointerListener* l = o->AddComponent<PointerListener>();
    const std::string n = o->name();
    auto f = [this, n](const char* kind) {
      // The name is copied into each handler, so journaling does not touch the object. The kind is
      // kept as a bare pointer, which holds only because the callers pass string literals.
      return [this, n, kind](PointerEvent&) { journal.push_back(n + "." + kind); };
    };
    l->onPointerDown = f("down");
    l->onPointerUp = f("up");
    l->onPointerClick = f("click");
    l->onPointerEnter = f("enter");
    l->onPointerExit = f("exit");
    if (drag) {
      l->onBeginDrag = f("beginDrag");
      l->onDrag = f("drag");
      l->onEndDrag = f("endDrag");
    }
  }

  // Declared first because the input system and the driver are built from it and must be destroyed
  // before it.
  Runtime runtime;
  InputSystem input{runtime};
  InputDriver driver{runtime};
  RectHitSource hitSource;
  EventSystem* system = nullptr;
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, UpReachesThePressedObjectReleasedOverNothing) {
  Object* cell = Area("cell", 0, 0, 100, 100);
  Note(cell);
  driver.Down({50, 50});
  driver.MoveTo({500, 500});
  driver.Up();
  // The up goes to the object that took the press, although the pointer is at (500, 500) over
  // nothing. No click follows, since the release was not over the cell.
  EXPECT_THAT(journal, ElementsAre("cell.enter", "cell.down", "cell.exit", "cell.up"));
}

// A fast drag whose press and first move come in one frame still presses what lay under the
// press.
TEST_F(EventSystemTest, APressMovedInTheSameFramePressesWhatLayUnderThePress) {
  Object* a = Area("a", 0, 0, 100, 100);
  Object* b = Area("b", 100, 0, 200, 100);
  Note(a);
  Note(b);
  // Fed straight to Input, so that the press and the move wait for the same poll.
  Input::Instance().FingerDown(0, {50, 50});
  Input::Instance().FingerMove(0, {150, 50});
  // The first frame begins the touch at x = 50 and presses a; the second applies the move to x =
  // 150 and crosses into b.
  driver.StepFrames(2);
  Input::Instance().FingerUp(0, {150, 50});
  driver.StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.exit", "b.enter", "a.up", "b.exit"));
}

// A click whose handler takes the event system down (a button that switches scenes, whose
// event system belongs to the old scene) ends the system's frame there: the rest of the press
// is dropped, no later touch of the frame is handled, and nothing reaches freed pointers.
TEST_F(EventSystemTest, AHandlerThatDestroysTheEventSystemEndsItsFrameThere) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    journal.clear();
    Object* button = Area("button", 0, 0, 100, 100);
    Note(button);
    Object* other = Area("other", 200, 0, 300, 100);
    Note(other);
    // Replaces the click handler set by Note, so it has to write the journal entry itself before
    // it takes the system down.
    button->GetComponent<PointerListener>()->onPointerClick = [&](PointerEvent&) {
      journal.push_back("button.click");
      if (destroy) {
        Object::DestroyNow(&system->object());
      } else {
        system->object().SetActive(false);
      }
    };
    driver.Down({50, 50});
    // This second finger is handled in the same frame as the first one's release. Its absence from
    // the journal shows that the frame stopped at the click.
    Input::Instance().FingerDown(1, {250, 50});
    driver.Up();
    EXPECT_THAT(journal, ElementsAre("button.enter", "button.down", "button.up", "button.click"));
    runtime.Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
    // Finger 1 is still down here and would otherwise carry over into the next round.
    Input::Instance().Reset();
    // The objects of this round may still exist, but without entries they can no longer be hit.
    hitSource.entries.clear();
    system = Object::Create("EventSystem")->AddComponent<EventSystem>();
  }
}

TEST_F(EventSystemTest, EnterWhilePressedForEachObjectCrossed) {
  Object* a = Area("a", 0, 0, 100, 100);
  Object* b = Area("b", 100, 0, 200, 100);
  Object* c = Area("c", 200, 0, 300, 100);
  Note(a);
  Note(b);
  Note(c);
  driver.DragAt({50, 50}, {250, 50}, 4);
  // Crossing moves only enter and exit. The up still belongs to a, where the press began, and c
  // gets neither an up nor a click.
  EXPECT_THAT(journal, ElementsAre("a.enter", "a.down", "a.exit", "b.enter", "b.exit", "c.enter",
                                   "a.up", "c.exit"));
}

TEST_F(EventSystemTest, DragOfAnotherObjectCancelsThePressAndItsClick) {
  Object* list = Area("list", 0, 0, 500, 500);
  Object* item = Area("item", 0, 0, 100, 100, true, list);
  Note(list, /*drag=*/true);
  Note(item);
  driver.DragAt({50, 50}, {50, 250}, 2);
  // The item hears its press end as the list starts dragging, and gets no click.
  EXPECT_THAT(journal, ElementsAre("item.enter", "list.enter", "item.down", "item.exit",
                                   "list.beginDrag", "item.up", "list.drag", "list.drag",
                                   "list.endDrag", "list.exit"));
}

TEST_F(EventSystemTest, HandlerThatThrowsIsContainedAndOthersRun) {
  Object* cell = Area("cell", 0, 0, 100, 100);
  // This listener sits on the same object as the one Note adds below. The full journal shows that
  // its exception stopped neither the other listener nor the rest of the tap.
  cell->AddComponent<PointerListener>()->onPointerDown = [](PointerEvent&) {
    throw std::runtime_error("boom");
  };
  Note(cell);
  driver.TapAt({50, 50});
  EXPECT_THAT(journal, ElementsAre("cell.enter", "cell.down", "cell.up", "cell.click", "cell.exit"));
}

TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemProcesses) {
  EventSystem* second = Object::Create("Second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), system);
  system->object().SetActive(false);
  EXPECT_EQ(EventSystem::current(), second);
  Note(Area("cell", 0, 0, 100, 100));
  driver.TapAt({50, 50});
  // One tap gives five entries: enter, down, up, click and exit. Ten would mean that both systems
  // had handled it.
  EXPECT_EQ(journal.size(), 5u);
}

TEST_F(EventSystemTest, OverUiIsAboutUiHitsOnly) {
  Area("world", 0, 0, 100, 100, /*ui=*/false);
  Area("button", 200, 0, 300, 100, /*ui=*/true);
  driver.Down({50, 50});
  EXPECT_FALSE(system->IsPointerOverUI());
  // The world object is a hit like any other and is found under the pointer; only its ui flag
  // keeps it out of the answer above.
  EXPECT_EQ(system->CurrentObjectUnderPointer()->name(), "world");
  driver.MoveTo({250, 50});
  EXPECT_TRUE(system->IsPointerOverUI(0));
  driver.Up();
  // With no finger down the answer is for where the pointer was last.
  runtime.Step();
  EXPECT_TRUE(system->IsPointerOverUI());
}

class FakePicker : public WorldPicker {
 public:
  Object* piece = nullptr;
  // Divides the screen position by 100 and keeps the depth of the reference point: (350, 50) with
  // a depth of 5 becomes (3.5, 0.5, 5).
  Vector3 ScreenToWorld(Vector2 s, Vector3 depthFrom) const override { return {s.x / 100, s.y / 100, depthFrom.z}; }
  Object* Pick(Vector2 s) const override { return s.x < 100 ? piece : nullptr; }
};

// Gesture handlers are tied to an owner component. This one has no behaviour and serves only to be
// switched off and destroyed with its object.
class Piece : public Component {};

TEST_F(EventSystemTest, GestureKeepsThePickedPieceForTheWholeDrag) {
  auto picker = std::make_shared<FakePicker>();
  Object* piece = Object::Create("piece");
  picker->piece = piece;
  TouchGestures::Instance().SetWorldPicker(picker);
  Area("button", 300, 0, 400, 100, /*ui=*/true);
  Piece* owner = piece->AddComponent<Piece>();
  std::vector<std::string> seen;
  auto record = [&](const char* kind) {
    return [&seen, kind](const Gesture& g) {
      // Writes for example "held:piece:ui". The piece stays the one picked at the press, while the
      // ui part follows the current position.
      seen.push_back(std::string(kind) + ":" + (g.pickedWorld ? g.pickedWorld->name() : "none") +
                     (g.overUi ? ":ui" : ""));
    };
  };
  TouchGestures& gestures = TouchGestures::Instance();
  gestures.On(GestureKind::Down, *owner, record("start"));
  gestures.On(GestureKind::Held, *owner, record("held"));
  gestures.On(GestureKind::Up, *owner, [&](const Gesture& g) {
    record("up")(g);
    const Vector3 w = g.WorldPoint({0, 0, 5});
    EXPECT_EQ(w, Vector3(3.5f, 0.5f, 5));
    EXPECT_EQ(g.startPosition, Vector2(50, 50));
  });
  driver.Down({50, 50});
  runtime.Step();  // held without moving still reports
  driver.MoveTo({350, 50});  // far off the piece, over a button
  driver.Up();
  EXPECT_THAT(seen, ElementsAre("start:piece", "held:piece", "held:piece:ui", "up:piece:ui"));

  // An inactive owner hears nothing; a destroyed one is dropped.
  seen.clear();
  piece->SetActive(false);
  driver.TapAt({50, 50});
  EXPECT_TRUE(seen.empty());
  Object::DestroyNow(piece);
  driver.TapAt({50, 50});
  EXPECT_TRUE(seen.empty());
}

// Samples the keys inside OnUpdate, because a press lasts a single frame and would be gone by the
// time the test looks. The control flag stays set for the same reason: the key is already released
// then.
class BackListener : public Component {
 public:
  int backs = 0;
  bool sawControl = false;
  void OnUpdate() override {
    if (Input::Instance().WasBackPressed()) ++backs;
    sawControl = sawControl || Input::Instance().IsControlHeld();
  }
};

TEST_F(EventSystemTest, DriverKeysReachComponentsInTheirUpdate) {
  BackListener* l = Object::Create("listener")->AddComponent<BackListener>();
  runtime.Step();
  driver.Back();
  driver.HoldKey(Key::LeftControl);
  driver.ReleaseKey(Key::LeftControl);
  EXPECT_EQ(l->backs, 1);
  EXPECT_TRUE(l->sawControl);
}

TEST_F(EventSystemTest, DriverFindsObjectsByPathAndLocatesThemThroughLocators) {
  Object* root = Object::Create("Root");
  Object* child = Object::Create("child", Object::Create("panel", root));
  EXPECT_EQ(InputDriver::FindByPath("Root/panel/child"), child);
  EXPECT_EQ(InputDriver::FindByPath("child"), child);
  EXPECT_EQ(InputDriver::FindByPath("Root/missing"), nullptr);
  InputDriver::SetLocator("test", [child](Object& o) -> std::optional<Vector2> {
    if (&o == child) return Vector2{50, 50};
    return std::nullopt;
  });
  Note(Area("target", 0, 0, 100, 100));
  // The path leads to the child, its locator gives (50, 50), and the tap lands on the target area
  // there. The child itself has no area.
  EXPECT_TRUE(driver.Tap("Root/panel/child"));
  EXPECT_EQ(journal.size(), 5u);
  EXPECT_FALSE(driver.Tap("Root"));  // no locator answers for it
  // Locators are static and this one holds a pointer to the child, so it must go before the
  // runtime does.
  InputDriver::RemoveLocator("test");
}

}  // namespace
}  // namespace engine
