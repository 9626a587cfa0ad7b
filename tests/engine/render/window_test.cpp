#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Window, WithoutADisplayThereIsNoWindowAndOneLogLine) {
  ScopedEnv driver("SDL_VIDEODRIVER", "no-such-video-driver");
  LogCapture capture;
  EXPECT_EQ(Window::Open({}), nullptr);
  int lines = 0;
  for (const auto& line : capture.Lines()) lines += line.text.find("render:") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(capture.Contains("no display"));
}

}  // namespace
}  // namespace engine
