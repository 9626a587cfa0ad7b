// The frame's drawing: one draw list that the UI and the world fill in the draw phase, and
// the screen it is shown on once they are done.
//
// The presenter hooks the runtime's draw phase twice: first (kClearOrder) it empties the
// list, last (kPresentOrder) it hands the list to the screen. Modules that draw add their
// hooks between the two (the default order 0 is). After the last frame the list still holds
// that frame, which is what a screenshot writes.
//
// A frame whose list draws the same picture as the one the screen shows is not handed to the
// screen again: a still puzzle screen costs the making and the comparing of its list only. A
// screen that lost its picture (a window the desktop uncovered) is drawn again regardless.
// Whether a frame changed is decided here, from the list, so no module asks for a redraw.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

class Window;

// Where frames are shown.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Present(const DrawList& list) = 0;
  // The list drawn at the screen's size.
  virtual Image Capture(const DrawList& list) = 0;
  // True once after the screen lost the picture it showed (a window uncovered, restored or
  // resized), so that the next frame is drawn even if nothing in it changed.
  virtual bool TakePictureLost() { return false; }
};

// No display: frames are not drawn, but a capture still draws one offscreen.
class HeadlessScreen : public Screen {
 public:
  HeadlessScreen(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Present(const DrawList&) override {}
  Image Capture(const DrawList& list) override;

 private:
  int width_;
  int height_;
};

class WindowScreen : public Screen {
 public:
  explicit WindowScreen(Window& window) : window_(window) {}
  int Width() const override;
  int Height() const override;
  void Present(const DrawList& list) override;
  Image Capture(const DrawList& list) override;
  bool TakePictureLost() override;

 private:
  Window& window_;
};

class Presenter {
 public:
  static constexpr int kClearOrder = -1000000;
  static constexpr int kPresentOrder = 1000000;

  Presenter(Runtime& runtime, Screen& screen);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // The list the modules draw into this frame.
  DrawList& List() { return list_; }
  Screen& Target() { return screen_; }
  // The last frame drawn at the screen's size (for screenshots and share pictures).
  Image CaptureLastFrame() { return screen_.Capture(list_); }
  // Frames left undrawn because their picture was already shown.
  std::uint64_t UnchangedFrames() const { return unchangedFrames_; }

 private:
  Runtime& runtime_;
  Screen& screen_;
  DrawList list_;
  // A copy of the list last handed to the screen.
  DrawList shown_;
  bool hasShown_ = false;
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  std::uint64_t unchangedFrames_ = 0;
  HookToken clearHook_ = 0;
  HookToken presentHook_ = 0;
};

}  // namespace engine
