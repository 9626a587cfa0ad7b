// The desktop window: an SDL2 window that shows the frame's draw list at a fixed logical
// size, letterboxed when the window is resized to another shape, and whose mouse and key
// events come back in the same logical pixels. Text input is on while the window is open,
// so typed characters come back as text events besides the key events.
//
// It draws one of two ways, chosen when it opens and named in the log:
// - "surface": our own renderer draws with its pixel loops (the pixels of every offscreen
//   picture), only where the frame changed, straight into a window surface made without any
//   GL stack (into a surface in memory that is scaled into it when the window has another
//   size), and only those rectangles are handed to the window. Where no hardware renderer
//   exists this is the fastest way by far.
// - "renderer": SDL's accelerated renderer draws the whole list each frame.
// Auto picks "renderer" only where the machine has a graphics device whose renderer is not a
// software rasteriser.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace engine {

enum class DrawingWay { Auto, Surface, Renderer };

// "auto", "surface" or "renderer"; nothing for another text.
std::optional<DrawingWay> ParseDrawingWay(std::string_view text);
std::string_view DrawingWayName(DrawingWay way);

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Cogmere";
  bool resizable = true;
  DrawingWay drawing = DrawingWay::Auto;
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

  // Draws the list and shows it (on the surface way, only what changed since the last one).
  void Present(const DrawList& list);
  // The way chosen when the window opened (never Auto).
  DrawingWay Drawing() const { return way_; }
  // The rectangles (logical pixels) the last Present handed to the window.
  const std::vector<SDL_Rect>& LastAreas() const { return areas_; }
  // The events since the last call, in order.
  std::vector<WindowEvent> PollEvents();
  // The list drawn at the window's logical size into a texture and read back.
  Image Capture(const DrawList& list);
  // What the window surface shows now, at its own size (the surface way; empty on the other).
  Image ReadShown() const;
  void Minimize();
  // True once after the desktop uncovered, restored or resized the window since the last call:
  // what it showed is gone and must be drawn again.
  bool TakePictureLost() { return std::exchange(pictureLost_, false); }
  // Forgets what the window shows and what was drawn for it: the next frame is drawn whole and
  // handed over whole, as after the first (for measuring).
  void LosePicture();

 private:
  Window() = default;
  bool OpenRenderer(Uint32 flags);
  bool OpenSurface();
  // Whether the frame can be drawn straight into `shown` (the logical size, ARGB words).
  bool DrawsInto(const SDL_Surface* shown) const;
  // Makes the frame our renderer draws for the window surface `shown` (what it learnt of the
  // pictures starts again).
  bool MakeFrame(SDL_Surface* shown);
  // The logical frame's place in the window surface (letterboxed when the shapes differ).
  SDL_Rect Placement(const SDL_Surface* shown) const;
  // A pointer position in window pixels as logical pixels.
  void ToLogical(float& x, float& y) const;

  int width_ = 0;
  int height_ = 0;
  DrawingWay way_ = DrawingWay::Renderer;
  SDL_Window* window_ = nullptr;
  // The renderer way.
  SDL_Renderer* native_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  // The surface way: the frame at its logical size, drawn by our renderer, over the window
  // surface `frameOver_` (whose pixels were at `framePixels_`) or, when that is null, in
  // memory of its own.
  std::unique_ptr<OffscreenTarget> frame_;
  const SDL_Surface* frameOver_ = nullptr;
  const void* framePixels_ = nullptr;
  // The window changed size: its surface is made again, and the frame with it.
  bool frameStale_ = false;
  std::vector<SDL_Rect> areas_;
  bool pictureLost_ = false;
  // What the window surface shows is gone (or never was): the next Present copies it whole.
  bool wholeLost_ = true;
};

}  // namespace engine
