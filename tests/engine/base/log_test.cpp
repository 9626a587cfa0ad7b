/*
 * Checks the level filter, the file sink and the capture that the tests use to read lines back.
 * Level and file are set through static calls on Log and are shared by the whole process, so each
 * test that changes one puts it back. A LogCapture is created before the first logged line, since
 * it is what the checks read.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Log, LinesBelowTheMinimumLevelAreDropped) {
  LogCapture capture;
  LogLevel old = Log::MinimumLevel();
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::Info("quiet");
  Log::Warning("loud");
  Log::Errorf("value {}", 7);
  // Restored before the assertions, because a failing ASSERT returns at once and would leave the
  // raised level to later tests.
  Log::SetMinimumLevel(old);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("loud", LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("value 7", LogLevel::Error));
  EXPECT_FALSE(capture.Contains("quiet"));
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Log, AFileGetsEveryLineAfterTheOtherSinksUntilItIsUnset) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cogmere-log-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "run.log";
  {
    // The inner scope closes this stream, so its line is on disk before the logger opens the file.
    // Finding that line again at the end shows that SetFile appends and does not truncate.
    std::ofstream earlier(file);
    earlier << "[info] an earlier run\n";
  }
  LogCapture capture;
  ASSERT_TRUE(Log::SetFile(file.string()));
  Log::Warning("to the file");
  Log::Debug("below the minimum");
  ASSERT_TRUE(Log::SetFile(""));
  Log::Error("after the file was unset");
  EXPECT_EQ(ReadWhole(file), "[info] an earlier run\n[warning] to the file\n");
  EXPECT_TRUE(capture.Contains("after the file was unset", LogLevel::Error));

  // A file that cannot be opened is refused and said so on the other sinks.
  EXPECT_FALSE(Log::SetFile((folder / "missing" / "run.log").string()));
  EXPECT_TRUE(capture.Contains("cannot open log file", LogLevel::Error));
  std::filesystem::remove_all(folder);
}

TEST(LogCapture, KeepsEveryLineWrittenFromManyThreads) {
  LogCapture capture;
  constexpr int kThreads = 6;
  constexpr int kLines = 500;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value, since the loop goes on changing it while the threads run.
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Warningf("worker {} line {}", t, i);
    });
  }
  // Reading while the lines arrive must be safe too.
  for (int i = 0; i < 50; ++i) (void)capture.Contains("line 499");
  // All writers must finish before the count, which expects 6 * 500 = 3000 lines.
  for (std::thread& w : writers) w.join();
  EXPECT_EQ(capture.Count(LogLevel::Warning), kThreads * kLines);
  EXPECT_TRUE(capture.Contains("worker 5 line 499", LogLevel::Warning));
  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace engine
