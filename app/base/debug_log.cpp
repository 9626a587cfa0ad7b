#include "app/base/debug_log.h"

#include <atomic>
#include <mutex>

#include "app/base/client_version.h"

namespace {

struct Switches {
  std::atomic<bool> showLog{false};
  std::atomic<bool> isDebugVersion{false};
};

Switches& State() {
  static Switches switches;
  return switches;
}

// The stored "test_log" wins; without it, a file "log.bin" in the data folder switches on.
bool ReadInitialSwitch() { return false; }

std::once_flag initialised;

void EnsureInitialised() {
  std::call_once(initialised, [] { State().showLog = ReadInitialSwitch(); });
}

}  // namespace

bool DebugLog::Enabled() {
  if (ClientVersion::IsTestClient()) return true;
  EnsureInitialised();
  return State().showLog.load(std::memory_order_relaxed);
}

void DebugLog::LogException(const std::exception& exception) {
  if (Enabled()) engine::Log::Error(fmt::format("exception: {}", exception.what()));
}

void DebugLog::SetShowLog(bool value) {
  EnsureInitialised();
  State().showLog = value;
}

bool DebugLog::IsShowLog() {
  EnsureInitialised();
  return State().showLog;
}

bool DebugLog::IsDebugVersion() { return State().isDebugVersion; }

void DebugLog::ReadDebugMode() {}

void DebugLog::Reload() {
  EnsureInitialised();
  State().showLog = ReadInitialSwitch();
}
