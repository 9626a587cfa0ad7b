#include "engine/base/log.h"

#include <gtest/gtest.h>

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
  Log::SetMinimumLevel(old);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("loud", LogLevel::Warning));
  EXPECT_TRUE(capture.Contains("value 7", LogLevel::Error));
  EXPECT_FALSE(capture.Contains("quiet"));
}

TEST(LogCapture, KeepsEveryLineWrittenFromManyThreads) {
  LogCapture capture;
  constexpr int kThreads = 6;
  constexpr int kLines = 500;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Warningf("worker {} line {}", t, i);
    });
  }
  // Reading while the lines arrive must be safe too.
  for (int i = 0; i < 50; ++i) (void)capture.Contains("line 499");
  for (std::thread& w : writers) w.join();
  EXPECT_EQ(capture.Count(LogLevel::Warning), kThreads * kLines);
  EXPECT_TRUE(capture.Contains("worker 5 line 499", LogLevel::Warning));
  capture.Clear();
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace engine
