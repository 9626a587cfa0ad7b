#include "engine/render/window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace engine {

std::optional<DrawingWay> ParseDrawingWay(std::string_view text) {
  if (text == "auto") return DrawingWay::Auto;
  if (text == "surface") return DrawingWay::Surface;
  if (text == "renderer") return DrawingWay::Renderer;
  return std::nullopt;
}

std::string_view DrawingWayName(DrawingWay way) {
  switch (way) {
    case DrawingWay::Auto: return "auto";
    case DrawingWay::Surface: return "surface";
    case DrawingWay::Renderer: return "renderer";
  }
  return "auto";
}

namespace {

// A kernel graphics device: without one, any GL there is draws on the processor.
bool HasGraphicsDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}

// The name of the GL renderer behind an SDL renderer, when it is a GL one.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "";
  if (!std::string_view(info.name).starts_with("opengl")) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get != nullptr ? get(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// A renderer that draws on the processor after all: SDL's software one, or GL on a software
// rasteriser.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) return true;
  const std::string gl = GlRendererName(renderer);
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (gl.find(software) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

bool Window::OpenRenderer(Uint32 flags) {
  native_ = SDL_CreateRenderer(window_, -1, flags);
  if (native_ == nullptr) native_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (native_ == nullptr) return false;
  // The game always draws at its logical size; SDL scales that to the window, keeping the
  // aspect with bars, and maps mouse positions back into logical pixels.
  SDL_RenderSetLogicalSize(native_, width_, height_);
  renderer_ = std::make_unique<SdlRenderer>(native_);
  return true;
}

bool Window::OpenSurface() {
  // The window surface shown as it is, never through a renderer (which loads a GL stack).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  return shown != nullptr && MakeFrame(shown);
}

bool Window::DrawsInto(const SDL_Surface* shown) const {
  // Our loops draw ARGB words; a window surface of 32-bit words with the colours where they
  // have them is drawn on as it is (its top byte is padding or, here, alpha the window ignores).
  const SDL_PixelFormat* f = shown->format;
  return shown->w == width_ && shown->h == height_ && f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u &&
         f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu && shown->pitch % 4 == 0;
}

bool Window::MakeFrame(SDL_Surface* shown) {
  frame_.reset();
  frameOver_ = nullptr;
  framePixels_ = nullptr;
  if (DrawsInto(shown)) {
    frame_ = OffscreenTarget::Over(shown->pixels, width_, height_, shown->pitch);
    if (frame_) {
      frameOver_ = shown;
      framePixels_ = shown->pixels;
    }
  }
  if (!frame_) frame_ = OffscreenTarget::Create(width_, height_);
  if (!frame_) return false;
  SDL_SetSurfaceBlendMode(frame_->Surface(), SDL_BLENDMODE_NONE);
  frameStale_ = false;
  wholeLost_ = true;
  return true;
}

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
  auto create = [&] {
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    return window->window_ != nullptr;
  };
  auto fail = [&](std::string_view what) {
    Log::Infof("render: {} ({}), running without a window", what, SDL_GetError());
    window->renderer_.reset();
    if (window->native_ != nullptr) SDL_DestroyRenderer(window->native_);
    window->native_ = nullptr;
    if (window->window_ != nullptr) SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  };

  std::string why = "forced";
  DrawingWay way = options.drawing;
  if (!create()) return fail("cannot open a window");
  if (way == DrawingWay::Auto) {
    why = "chosen: no graphics device";
    way = DrawingWay::Surface;
    if (HasGraphicsDevice()) {
      // Only a renderer made tells whether it draws in hardware; one that does not is let go,
      // with the window it touched.
      if (window->OpenRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) &&
          !DrawsInSoftware(window->native_)) {
        why = "chosen: a hardware renderer";
        way = DrawingWay::Renderer;
      } else {
        why = "chosen: the renderer draws in software";
        window->renderer_.reset();
        if (window->native_ != nullptr) SDL_DestroyRenderer(window->native_);
        window->native_ = nullptr;
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
        if (!create()) return fail("cannot open a window");
      }
    }
  }
  if (way == DrawingWay::Surface && !window->OpenSurface()) {
    Log::Warningf("render: the window has no surface to draw on ({}), drawing with a renderer", SDL_GetError());
    why = "the surface failed";
    way = DrawingWay::Renderer;
  }
  if (way == DrawingWay::Renderer && window->native_ == nullptr && !window->OpenRenderer(SDL_RENDERER_PRESENTVSYNC)) {
    return fail("the window has no renderer");
  }
  window->way_ = way;
  // Text entries read the characters the keyboard layout makes, which only SDL's text input
  // reports. On the desktop it costs nothing to keep it on: no on-screen keyboard opens, and
  // the key events still come as before.
  SDL_StartTextInput();
  std::string detail;
  if (way == DrawingWay::Surface) {
    detail = "our pixel loops, only what changed, on the window surface";
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->native_, &info);
    detail = fmt::format("SDL's '{}' renderer", info.name != nullptr ? info.name : "?");
    if (const std::string gl = GlRendererName(window->native_); !gl.empty()) detail += " on " + gl;
  }
  Log::Infof("render: window {}x{} on '{}', drawing '{}' ({}; {})", options.width, options.height, name,
             DrawingWayName(way), detail, why);
  return window;
}

Window::~Window() {
  frame_.reset();
  renderer_.reset();
  if (native_ != nullptr) SDL_DestroyRenderer(native_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (window_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Rect Window::Placement(const SDL_Surface* shown) const {
  if (shown->w == width_ && shown->h == height_) return SDL_Rect{0, 0, width_, height_};
  const double scale = std::min(static_cast<double>(shown->w) / width_, static_cast<double>(shown->h) / height_);
  const int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
  return SDL_Rect{(shown->w - w) / 2, (shown->h - h) / 2, w, h};
}

void Window::ToLogical(float& x, float& y) const {
  if (way_ != DrawingWay::Surface) return;  // the renderer maps them itself
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0 || (w == width_ && h == height_)) return;
  SDL_Surface probe{};
  probe.w = w;
  probe.h = h;
  const SDL_Rect place = Placement(&probe);
  x = (x - static_cast<float>(place.x)) * static_cast<float>(width_) / static_cast<float>(place.w);
  y = (y - static_cast<float>(place.y)) * static_cast<float>(height_) / static_cast<float>(place.h);
}

void Window::Present(const DrawList& list) {
  if (way_ == DrawingWay::Renderer) {
    renderer_->Render(list);
    SDL_RenderPresent(native_);
    areas_ = {SDL_Rect{0, 0, width_, height_}};
    return;
  }
  // Made again by SDL after the window changed size.
  SDL_Surface* shown = SDL_GetWindowSurface(window_);
  if (shown == nullptr) return;
  // The frame is drawn straight into the window surface where it has the frame's size, else
  // into a surface of its own that is then copied (and scaled) into it.
  const bool over = frameOver_ != nullptr;
  if (frameStale_ || over != DrawsInto(shown) ||
      (over && (shown != frameOver_ || shown->pixels != framePixels_))) {
    if (!MakeFrame(shown)) return;
  }
  areas_ = frame_->Renderer().RenderChanges(list);
  if (frameOver_ != nullptr) {
    if (wholeLost_) {
      SDL_UpdateWindowSurface(window_);
      wholeLost_ = false;
    } else if (!areas_.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, areas_.data(), static_cast<int>(areas_.size()));
    }
    return;
  }
  const SDL_Rect place = Placement(shown);
  if (wholeLost_ || place.w != width_ || place.h != height_) {
    if (place.w != shown->w || place.h != shown->h) SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    SDL_Rect to = place;
    if (place.w == width_ && place.h == height_) {
      SDL_BlitSurface(frame_->Surface(), nullptr, shown, &to);
    } else {
      SDL_BlitScaled(frame_->Surface(), nullptr, shown, &to);
    }
    SDL_UpdateWindowSurface(window_);
    wholeLost_ = false;
    return;
  }
  if (areas_.empty()) return;
  std::vector<SDL_Rect> handed;
  handed.reserve(areas_.size());
  for (const SDL_Rect& area : areas_) {
    SDL_Rect from = area;
    SDL_Rect to{area.x + place.x, area.y + place.y, area.w, area.h};
    SDL_BlitSurface(frame_->Surface(), &from, shown, &to);
    handed.push_back(SDL_Rect{area.x + place.x, area.y + place.y, area.w, area.h});
  }
  SDL_UpdateWindowSurfaceRects(window_, handed.data(), static_cast<int>(handed.size()));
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
        ToLogical(out.x, out.y);
        out.button = e.button.button == SDL_BUTTON_RIGHT    ? 1
                     : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                            : 0;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        out.type = WindowEventType::PointerMove;
        out.x = static_cast<float>(e.motion.x);
        out.y = static_cast<float>(e.motion.y);
        ToLogical(out.x, out.y);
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
            wholeLost_ = true;
            // SDL makes the window surface again at the new size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) frameStale_ = true;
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
  // The surface way draws as every offscreen picture does: the same pixels.
  if (way_ == DrawingWay::Surface) return RenderToImage(list, width_, height_);
  RenderTexture texture(*renderer_, width_, height_);
  return texture.Capture(list);
}

Image Window::ReadShown() const {
  SDL_Surface* shown = way_ == DrawingWay::Surface ? SDL_GetWindowSurface(window_) : nullptr;
  if (shown == nullptr) return {};
  Image image(shown->w, shown->h);
  if (SDL_LockSurface(shown) != 0) return {};
  const int failed = SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                                       SDL_PIXELFORMAT_RGBA32, image.pixels.data(), shown->w * 4);
  SDL_UnlockSurface(shown);
  if (failed != 0) return {};
  // A window surface without alpha reads as opaque.
  if (shown->format->Amask == 0) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  }
  return image;
}

void Window::LosePicture() {
  pictureLost_ = true;
  wholeLost_ = true;
  if (frame_) frame_->Renderer().Invalidate();
}

void Window::Minimize() { SDL_MinimizeWindow(window_); }

}  // namespace engine
