/*
 * Turns focus changes and switch changes into either a cancel of the registered ids or a run of
 * the scheduling step. The stored preference decides on focus changes, while UpdateNoficication
 * goes by the value it is handed.
 */
#include "services/notify/local_notification_manager.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"
#include "data/player/prefs_store.h"
#include "engine/time/wall_clock.h"
#include "services/notify/h_local_notification.h"

// Only the clock part of pushTime counts, its date is ignored: with 18:00:00 stored and today the
// 3rd, the result is the 4th at 18:00:00.
engine::DateTime NotificationItem::RealPushTime() const {
  engine::DateTime today = engine::WallClock::Now().Date();
  return today.AddDays(1)
      .AddHours(pushTime.Hour())
      .AddMinutes(pushTime.Minute())
      .AddSeconds(pushTime.Second());
}

std::string NotificationItem::ToString() const {
  return fmt::format("pushId:{0},pushName:{1},isSwitchOn:{2},pushTime:{3},realPushTime:{4},isRepeat:{5},pushText:{6}",
                     id, pushName, IsOn() ? "True" : "False", pushTime.ToIsoString(),
                     RealPushTime().ToIsoString(), repeating ? "True" : "False", "");
}

// Leaves strSwitch unset, so IsOn() is false until a caller stores "on".
NotificationItem NotificationItem::Make(std::int32_t id, std::string pushName) {
  NotificationItem item;
  item.id = id;
  item.pushName = std::move(pushName);
  item.pushTime = engine::WallClock::Now().Date().AddHours(18);
  return item;
}

bool LocalNotificationManager::IsSwitchOn() {
  return PrefsStore::GetOrDefault<bool>(kSwitchKey, true);
}

void LocalNotificationManager::StoreSwitch(bool on) { PrefsStore::Set(kSwitchKey, on); }

LocalNotificationManager::LocalNotificationManager() {
  // The pointers refer to the constant table, which outlives the manager.
  for (const NotificationKind& kind : kNotificationKinds) notifications.emplace_back(std::string(kind.key), &kind);
}

void LocalNotificationManager::UpdateNoficication(bool value) {
  ClearNotifications();
  if (value) SetNotificationInfo();
}

void LocalNotificationManager::ClearNotifications() { HLocalNotification::ClearNotifications(notificationIds); }

void LocalNotificationManager::SetNotificationInfo() {
  const bool on = IsSwitchOn();
  DebugLog::Log(fmt::format("LocalNotificationManager: switch {}, no notification to schedule", on ? "on" : "off"));
}

void LocalNotificationManager::OnAppFocus(bool hasFocus) {
  // Losing focus with the switch off also cancels, so only losing focus with it on reaches the
  // scheduling step.
  if (hasFocus || !IsSwitchOn()) {
    ClearNotifications();
  } else {
    SetNotificationInfo();
  }
}
