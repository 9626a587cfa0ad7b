// Shared by the localization tests: a fresh runtime, in-memory preferences, the built asset
// tree, a device whose language a test sets, and logging on so that errors can be counted.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/base/client_version.h"
#include "app/base/debug_log.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/platform/platform.h"

namespace locale_test {

class LocaleTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  LocaleTest()
      : prefs_(engine::Preferences::OpenInMemory()),
        usePrefs_(*prefs_),
        resources_(COGMERE_ASSET_DIR),
        useResources_(resources_) {
    testClient_.emplace();
    DebugLog::Reload();
    SetDeviceLanguage("English");
  }
  ~LocaleTest() override {
    engine::Platform::Install(std::unique_ptr<engine::DeviceInfo>());
    DebugLog::Reload();
  }

  void SetDeviceLanguage(const std::string& systemLanguage) {
    auto device = std::make_unique<engine::FixedDeviceInfo>();
    device->facts.systemLanguage = systemLanguage;
    engine::Platform::Install(std::move(device));
  }

  // Stores a choice as text, as an older or damaged install may have left it.
  void StoreChoice(const std::string& text) { prefs_->SetText("KEY_LANGUAGETYPE", text); }
  std::string StoredChoice() { return prefs_->GetText("KEY_LANGUAGETYPE", "<absent>"); }

  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
  engine::Resources resources_;
  engine::ScopedDefault<engine::Resources> useResources_;
  // Last, so that its objects are destroyed while the preferences above still stand.
  engine::Runtime runtime;
};

}  // namespace locale_test
