/*
 * Keeps process-wide facts about the build and the upgrade in file-local variables behind static
 * accessors.
 */
#include "app/base/client_version.h"

#include <atomic>

#include "app/base/debug_log.h"

namespace {

// The flag is read by every log call, from any thread.
std::atomic<bool> isTestClient{false};
// These three have no synchronisation, unlike the flag above: set them before other threads read
// them.
bool isUpgrade = false;
std::string fromVersion;
std::string toVersion;

}  // namespace

// Relaxed order is enough, as no other data is published through the flag.
bool ClientVersion::IsTestClient() { return isTestClient.load(std::memory_order_relaxed); }

void ClientVersion::SetTestClient(bool value) { isTestClient.store(value, std::memory_order_relaxed); }

void ClientVersion::SetUpgrade(bool upgrade, const std::string& from, const std::string& to) {
  isUpgrade = upgrade;
  fromVersion = from;
  toVersion = to;
  DebugLog::LogError(fmt::format("ClientVersion.SetUpgrade:{},{},{}", upgrade ? "True" : "False", from, to));
}

bool ClientVersion::IsUpgrade() { return isUpgrade; }
std::string ClientVersion::FromVersion() { return fromVersion; }
std::string ClientVersion::ToVersion() { return toVersion; }
