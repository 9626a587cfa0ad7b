/*
 * Encodes RGBA pictures as PNG or JPEG bytes in memory and cuts rectangles out of them. Both
 * encoders go through Encode, which wraps the pixels in an SDL surface and lets SDL_image write to
 * a stream backed by a ByteSink. Failures are logged and come back as nullopt.
 */
#include "services/share/picture_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "app/base/debug_log.h"

namespace share_pictures {

namespace {

// An SDL stream that appends what is written to a byte vector.
struct ByteSink {
  std::vector<std::uint8_t> bytes;
  // May lie past the end of `bytes` after a seek; the next write fills the gap with zeros.
  Sint64 position = 0;
};

Sint64 SinkSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<ByteSink*>(rw->hidden.unknown.data1)->bytes.size()); }

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* sink = static_cast<ByteSink*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? sink->position : static_cast<Sint64>(sink->bytes.size());
  if (base + offset < 0) return -1;
  sink->position = base + offset;
  return sink->position;
}

// The stream is write-only, so a read reports zero objects.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites from the current position and grows the vector only when needed: with 10 bytes held
// and position 8, writing 4 bytes gives size 12. SDL expects the number of objects written, not
// bytes.
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* sink = static_cast<ByteSink*>(rw->hidden.unknown.data1);
  const size_t n = size * count;
  const auto end = static_cast<size_t>(sink->position) + n;
  if (sink->bytes.size() < end) sink->bytes.resize(end);
  std::memcpy(sink->bytes.data() + sink->position, data, n);
  sink->position = static_cast<Sint64>(end);
  return count;
}

// Frees the stream alone; the sink belongs to Encode, which reads the bytes after the close.
int SinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// `save` must return 0 on success and close the stream itself, which both encoders request by
// passing 1 to SDL_image.
template <class Save>
std::optional<std::vector<std::uint8_t>> Encode(const engine::Image& image, const char* what, Save save) {
  if (image.Empty()) {
    DebugLog::LogError(std::string("share: no picture to encode as ") + what);
    return std::nullopt;
  }
  // The surface borrows the pixels without copying, so `image` must outlive it, and freeing the
  // surface leaves them alone. RGBA32 means bytes in the order R, G, B, A on any machine.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    DebugLog::LogError(std::string("share: cannot make a surface: ") + SDL_GetError());
    return std::nullopt;
  }
  ByteSink sink;
  SDL_RWops* rw = SDL_AllocRW();
  rw->size = SinkSize;
  rw->seek = SinkSeek;
  rw->read = SinkRead;
  rw->write = SinkWrite;
  rw->close = SinkClose;
  rw->hidden.unknown.data1 = &sink;
  const bool ok = save(surface, rw) == 0;
  SDL_FreeSurface(surface);
  if (!ok || sink.bytes.empty()) {
    DebugLog::LogError(std::string("share: cannot encode the picture as ") + what + ": " + IMG_GetError());
    return std::nullopt;
  }
  // A member is not moved implicitly on return; the explicit move saves copying the whole picture.
  return std::move(sink.bytes);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodePng(const engine::Image& image) {
  return Encode(image, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const engine::Image& image, int quality) {
  // The lambda is not run: Encode stops at the empty picture, logs it and returns nullopt.
  if (image.Empty()) return Encode(image, "JPEG", [](SDL_Surface*, SDL_RWops*) { return -1; });
  // 24-bit colour, as the screenshot is taken.
  engine::Image rgb = image;
  // Alpha is every fourth byte (3, 7, 11 and so on). It is made opaque in the copy, leaving the
  // caller's picture unchanged.
  for (size_t i = 3; i < rgb.pixels.size(); i += 4) rgb.pixels[i] = 255;
  return Encode(rgb, "JPEG", [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

engine::Image CropFromBottomLeft(const engine::Image& image, int x, int y, int w, int h) {
  engine::Image out(w, h);
  // `y` counts up from the bottom while rows are stored from the top. With height 100, y 10 and h
  // 30, `top` is 60, so rows 60 to 89 are copied and the lowest 10 are left out.
  const int top = image.height - y - h;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) out.Set(col, row, image.At(x + col, top + row));
  }
  return out;
}

}  // namespace share_pictures
