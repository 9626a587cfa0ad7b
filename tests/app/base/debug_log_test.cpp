/*
 * Checks when log lines are printed, which depends on the test-client flag, a stored switch, a
 * marker file in the data folder and the host's debug mode. A test sets up these sources, calls
 * Reload so that they are read again, and then looks at IsShowLog or at captured lines. The
 * fixture starts as a release client, so that nothing prints unless a test turns it on.
 */
#include "app/base/debug_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/base/client_version.h"
#include "engine/base/log.h"
#include "engine/base/scoped_default.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/platform/platform.h"

namespace {

// Each test gets its own preferences and data folder, and leaves logging as it found it.
class DebugLogTest : public ::testing::Test {
  // The test-client flag for the fixture's lifetime; gives back the value it had.
  std::optional<ScopedTestClient> testClient_;
 protected:
  // The process id in the folder name keeps test programs running at the same time apart. The
  // initializers follow the member order: folder_ needs root_, and the two scoped defaults need
  // the objects they refer to.
  DebugLogTest()
      : root_(std::filesystem::temp_directory_path() /
              ("debug_log_test_" + std::to_string(::getpid()))),
        folder_(root_),
        prefs_(engine::Preferences::OpenInMemory()),
        useFolder_(folder_),
        usePrefs_(*prefs_) {
    std::filesystem::create_directories(root_);
    // Explicitly off, so that the stored switch and the log file alone decide; a test client
    // prints every level.
    testClient_.emplace(false);
  }
  ~DebugLogTest() override {
    // Tests in one process share this path, so a log.bin left behind would turn logging on in the
    // next test.
    std::filesystem::remove_all(root_);
    DebugLog::Reload();
  }

  std::filesystem::path root_;
  engine::DataFolder folder_;
  std::unique_ptr<engine::Preferences> prefs_;
  engine::ScopedDefault<engine::DataFolder> useFolder_;
  engine::ScopedDefault<engine::Preferences> usePrefs_;
};

void LogOneOfEach() {
  DebugLog::Log("plain");
  DebugLog::LogWarning("warned");
  DebugLog::LogError("failed");
  DebugLog::LogException(std::runtime_error("thrown"));
}

TEST_F(DebugLogTest, ReleaseClientWithLoggingOffPrintsNothingErrorsIncluded) {
  DebugLog::Reload();
  engine::LogCapture capture;
  LogOneOfEach();
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_FALSE(DebugLog::IsShowLog());
}

TEST_F(DebugLogTest, TestClientPrintsEveryLevel) {
  DebugLog::Reload();
  // Overrides the fixture's release setting until the end of this test. It is set after Reload and
  // still counts.
  ScopedTestClient testClient;
  engine::LogCapture capture;
  LogOneOfEach();
  DebugLog::Log(42);
  DebugLog::LogErrorWithContext("bad", "LevelView");
  EXPECT_TRUE(capture.Contains("plain", engine::LogLevel::Info));
  EXPECT_TRUE(capture.Contains("warned", engine::LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("failed", engine::LogLevel::Error));
  EXPECT_TRUE(capture.Contains("thrown", engine::LogLevel::Error));
  EXPECT_TRUE(capture.Contains("42"));
  EXPECT_TRUE(capture.Contains("bad (context: LevelView)", engine::LogLevel::Error));
}

TEST_F(DebugLogTest, TheStoredSwitchAndTheLogFileTurnLoggingOnAtFirstUse) {
  prefs_->SetInteger("test_log", 1);
  DebugLog::Reload();
  EXPECT_TRUE(DebugLog::IsShowLog());

  prefs_->SetInteger("test_log", 0);
  DebugLog::Reload();
  EXPECT_FALSE(DebugLog::IsShowLog());

  // The file is empty, so its presence alone is enough. It turns logging on even though the stored
  // switch is 0.
  ASSERT_TRUE(folder_.WriteText("log.bin", ""));
  DebugLog::Reload();
  EXPECT_TRUE(DebugLog::IsShowLog());
  engine::LogCapture capture;
  DebugLog::LogError("now visible");
  EXPECT_TRUE(capture.Contains("now visible"));
}

TEST_F(DebugLogTest, SetShowLogStoresTheSwitchAndOverridesTheLogFile) {
  ASSERT_TRUE(folder_.WriteText("log.bin", ""));
  DebugLog::Reload();
  ASSERT_TRUE(DebugLog::IsShowLog());
  auto host = std::make_unique<engine::RecordingHostActivity>();
  host->debugMode = false;
  engine::Platform::Install(std::move(host));
  // The host's mode is read while the host is installed and kept from then on, so IsDebugVersion
  // still answers after the host is removed on the next line.
  DebugLog::ReadDebugMode();
  engine::Platform::Install(std::unique_ptr<engine::HostActivity>());
  EXPECT_FALSE(DebugLog::IsDebugVersion());
  // Takes effect without a Reload and wins over log.bin, which is still in the folder.
  DebugLog::SetShowLog(DebugLog::IsDebugVersion());
  EXPECT_FALSE(DebugLog::IsShowLog());
  // The fallback of -1 shows that a 0 was really written.
  EXPECT_EQ(prefs_->GetInteger("test_log", -1), 0);
  engine::LogCapture capture;
  DebugLog::LogError("hidden");
  EXPECT_TRUE(capture.Lines().empty());

  DebugLog::SetShowLog(true);
  EXPECT_EQ(prefs_->GetInteger("test_log", -1), 1);
  EXPECT_TRUE(DebugLog::IsShowLog());
}

TEST_F(DebugLogTest, ADebugHostTurnsLoggingOnAtStartUp) {
  DebugLog::Reload();
  auto host = std::make_unique<engine::RecordingHostActivity>();
  host->debugMode = true;
  engine::Platform::Install(std::move(host));
  DebugLog::ReadDebugMode();
  engine::Platform::Install(std::unique_ptr<engine::HostActivity>());
  EXPECT_TRUE(DebugLog::IsDebugVersion());
  // The host's mode alone does not stand in for the switch here: its value is passed on to
  // SetShowLog, which turns logging on.
  DebugLog::SetShowLog(DebugLog::IsDebugVersion());
  EXPECT_TRUE(DebugLog::IsShowLog());
  engine::LogCapture capture;
  DebugLog::Log("visible");
  EXPECT_TRUE(capture.Contains("visible"));
  // Put the flag back for the other tests.
  auto releaseHost = std::make_unique<engine::RecordingHostActivity>();
  engine::Platform::Install(std::move(releaseHost));
  // The debug flag is not tied to the fixture and would outlive this test, so it is read again
  // from a fresh host.
  DebugLog::ReadDebugMode();
  engine::Platform::Install(std::unique_ptr<engine::HostActivity>());
}

}  // namespace
