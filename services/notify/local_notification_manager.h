// LocalNotificationManager keeps the player's notification switch in effect. It cancels the
// notifications it has registered whenever the app comes to the foreground or the switch is
// off, and runs its scheduling step when the app leaves the foreground with the switch on.
//
// The scheduling step registers nothing in this game: the six notification kinds are declared
// (kNotificationKinds) with the item record they would be scheduled from, but no settings
// section describes them, so `notificationConditions` and `notificationIds` stay empty unless a
// caller fills them.
//
// The switch is the preference "PUZZLE_NOTIFICATION_SWITCH" (1 or 0; absent means on). The
// settings view stores the toggle and then calls UpdateNoficication with the stored value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/base/component_singleton.h"
#include "engine/time/date_time.h"

// One notification as it would be scheduled.
struct NotificationItem {
  std::int32_t id = 0;
  std::string strSwitch;  // the kind is on when this is "on"
  std::string pushName;
  engine::DateTime pushTime;  // by default today at 18:00:00
  bool repeating = true;

  bool IsOn() const { return strSwitch == "on"; }
  // Tomorrow at the hour, minute and second of `pushTime`.
  engine::DateTime RealPushTime() const;
  // "pushId:{0},pushName:{1},isSwitchOn:{2},pushTime:{3},realPushTime:{4},isRepeat:{5},pushText:{6}"
  std::string ToString() const;

  static NotificationItem Make(std::int32_t id, std::string pushName);
};

struct NotificationKind {
  enum class Condition { never, missionReward, always };
  std::string_view key;
  std::int32_t id;
  Condition condition;
  bool repeating;
};

inline constexpr NotificationKind kNotificationKinds[] = {
    {"pushLevelUp", 1, NotificationKind::Condition::never, true},
    {"pushSectionPass", 2, NotificationKind::Condition::never, true},
    {"pushNoCoin", 3, NotificationKind::Condition::never, false},
    {"pushGiveUpGame", 4, NotificationKind::Condition::never, false},
    {"pushMission", 5, NotificationKind::Condition::missionReward, true},
    {"pushNoActive", 6, NotificationKind::Condition::always, true},
};

class LocalNotificationManager : public BaseComponentSingleton<LocalNotificationManager> {
 public:
  static constexpr std::string_view kSwitchKey = "PUZZLE_NOTIFICATION_SWITCH";

  // The stored switch; on when nothing is stored.
  static bool IsSwitchOn();
  static void StoreSwitch(bool on);

  // Kind key to kind, in the order above; filled when the manager is built.
  std::vector<std::pair<std::string, const NotificationKind*>> notifications;
  // Kind key to item; empty in this game.
  std::vector<std::pair<std::string, NotificationItem>> notificationConditions;
  // Ids of the registered notifications; empty in this game.
  std::vector<std::int32_t> notificationIds;

  LocalNotificationManager();

  // Does nothing.
  void Initialize() override {}
  const std::vector<std::pair<std::string, NotificationItem>>& GetNotificationConditions() const {
    return notificationConditions;
  }

  // Cancels the registered notifications, then, when `value` is on, runs the scheduling step.
  void UpdateNoficication(bool value);
  void ClearNotifications();
  // The scheduling step: reads the switch and registers nothing.
  void SetNotificationInfo();

  void OnAppFocus(bool hasFocus) override;
};
