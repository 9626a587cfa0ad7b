// The notification switch, the manager's focus rules and the plug-in calls they make.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/time/wall_clock.h"
#include "services/notify/h_local_notification.h"
#include "services/notify/local_notification_manager.h"

namespace {

// Runs the notification manager against in-memory preferences and a plug-in that records its
// calls. Tests change the stored switch, the registered ids or the application focus, then read
// the plug-in's calls and the log to see whether ids were cancelled or the scheduling step ran.
// The recording plug-in is bound for the fixture's lifetime and unbound in the destructor.
class NotificationTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  NotificationTest() : prefs_(engine::Preferences::OpenInMemory()), usePrefs_(*prefs_) {
    testClient_.emplace();
    DebugLog::Reload();
    HLocalNotification::Bind(plugin);
  }
  ~NotificationTest() override { HLocalNotification::Bind(nullptr); }

  LocalNotificationManager& Manager() { return *LocalNotificationManager::Instance(); }

  // Renders each call as method and id, such as "CancelPendingNotification 7". Nothing is filtered
  // out, so a call of another kind would appear as an extra entry and fail the comparison.
  std::vector<std::string> Cancelled() const {
    std::vector<std::string> out;
    for (const auto& call : plugin->calls) {
      EXPECT_EQ(call.className, HLocalNotification::kManagerClass);
      out.push_back(call.method + " " + std::to_string(std::get<std::int32_t>(call.args.at(0))));
    }
    return out;
  }

  std::shared_ptr<RecordingNotificationPlugin> plugin = std::make_shared<RecordingNotificationPlugin>();
  // Declared before usePrefs_, which is constructed from *prefs_ and must be destroyed first;
  // members are destroyed in reverse order, so swapping the two would break this.
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Runtime runtime;
};

TEST_F(NotificationTest, TheSwitchIsOnUntilStoredOff) {
  // Nothing has been stored yet, so a missing value has to read as on.
  EXPECT_TRUE(LocalNotificationManager::IsSwitchOn());
  LocalNotificationManager::StoreSwitch(false);
  // The default -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs_->GetInteger(LocalNotificationManager::kSwitchKey, -1), 0);
  EXPECT_FALSE(LocalNotificationManager::IsSwitchOn());
  LocalNotificationManager::StoreSwitch(true);
  EXPECT_EQ(prefs_->GetInteger(LocalNotificationManager::kSwitchKey, -1), 1);
  EXPECT_TRUE(LocalNotificationManager::IsSwitchOn());
}

TEST_F(NotificationTest, TheManagerKnowsTheSixKindsInOrderAndHoldsNoSchedule) {
  std::vector<std::string> keys;
  // The keys are collected in the container's own iteration order, so the comparison below also
  // checks that order.
  for (const auto& [key, kind] : Manager().notifications) {
    keys.push_back(key);
    EXPECT_EQ(kind->key, key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"pushLevelUp", "pushSectionPass", "pushNoCoin",
                                            "pushGiveUpGame", "pushMission", "pushNoActive"}));
  EXPECT_TRUE(Manager().GetNotificationConditions().empty());
  EXPECT_TRUE(Manager().notificationIds.empty());
}

// Which focus changes cancel the registered ids and which run the scheduling step.
TEST_F(NotificationTest, FocusChangesCancelTheRegisteredIdsOrSchedule) {
  struct Case {
    const char* name;
    bool switchOn;
    bool focus;
    bool cancels;
  };
  // Scheduling needs both the switch on and the focus lost; the other three combinations cancel.
  const std::vector<Case> cases = {
      {"foreground, on", true, true, true},
      {"foreground, off", false, true, true},
      {"background, off", false, false, true},
      {"background, on", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plugin->calls.clear();
    LocalNotificationManager::StoreSwitch(c.switchOn);
    // Registered afresh for each case, so no case depends on what the previous one left in the
    // list.
    Manager().notificationIds = {7, 3};
    engine::LogCapture log;
    // Over the four cases the focus goes true, true, false, false, so a repeated value must reach
    // the manager as well.
    runtime.SetFocus(c.focus);
    if (c.cancels) {
      // 7 before 3 shows that ids are cancelled in the order they were registered, not sorted.
      EXPECT_EQ(Cancelled(), (std::vector<std::string>{"CancelPendingNotification 7",
                                                       "CancelPendingNotification 3"}));
      EXPECT_FALSE(log.Contains("no notification to schedule"));
    } else {
      EXPECT_TRUE(plugin->calls.empty());  // nothing is scheduled
      EXPECT_TRUE(log.Contains("switch on, no notification to schedule"));
    }
  }
}

TEST_F(NotificationTest, TurningTheSwitchOffCancelsAndOnSchedulesAfterCancelling) {
  // Compared as a difference, so binds made before this point do not matter.
  const int bindsBefore = plugin->binds;
  Manager().UpdateNoficication(false);  // no ids registered: the plug-in is bound, nothing cancelled
  EXPECT_EQ(plugin->binds, bindsBefore + 1);
  EXPECT_TRUE(plugin->calls.empty());

  Manager().notificationIds = {5};
  engine::LogCapture log;
  Manager().UpdateNoficication(true);
  // Turning the switch on also cancels id 5 before the scheduling step, so what was pending
  // earlier does not stay beside a new schedule.
  EXPECT_EQ(Cancelled(), std::vector<std::string>{"CancelPendingNotification 5"});
  EXPECT_TRUE(log.Contains("no notification to schedule"));
}

TEST_F(NotificationTest, WithoutAPlugInNothingIsCalled) {
  HLocalNotification::Bind(nullptr);
  Manager().notificationIds = {1};
  Manager().UpdateNoficication(true);
  runtime.SetFocus(true);
  // The fixture still shares ownership of the recorder, so it can be read after being unbound.
  EXPECT_TRUE(plugin->calls.empty());
  EXPECT_EQ(plugin->binds, 0);
}

TEST(NotificationItemTest, PushesTomorrowAtTheItemsTimeOfDay) {
  // At 22:15 today's 18:00 has already passed: pushTime keeps today's date, while RealPushTime
  // gives 18:00 on the 10th.
  engine::TestWallClock clock(engine::DateTime(2026, 3, 9, 22, 15, 0, engine::DateTimeKind::Local));
  NotificationItem item = NotificationItem::Make(6, "pushNoActive");
  EXPECT_EQ(item.pushTime, engine::DateTime(2026, 3, 9, 18, 0, 0, engine::DateTimeKind::Local));
  EXPECT_EQ(item.RealPushTime(), engine::DateTime(2026, 3, 10, 18, 0, 0, engine::DateTimeKind::Local));
  EXPECT_FALSE(item.IsOn());
  item.strSwitch = "on";
  EXPECT_TRUE(item.IsOn());
  // The 45 characters end after "Tru", so the text behind that point is not compared.
  EXPECT_EQ(item.ToString().substr(0, 45), "pushId:6,pushName:pushNoActive,isSwitchOn:Tru");
}

}  // namespace
