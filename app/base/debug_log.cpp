/*
 * Decides whether log calls reach the engine's log and keeps the switch behind that decision. The
 * first use reads the switch once from the preferences or the marker file; SetShowLog and Reload
 * change it afterwards. The debug-build flag sits beside it and has no effect on Enabled by
 * itself.
 */
#include "app/base/debug_log.h"

#include <atomic>
#include <mutex>

#include "app/base/client_version.h"
#include "engine/core/object.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/platform/platform.h"

namespace {

struct Switches {
  std::atomic<bool> showLog{false};
  std::atomic<bool> isDebugVersion{false};
};

Switches& State() {
  // A function-local static, so a log call made during another file's static initialisation still
  // finds the switches constructed.
  static Switches switches;
  return switches;
}

constexpr std::string_view kTestLogKey = "test_log";
constexpr std::string_view kLogSwitchFile = "log.bin";

// The stored "test_log" switches on when it is 1; otherwise a file "log.bin" directly in the
// data folder does.
bool ReadInitialSwitch() {
  if (engine::Preferences::Default().GetInteger(kTestLogKey, 0) == 1) return true;
  return engine::DataFolder::Default().Exists(kLogSwitchFile);
}

std::once_flag initialised;

// The engine-free code's log follows this switch wherever the app is linked in.
const bool kGateInstalled = (CoreLog::SetGate(&DebugLog::Enabled), true);

void EnsureInitialised() {
  std::call_once(initialised, [] { State().showLog = ReadInitialSwitch(); });
}

}  // namespace

bool DebugLog::Enabled() {
  // A test client returns here, before the preferences or the data folder are touched.
  if (ClientVersion::IsTestClient()) return true;
  EnsureInitialised();
  return State().showLog.load(std::memory_order_relaxed);
}

void DebugLog::LogException(const std::exception& exception) {
  if (Enabled()) engine::Log::Error(fmt::format("exception: {}", exception.what()));
}

void DebugLog::SetShowLog(bool value) {
  // Uses up the one-time read first; otherwise a later first use would run it, and a log.bin could
  // turn a false value back on.
  EnsureInitialised();
  engine::Preferences::Default().SetInteger(kTestLogKey, value ? 1 : 0);
  State().showLog = value;
}

bool DebugLog::IsShowLog() {
  EnsureInitialised();
  return State().showLog;
}

bool DebugLog::IsDebugVersion() { return State().isDebugVersion; }

void DebugLog::ReadDebugMode() {
  try {
    State().isDebugVersion = engine::Platform::Host().IsDebugMode();
  } catch (const std::exception& error) {
    // Goes straight to the engine's log, so this warning prints even while the switch is off.
    engine::Log::Warning(fmt::format("DebugLog.ReadDebugMode: the host cannot be asked: {}", error.what()));
  }
}

std::string DebugLog::ContextName(const engine::Object* context) {
  return context ? context->name() : std::string("none");
}

void DebugLog::Reload() {
  EnsureInitialised();
  State().showLog = ReadInitialSwitch();
}
