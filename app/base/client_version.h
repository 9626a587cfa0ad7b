// ClientVersion: what this build is (a test client or not) and whether this run upgraded the
// app from an older version. The logging wrapper reads the test-client flag, which is why the
// holder sits at the bottom of the app layer; the start-up sequence fills the upgrade values.
#pragma once

#include <string>

#include "engine/base/scoped_default.h"

class ClientVersion {
 public:
  static bool IsTestClient();
  static void SetTestClient(bool value);
  // Stores the three values and logs them.
  static void SetUpgrade(bool isUpgrade, const std::string& fromVersion, const std::string& toVersion);
  static bool IsUpgrade();
  static std::string FromVersion();
  static std::string ToVersion();
};

// Sets the test-client flag for the lifetime of a scope and then gives back the value it had
// (tests: a failed assertion cannot leave the flag set for the next test).
class ScopedTestClient : public engine::ScopedSetting<bool> {
 public:
  explicit ScopedTestClient(bool value = true)
      : engine::ScopedSetting<bool>(&ClientVersion::IsTestClient, &ClientVersion::SetTestClient, value) {}
};
