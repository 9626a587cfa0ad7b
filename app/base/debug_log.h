// DebugLog: the one logging entry of the game code. Every subsystem writes its progress,
// warnings and errors through it, and it lets them through to the engine's log only in a test
// client or when logging has been switched on. Release builds that are not switched on print
// nothing at all, errors included.
//
// The switch starts from the stored integer "test_log" (1 = on) or, failing that, from a file
// "log.bin" directly in the app's data folder; it is read on first use. The start-up sequence
// then follows the host's debug flag (`ReadDebugMode`, `SetShowLog(IsDebugVersion())`).
//
// The engine-free code logs through CoreLog (app/core/core_log.h), behind this same switch.
//
// A message may be anything with a text form: texts, numbers, enumerations (by name), values
// with a fmt formatter.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "app/core/core_log.h"
#include "app/core/enum_names.h"
#include "engine/base/log.h"

namespace engine {
class Object;
}

class DebugLog {
 public:
  template <class T>
  static void Log(const T& msg) {
    if (Enabled()) engine::Log::Info(TextOf(msg));
  }
  template <class T>
  static void LogWarning(const T& msg) {
    if (Enabled()) engine::Log::Warning(TextOf(msg));
  }
  template <class T>
  static void LogError(const T& msg) {
    if (Enabled()) engine::Log::Error(TextOf(msg));
  }
  // The context names the object the message is about; it is printed after the message.
  template <class T>
  static void LogErrorWithContext(const T& msg, std::string_view context) {
    if (Enabled()) engine::Log::Error(fmt::format("{} (context: {})", TextOf(msg), context));
  }
  template <class T>
  static void Log(const T& msg, std::string_view context) {
    if (Enabled()) engine::Log::Info(fmt::format("{} (context: {})", TextOf(msg), context));
  }
  // The same with an engine object as context, printed by its name.
  template <class T>
  static void LogErrorWithContext(const T& msg, const engine::Object* context) {
    if (Enabled()) LogErrorWithContext(msg, ContextName(context));
  }
  template <class T>
  static void Log(const T& msg, const engine::Object* context) {
    if (Enabled()) Log(msg, ContextName(context));
  }
  static void LogException(const std::exception& exception);

  // Stores "test_log" (1 or 0) directly in the preferences and switches logging.
  static void SetShowLog(bool value);
  static bool IsShowLog();
  // Whether the host reports a debug build; false until `ReadDebugMode` ran.
  static bool IsDebugVersion();
  // Asks the host whether this is a debug build and keeps the answer; a host that cannot be
  // asked leaves the answer as it was.
  static void ReadDebugMode();

  // Reads the switch again from "test_log" and "log.bin", as on first use. The program does
  // not need it; tests use it to start from a known state.
  static void Reload();

  // True when a log call prints: a test client, or logging switched on.
  static bool Enabled();

  static std::string ContextName(const engine::Object* context);

  template <class T>
  static std::string TextOf(const T& msg) {
    return CoreLog::TextOf(msg);
  }
};
