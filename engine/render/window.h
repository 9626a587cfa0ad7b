// The desktop window: an SDL2 window whose renderer shows the frame's draw list at a fixed
// logical size, letterboxed when the window is resized to another shape, and whose mouse and
// key events come back in the same logical pixels. Text input is on while the window is open,
// so typed characters come back as text events besides the key events.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Cogmere";
  bool resizable = true;
};

enum class WindowEventType {
  Quit,
  PointerDown,
  PointerMove,
  PointerUp,
  KeyDown,
  KeyUp,
  TextInput,
  FocusGained,
  FocusLost,
};

struct WindowEvent {
  WindowEventType type = WindowEventType::Quit;
  // Logical pixels, origin top-left, for pointer events.
  float x = 0;
  float y = 0;
  int button = 0;  // 0 left, 1 right, 2 middle
  int key = 0;     // the SDL key code of key events
  bool repeat = false;
  // The characters of a text event (UTF-8), as the keyboard layout and input method made them.
  std::string text;
};

class Window {
 public:
  // Opens the window; nothing when there is no display (logged once).
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Draws the list and shows it.
  void Present(const DrawList& list);
  // The events since the last call, in order.
  std::vector<WindowEvent> PollEvents();
  // The list drawn at the window's logical size into a texture and read back.
  Image Capture(const DrawList& list);
  void Minimize();
  SdlRenderer& Renderer() { return *renderer_; }
  // True once after the desktop uncovered, restored or resized the window since the last call:
  // what it showed is gone and must be drawn again.
  bool TakePictureLost() { return std::exchange(pictureLost_, false); }
  // Counts what the window shows as lost, so that the next frame is drawn whole (measuring).
  void LosePicture() { pictureLost_ = true; }

 private:
  Window() = default;
  int width_ = 0;
  int height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* native_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool pictureLost_ = false;
};

}  // namespace engine
