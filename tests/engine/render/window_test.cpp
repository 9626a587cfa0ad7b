#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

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

// The desktop uncovering or restoring the window takes its picture away: the window says so
// once, so that the next frame is drawn although nothing in it changed.
TEST(Window, SaysOnceThatItLostItsPictureWhenTheDesktopUncoversIt) {
  // SDL's display-less driver with its own renderer: a graphics library loaded for a window
  // keeps allocations of its own past the end of the program, which the leak checker of the
  // sanitizer builds reports.
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
  auto window = Window::Open({});
  if (window == nullptr) GTEST_SKIP() << "no display-less video driver on this machine";
  window->PollEvents();
  window->TakePictureLost();  // whatever the opening itself reported
  for (Uint8 kind : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    EXPECT_FALSE(window->TakePictureLost());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_TRUE(window->PollEvents().empty()) << "no event of the game's own";
    EXPECT_TRUE(window->TakePictureLost()) << static_cast<int>(kind);
    EXPECT_FALSE(window->TakePictureLost()) << "once";
  }
}

// Text entries read the characters the keyboard layout makes: the window hands SDL's text
// events on as they came, UTF-8 and all.
TEST(Window, HandsOnTheTextTypedIntoIt) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
  auto window = Window::Open({});
  if (window == nullptr) GTEST_SKIP() << "no display-less video driver on this machine";
  window->PollEvents();  // whatever the opening itself reported
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "\xC3\xA9t\xC3\xA9");
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  const std::vector<WindowEvent> events = window->PollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, WindowEventType::TextInput);
  EXPECT_EQ(events[0].text, "\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace engine
