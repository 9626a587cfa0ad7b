#include "engine/render/window.h"

#include "engine/base/log.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Infof("render: no display ({}), running without a window", SDL_GetError());
    return nullptr;
  }
  // Without a display SDL may still start a driver that draws nowhere; unless one was asked
  // for by name, that counts as no display.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver != nullptr ? driver : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((name == "offscreen" || name == "dummy" || name == "evdev") &&
      (requested == nullptr || name != requested)) {
    Log::Infof("render: no display (only the '{}' video driver), running without a window", name);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window);
  window->width_ = options.width;
  window->height_ = options.height;
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (window->window_ == nullptr) {
    Log::Infof("render: cannot open a window ({}), running without one", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  window->native_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (window->native_ == nullptr) {
    window->native_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (window->native_ == nullptr) {
    Log::Infof("render: the window has no renderer ({}), running without one", SDL_GetError());
    SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The game always draws at its logical size; SDL scales that to the window, keeping the
  // aspect with bars, and maps mouse positions back into logical pixels.
  SDL_RenderSetLogicalSize(window->native_, options.width, options.height);
  // Text entries read the characters the keyboard layout makes, which only SDL's text input
  // reports. On the desktop it costs nothing to keep it on: no on-screen keyboard opens, and
  // the key events still come as before.
  SDL_StartTextInput();
  window->renderer_ = std::make_unique<SdlRenderer>(window->native_);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->native_, &info);
  Log::Infof("render: window {}x{} on '{}' ({})", options.width, options.height,
             info.name != nullptr ? info.name : "?", name);
  return window;
}

Window::~Window() {
  renderer_.reset();
  if (native_ != nullptr) SDL_DestroyRenderer(native_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (window_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present(const DrawList& list) {
  renderer_->Render(list);
  SDL_RenderPresent(native_);
}

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    WindowEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.type = WindowEventType::Quit;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) continue;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerDown
                                                 : WindowEventType::PointerUp;
        out.x = static_cast<float>(e.button.x);
        out.y = static_cast<float>(e.button.y);
        out.button = e.button.button == SDL_BUTTON_RIGHT    ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : 0;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        out.type = WindowEventType::PointerMove;
        out.x = static_cast<float>(e.motion.x);
        out.y = static_cast<float>(e.motion.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
        out.key = e.key.keysym.sym;
        out.repeat = e.key.repeat != 0;
        break;
      case SDL_TEXTINPUT:
        out.type = WindowEventType::TextInput;
        out.text = e.text.text;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          out.type = WindowEventType::FocusGained;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          out.type = WindowEventType::FocusLost;
        } else {
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            pictureLost_ = true;
          }
          continue;
        }
        break;
      default:
        continue;
    }
    events.push_back(out);
  }
  return events;
}

Image Window::Capture(const DrawList& list) {
  RenderTexture texture(*renderer_, width_, height_);
  return texture.Capture(list);
}

void Window::Minimize() { SDL_MinimizeWindow(window_); }

}  // namespace engine
