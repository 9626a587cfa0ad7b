#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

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

// A frame with something of every kind our loops and SDL draw: translucent fills, sliced
// panels, a turned picture, texts, a line.
DrawList Frame(float iconX) {
  DrawList list;
  list.SetClearColor(Color::FromBytes(30, 40, 60));
  list.FillRect({0, 0, 120, 30}, Color::FromBytes(200, 80, 40));
  list.FillRect({10, 10, 200, 120}, Color{1, 1, 1, 0.4f}, 12);
  SpriteCommand turned;
  turned.sprite = "Gear";
  turned.rect = {140, 20, 60, 60};
  turned.rotation = 30;
  turned.color = Color{0.9f, 0.8f, 0.2f, 0.9f};
  list.Add(turned);
  list.DrawSprite("Star", {iconX, 150, 40, 40}, Color{1, 0.9f, 0.3f, 1});
  list.DrawText("Daily rewards", {20, 200, 200, 40}, 24, Color::White(), HAlign::Center, VAlign::Middle);
  list.DrawLine({20, 260}, {220, 300}, 6, Color{0.2f, 0.9f, 0.5f, 0.8f});
  return list;
}

// The colour channels of a picture: a window shows no alpha.
std::vector<uint8_t> Colours(const Image& image) {
  std::vector<uint8_t> colours;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    if (i % 4 != 3) colours.push_back(image.pixels[i]);
  }
  return colours;
}

// The window's own drawing way shows the pixels every offscreen picture has, also after a
// frame drawn only where it changed, and hands over only that part.
TEST(Window, TheSurfaceWayShowsTheOffscreenPixelsAndHandsOverOnlyWhatChanged) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  LogCapture capture;
  WindowOptions options;
  options.width = 240;
  options.height = 320;
  options.resizable = false;
  options.drawing = DrawingWay::Surface;
  auto window = Window::Open(options);
  if (window == nullptr) GTEST_SKIP() << "no offscreen video driver on this machine";
  ASSERT_EQ(window->Drawing(), DrawingWay::Surface);
  EXPECT_TRUE(capture.Contains("drawing 'surface'"));

  window->Present(Frame(20));
  ASSERT_EQ(window->LastAreas().size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&window->LastAreas()[0], std::array{SDL_Rect{0, 0, 240, 320}}.data()));
  EXPECT_EQ(Colours(window->ReadShown()), Colours(RenderToImage(Frame(20), 240, 320)));

  window->Present(Frame(26));
  long long handed = 0;
  for (const SDL_Rect& r : window->LastAreas()) handed += static_cast<long long>(r.w) * r.h;
  EXPECT_GT(handed, 0);
  EXPECT_LT(handed, 240 * 320 / 10) << "a moved icon hands over about its own box";
  EXPECT_EQ(Colours(window->ReadShown()), Colours(RenderToImage(Frame(26), 240, 320)));
  EXPECT_EQ(window->Capture(Frame(26)).pixels, RenderToImage(Frame(26), 240, 320).pixels);

  // A lost picture is drawn and handed over whole, then changes are again drawn alone.
  window->LosePicture();
  window->Present(Frame(26));
  ASSERT_EQ(window->LastAreas().size(), 1u);
  EXPECT_TRUE(SDL_RectEquals(&window->LastAreas()[0], std::array{SDL_Rect{0, 0, 240, 320}}.data()));
  EXPECT_EQ(Colours(window->ReadShown()), Colours(RenderToImage(Frame(26), 240, 320)));
  window->Present(Frame(32));
  EXPECT_EQ(Colours(window->ReadShown()), Colours(RenderToImage(Frame(32), 240, 320)));
}

TEST(Window, TheDrawingWayIsReadFromItsName) {
  EXPECT_EQ(ParseDrawingWay("auto"), DrawingWay::Auto);
  EXPECT_EQ(ParseDrawingWay("surface"), DrawingWay::Surface);
  EXPECT_EQ(ParseDrawingWay("renderer"), DrawingWay::Renderer);
  EXPECT_EQ(ParseDrawingWay("gl"), std::nullopt);
  for (DrawingWay way : {DrawingWay::Auto, DrawingWay::Surface, DrawingWay::Renderer}) {
    EXPECT_EQ(ParseDrawingWay(DrawingWayName(way)), way);
  }
}

}  // namespace
}  // namespace engine
