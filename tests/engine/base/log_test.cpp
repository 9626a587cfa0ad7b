#include "engine/base/log.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
