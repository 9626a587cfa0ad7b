/*
 * Gives pixel access to a picture in memory and moves it to and from disk through SDL surfaces.
 * Saving wraps the existing bytes without copying them, while loading converts whatever was
 * decoded to RGBA and copies it into a new image. Each surface made here is freed before its
 * function returns.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Widening y first keeps the offset from overflowing int: in a 30000 x 30000 picture the last
  // row starts near byte 3.6 billion.
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  for (int i = 0; i < 4; ++i) p[i] = color.Byte(i);
}

bool SavePng(const Image& image, const std::string& path) {
  if (image.Empty()) {
    Log::Errorf("image: nothing to write to '{}'", path);
    return false;
  }
  // The surface borrows the pixels; IMG_SavePNG only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Errorf("image: cannot wrap the picture for '{}': {}", path, SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Errorf("image: cannot write '{}': {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::optional<Image> LoadImage(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check below, so a failed conversion does not leak the decoded surface.
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because SDL may pad its rows: pitch can exceed w * 4, while the image's
    // rows are packed.
    std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
