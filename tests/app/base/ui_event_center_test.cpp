/*
 * Pins down how the UI event bus stores handlers and delivers events to them. Handlers are kept
 * per event id under an owner, and a send walks the list as it stood at the start, passing a
 * pooled UIEvent record to each handler. The tests cover order, removal, changes and exceptions
 * during a send, nested sends, reuse of records, refused ids and destroyed owners. Most handlers
 * append to the fixture's calls list, so the expected vectors show both who ran and in what order.
 */
#include "app/base/ui_event_center.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scenes.h"

namespace {

// Logging is on for these tests so that the bus's error lines can be seen.
class UIEventCenterTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  // The flag is set only after bus has been built. As testClient_ is declared first, it is given
  // back last, when bus and calls are already destroyed.
  void SetUp() override { testClient_.emplace(); }

  UIEventCenter bus;
  std::vector<std::string> calls;
};

// A plain receiver, not a component, with two methods of the same signature, so one owner can be
// registered under two different handlers. It writes through a pointer to the test's list, which
// must outlive it.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnEvent(UIEvent&) { calls->push_back(name); }
  void OnOther(UIEvent&) { calls->push_back(name + "-other"); }
};

TEST_F(UIEventCenterTest, AddingTwiceCallsOnceAndMovesTheHandlerToTheEnd) {
  Listener a{&calls, "A"}, b{&calls, "B"};
  bus.AddListener(UIEventType::UI_Game_Hint, &a, &Listener::OnEvent);
  bus.AddListener(UIEventType::UI_Game_Hint, &b, &Listener::OnEvent);
  // The earlier entry for A is dropped and a new one appended, so the order turns from A, B into
  // B, A. The OnOther entry then goes behind both.
  bus.AddListener(UIEventType::UI_Game_Hint, &a, &Listener::OnEvent);
  bus.AddListener(UIEventType::UI_Game_Hint, &a, &Listener::OnOther);  // another method: kept apart
  bus.SendEvent(UIEventType::UI_Game_Hint);
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "A-other"}));
}

TEST_F(UIEventCenterTest, RemovingWhatWasNeverAddedDoesNothing) {
  Listener a{&calls, "A"};
  engine::LogCapture capture;
  bus.RemoveListener(UIEventType::UI_Game_Undo, &a, &Listener::OnEvent);
  bus.AddListener(UIEventType::UI_Game_Reset, &a, &Listener::OnEvent);
  // Same owner but another method, so nothing matches and OnEvent stays registered for the send
  // below.
  bus.RemoveListener(UIEventType::UI_Game_Reset, &a, &Listener::OnOther);
  bus.SendEvent(UIEventType::UI_Game_Reset);
  bus.SendEvent(UIEventType::UI_Game_Undo);  // no handlers: released at once, nothing logged
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(capture.Lines().empty());
  bus.RemoveListener(UIEventType::UI_Game_Reset, &a, &Listener::OnEvent);
  bus.SendEvent(UIEventType::UI_Game_Reset);
  // Still 1 from the first send: this time owner and method both matched, so the handler is gone.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UIEventCenterTest, DispatchUsesTheListAsItStoodWhenItBegan) {
  // These ints serve only as distinct owner addresses; their values are never read.
  int ownerA = 0, ownerB = 0, ownerC = 0, ownerD = 0;
  bus.AddListener(UIEventType::UI_Game_Hint, &ownerA, [&](UIEvent&) {
    calls.push_back("A");
    // Removal by owner alone, with no method named. It happens while the bus is in the middle of
    // this very list.
    bus.RemoveListener(UIEventType::UI_Game_Hint, &ownerB);
    bus.AddListener(UIEventType::UI_Game_Hint, &ownerD, [&](UIEvent&) { calls.push_back("D"); });
  });
  bus.AddListener(UIEventType::UI_Game_Hint, &ownerB, [&](UIEvent&) { calls.push_back("B"); });
  bus.AddListener(UIEventType::UI_Game_Hint, &ownerC, [&](UIEvent&) { calls.push_back("C"); });
  bus.SendEvent(UIEventType::UI_Game_Hint);
  // B still runs although A has just removed it, and D does not run although A has just added it.
  // Both changes count from the next send.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
  calls.clear();
  // A adds D once more during this send, yet D runs once, because the list was fixed before A was
  // called.
  bus.SendEvent(UIEventType::UI_Game_Hint);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "D"}));  // B is gone, D was added
}

TEST_F(UIEventCenterTest, AnExceptionStopsThatListForThatEventOnlyAndIsLogged) {
  int a = 0, b = 0, c = 0;
  bool fail = true;
  bus.AddListener(UIEventType::UI_Game_Completed, &a, [&](UIEvent&) { calls.push_back("A"); });
  bus.AddListener(UIEventType::UI_Game_Completed, &b, [&](UIEvent&) {
    calls.push_back("B");
    if (fail) throw std::runtime_error("boom");
  });
  bus.AddListener(UIEventType::UI_Game_Completed, &c, [&](UIEvent&) { calls.push_back("C"); });
  engine::LogCapture capture;
  bus.SendEvent(UIEventType::UI_Game_Completed);  // the sender never sees the error
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  // The logged line carries the event's name and the exception's what() text, so a failing handler
  // can be traced to its event.
  EXPECT_TRUE(capture.Contains("dispatchUIEvent failure:UI_Game_Completed    boom",
                               engine::LogLevel::Error));
  // The same three handlers are still registered. The next send reaches C again, which shows that
  // the exception removed nobody.
  fail = false;
  calls.clear();
  bus.SendEvent(UIEventType::UI_Game_Completed);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(UIEventCenterTest, NestedSendsTakeAnotherRecordAndFinishFirst) {
  int x = 0, y = 0;
  UIEvent* outer = nullptr;
  bus.AddListener(UIEventType::Data_PlayerCoin_Changed, &x, [&](UIEvent& e) {
    // The address is kept so that the inner handler can check that it was given a different
    // record.
    outer = &e;
    calls.push_back("X start " + std::to_string(e.m_eventParams.int_param1));
    UIEventParams inner;
    inner.int_param1 = 2;
    // The outer record is still in use here, so the bus has to take a second one. With a shared
    // record the value 1 would be overwritten by 2, and the outer handler would end with "X end
    // 2".
    bus.SendEventWithParams(UIEventType::Data_PlayerLevel_Changed, inner);
    // The outer record is untouched by the nested send.
    calls.push_back("X end " + std::to_string(e.m_eventParams.int_param1));
  });
  bus.AddListener(UIEventType::Data_PlayerLevel_Changed, &y, [&](UIEvent& e) {
    EXPECT_NE(&e, outer);
    EXPECT_TRUE(e.m_inUse);
    calls.push_back("Y " + std::to_string(e.m_eventParams.int_param1));
  });
  UIEventParams params;
  params.int_param1 = 1;
  bus.SendEventWithParams(UIEventType::Data_PlayerCoin_Changed, params);
  EXPECT_EQ(calls, (std::vector<std::string>{"X start 1", "Y 2", "X end 1"}));
  // One record for the outer send and one for the nested send. Both are released afterwards, so
  // repeating the same nesting adds none.
  EXPECT_EQ(bus.PoolSize(), 2);
  bus.SendEventWithParams(UIEventType::Data_PlayerCoin_Changed, params);
  EXPECT_EQ(bus.PoolSize(), 2);  // the pool only grows with the nesting depth
}

TEST_F(UIEventCenterTest, SendEventDeliversTheParametersTheRecordCarriedLast) {
  int owner = 0;
  std::vector<int> seen;
  std::vector<UIEventType> ids;
  bus.AddListener(UIEventType::Data_PlayerLevel_Changed, &owner, [&](UIEvent& e) {
    seen.push_back(e.m_eventParams.int_param2);
    ids.push_back(e.m_eventID);
  });
  UIEventParams params;
  params.int_param2 = 17;
  bus.SendEventWithParams(UIEventType::Data_PlayerLevel_Changed, params);
  // SendEvent sets no parameters, so the reused record still carries the 17 of the send before. A
  // handler cannot take the parameters of such an event as meant for it.
  bus.SendEvent(UIEventType::Data_PlayerLevel_Changed);
  EXPECT_EQ(seen, (std::vector<int>{17, 17}));
  EXPECT_EQ(ids, (std::vector<UIEventType>(2, UIEventType::Data_PlayerLevel_Changed)));
  // With both sends finished this is the released record. Its id and in-use flag are reset while
  // its parameters stay, which is where the second 17 came from.
  UIEvent& released = bus.GetFreeEvent();
  EXPECT_EQ(released.m_eventID, UIEventType::None);
  EXPECT_FALSE(released.m_inUse);
  EXPECT_EQ(released.m_eventParams.int_param2, 17);
}

TEST_F(UIEventCenterTest, IdsOutsideTheTableAreRefusedWithALog) {
  int owner = 0;
  engine::LogCapture capture;
  bus.AddListener(UIEventType::MAX_Tag, &owner, [&](UIEvent&) { calls.push_back("never"); });
  bus.SendEvent(UIEventType::MAX_Tag);
  bus.SendEvent(static_cast<UIEventType>(-4));
  EXPECT_TRUE(calls.empty());
  // One line for the refused registration and one for each of the two sends: 1 + 2 = 3. The
  // negative id is refused just like the one at the upper end.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
}

// A view that forgot to remove its handler before it was destroyed must not be called: its
// memory is gone. The others of the list still run.
struct CoinLabel : engine::Component {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void OnCoin(UIEvent&) { calls->push_back(name); }
};

TEST_F(UIEventCenterTest, HandlersOfADestroyedComponentAreSkipped) {
  // Local to the test, so it is destroyed before the fixture's bus, which still holds the labels'
  // handlers at that point.
  engine::Runtime runtime;
  engine::Scenes::Register("Home", {});
  engine::Scenes::Load("Home");
  auto make = [&](const char* name) {
    CoinLabel* label = engine::Object::Create(name)->AddComponent<CoinLabel>();
    label->calls = &calls;
    label->name = name;
    // The component itself is the owner and nothing here removes the handler, so the bus has to
    // notice by itself that an owner is gone.
    bus.AddListener(UIEventType::Data_PlayerCoin_Changed, label, &CoinLabel::OnCoin);
    return label;
  };
  make("first");
  CoinLabel* gone = make("gone");
  make("last");
  // DestroyNow acts at once and not at the end of the frame, so the send below meets an entry
  // whose owner no longer exists.
  engine::Object::DestroyNow(&gone->object());
  engine::LogCapture capture;
  bus.SendEvent(UIEventType::Data_PlayerCoin_Changed);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  // Skipping a destroyed owner is silent; it does not count as a handler failure.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

TEST_F(UIEventCenterTest, TheSingletonIsOneBusForTheRun) {
  EXPECT_EQ(&UIEventCenter::Instance(), &UIEventCenter::Instance());
  // Pins the numeric value: an id inserted ahead of this one would shift it and fail here.
  EXPECT_EQ(static_cast<int>(UIEventType::UI_Close_Shop), 14);
  EXPECT_EQ(EnumName(UIEventType::Data_UnLockSection), "Data_UnLockSection");
}

}  // namespace
