// Sprites by name. There are no image files: every name resolves to a picture drawn in code
// by a painter registered here, at whatever pixel size it is shown, so it stays sharp.
//
// Modules register their pictures in one place at start-up (the engine's base set is
// registered by the registry itself). A name that nobody registered draws the placeholder, a
// magenta and black checker with a cross, and is logged once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

// A small painter for pictures: anti-aliased flat shapes composited over each other, in pixel
// coordinates of the picture (origin top-left, y down). Shapes are measured by their distance
// to the pixel centres, so edges are smooth at every size.
class PictureCanvas {
 public:
  PictureCanvas(int width, int height);
  // Paints into `rgba`, `width` * `height` * 4 bytes laid out as an Image's and clear, which the
  // caller keeps (Picture and Take are then empty).
  PictureCanvas(int width, int height, uint8_t* rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The shorter side: pictures scale their strokes by it.
  float Unit() const { return static_cast<float>(width_ < height_ ? width_ : height_); }
  Point2 Center() const { return {width_ * 0.5f, height_ * 0.5f}; }
  RectF Bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

  void Fill(Color color);
  void FillRect(const RectF& rect, Color color);
  void FillRoundedRect(const RectF& rect, float radius, Color color);
  void StrokeRoundedRect(const RectF& rect, float radius, float thickness, Color color);
  void FillCircle(Point2 center, float radius, Color color);
  void Ring(Point2 center, float radius, float thickness, Color color);
  // A segment with round caps.
  void Stroke(Point2 from, Point2 to, float width, Color color);
  void StrokePolyline(const std::vector<Point2>& points, float width, Color color);
  // An arc of a circle from `startDegrees` sweeping `sweepDegrees` (clockwise on screen, 0 is
  // to the right), with butt ends.
  void Arc(Point2 center, float radius, float thickness, float startDegrees, float sweepDegrees,
           Color color);
  // A polygon filled by the even-odd rule.
  void FillPolygon(const std::vector<Point2>& points, Color color);
  // Text from the fonts (symbols, letters) centred in `box`, as large as fits.
  void Glyph(std::string_view utf8, const RectF& box, Color color);

  const Image& Picture() const { return image_; }
  Image Take() { return std::move(image_); }

 private:
  // Composites `color` with coverage from the signed distance `distance(x, y)` (negative
  // inside) over the pixels of `box`.
  template <class Distance>
  void Shade(const RectF& box, Color color, Distance distance);
  void Blend(int x, int y, Color color, float coverage);

  int width_;
  int height_;
  Image image_;
  uint8_t* pixels_;
};

struct SpriteInfo {
  // The size the picture is designed at: the native size of an image showing it, and the
  // scale of its 9-slice border.
  int width = 64;
  int height = 64;
  Borders border;
  std::function<void(PictureCanvas&)> paint;
};

class SpriteRegistry {
 public:
  // The registry of the program, with the engine's base set registered.
  static SpriteRegistry& Instance();

  // Registers or replaces the picture of `name`.
  void Register(std::string name, SpriteInfo info);
  // A picture that is a symbol from the fonts (for instance "♪" or "?"), in `color`.
  void RegisterSymbol(std::string name, std::string utf8, Color color = Color::White());
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // The picture's description; the placeholder's for an unknown name (logged once per name).
  SpriteInfo Resolve(std::string_view name);
  // The picture of `name` painted at `width` x `height` pixels.
  Image Paint(std::string_view name, int width, int height);
  // The same into `rgba`: `width` * `height` * 4 clear bytes laid out as an Image's (so that a
  // picture can be painted straight into the memory it is kept in).
  void PaintInto(std::string_view name, int width, int height, uint8_t* rgba);
  // Grows by one with every registration: what a caller keeps of Resolve is good while this
  // stays the same.
  std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

  // The name that draws the placeholder.
  static constexpr std::string_view kPlaceholder = "Placeholder";

 private:
  SpriteRegistry();
  void RegisterBaseSet();

  mutable std::mutex mutex_;
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::set<std::string, std::less<>> reportedUnknown_;
  std::atomic<std::uint64_t> generation_{0};
};

}  // namespace engine
