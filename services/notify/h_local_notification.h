// HLocalNotification: the wrapper through which the game reaches the phone's local-notification
// plug-in. Every call is a static method of the plug-in's manager class, by name, with text,
// integer and flag arguments.
//
// No plug-in is bound off the phone: the calls are then skipped. The desktop program binds the
// recording stand-in, which keeps and logs what would have been scheduled or cancelled. A
// plug-in call that fails throws, and the wrapper passes the failure on to its caller.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One argument of a plug-in call; monostate stands for an absent value.
using NotificationArg = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool>;

class NotificationPlugin {
 public:
  virtual ~NotificationPlugin() = default;
  virtual bool HasClass(std::string_view className) const = 0;
  virtual void CallStatic(std::string_view className, std::string_view method,
                          std::span<const NotificationArg> args) = 0;
};

// Records every call (and logs it) instead of showing notifications.
class RecordingNotificationPlugin : public NotificationPlugin {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<NotificationArg> args;
  };

  bool HasClass(std::string_view className) const override;
  void CallStatic(std::string_view className, std::string_view method,
                  std::span<const NotificationArg> args) override;

  std::vector<Call> calls;
  // Bindings of the manager class, one per ClearNotifications and schedule call.
  int binds = 0;
};

class HLocalNotification {
 public:
  // The plug-in's classes.
  static constexpr std::string_view kManagerClass = "net.cogmere.notify.NotificationManager";
  static constexpr std::string_view kActionClass = "net.cogmere.notify.NotificationAction";

  // Binds the plug-in for the rest of the run (nullptr unbinds).
  static void Bind(std::shared_ptr<NotificationPlugin> plugin);
  static std::shared_ptr<NotificationPlugin> Bound();

  // Cancels the registered notifications, one "CancelPendingNotification" per id in order.
  static void ClearNotifications(const std::vector<std::int32_t>& ids);
  static void SetDebugMode(bool debug);
};
