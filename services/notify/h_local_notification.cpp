/*
 * Sends the wrapper's calls to the plug-in held in one process-wide slot. A call first looks in
 * the slot and checks for the manager class, and returns quietly when either is missing, so
 * callers need no check of their own. The recording plug-in accepts the same calls, logs them as
 * readable text and keeps them in call order. Nothing here locks, so binding and calling must be
 * ordered by the caller.
 */
#include "services/notify/h_local_notification.h"

#include <fmt/format.h>

#include "app/base/debug_log.h"

namespace {

std::shared_ptr<NotificationPlugin>& Slot() {
  static std::shared_ptr<NotificationPlugin> plugin;
  return plugin;
}

// The manager class of the bound plug-in, or nothing when there is none or it lacks the class.
std::shared_ptr<NotificationPlugin> BindManagerClass() {
  std::shared_ptr<NotificationPlugin> plugin = Slot();
  if (!plugin || !plugin->HasClass(HLocalNotification::kManagerClass)) return nullptr;
  // Adds one per wrapper call, not one per id: clearing three ids counts 1, and so does clearing
  // an empty list.
  if (auto* recording = dynamic_cast<RecordingNotificationPlugin*>(plugin.get())) ++recording->binds;
  return plugin;
}

// Text is quoted so that the log tells the text "7" from the number 7.
std::string ArgText(const NotificationArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace

bool RecordingNotificationPlugin::HasClass(std::string_view className) const {
  return className == HLocalNotification::kManagerClass || className == HLocalNotification::kActionClass;
}

void RecordingNotificationPlugin::CallStatic(std::string_view className, std::string_view method,
                                             std::span<const NotificationArg> args) {
  std::string line = fmt::format("notification plug-in: {}(", method);
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + ArgText(args[i]);
  DebugLog::Log(line + ")");
  calls.push_back({std::string(className), std::string(method), {args.begin(), args.end()}});
}

void HLocalNotification::Bind(std::shared_ptr<NotificationPlugin> plugin) { Slot() = std::move(plugin); }

std::shared_ptr<NotificationPlugin> HLocalNotification::Bound() { return Slot(); }

void HLocalNotification::ClearNotifications(const std::vector<std::int32_t>& ids) {
  std::shared_ptr<NotificationPlugin> plugin = BindManagerClass();
  if (!plugin) return;
  for (std::int32_t id : ids) {
    // The span only points at this local, so a plug-in that keeps its arguments must copy them, as
    // the recording one does.
    const NotificationArg arg = id;
    plugin->CallStatic(kManagerClass, "CancelPendingNotification", std::span(&arg, 1));
  }
}

void HLocalNotification::SetDebugMode(bool debug) {
  std::shared_ptr<NotificationPlugin> plugin = BindManagerClass();
  if (!plugin) return;
  const NotificationArg arg = debug;
  plugin->CallStatic(kManagerClass, "setDebugMode", std::span(&arg, 1));
}
