/*
 * Draws named pictures in code. A shape method gives Shade a distance function in pixels, Shade
 * turns distance into coverage, and Blend composites the colour over straight-alpha RGBA bytes;
 * Glyph skips Shade and takes its coverage from rendered text. The registry maps names to painters
 * under one mutex. Painting copies the description out through Resolve and runs the painter with
 * the lock released, so a picture may be replaced while an older copy of its painter is still
 * drawing.
 */
#include "engine/render/sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/core/math.h"
#include "engine/render/font_cache.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects the point onto the line and clamps to the ends, which is what gives strokes their round
// caps. From (0,0) to (10,0), the point (13,4) has t = 1.3, clamped to 1, and a distance of 5. A
// segment of zero length takes t = 0 and measures to `a`.
float SegmentDistance(float px, float py, Point2 a, Point2 b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return Length(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Signed distance, negative inside. Symmetry folds the point into one quadrant, and q is its
// offset from the centre of that corner's circle. For a 10 x 10 rectangle at the origin with
// radius 2, the point (9.5, 5) gives q = (1.5, -3) and 1.5 + 0 - 2 = -0.5, half a pixel inside.
float RoundedRectDistance(float px, float py, const RectF& r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  const float qx = std::fabs(px - (r.x + r.w * 0.5f)) - r.w * 0.5f + radius;
  const float qy = std::fabs(py - (r.y + r.h * 0.5f)) - r.h * 0.5f + radius;
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
         radius;
}

// A negative `by` shrinks the rectangle, as StrokeRoundedRect uses it.
RectF Grow(const RectF& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

std::vector<Point2> StarPoints(Point2 c, float outer, float inner, int points) {
  std::vector<Point2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees, which is straight up because y grows downwards. Five points give ten
    // vertices 36 degrees apart, outer and inner in turn.
    const float angle = -kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
  }
  return out;
}

}  // namespace

// ---- PictureCanvas ----

PictureCanvas::PictureCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), image_(width_, height_), pixels_(image_.pixels.data()) {}

// image_ stays default-constructed and the caller's bytes are used directly. A side below 1 is
// raised to 1, so the buffer needs room for at least one pixel even when 0 is passed.
PictureCanvas::PictureCanvas(int width, int height, uint8_t* rgba)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(rgba) {}

// Source-over for straight alpha. The index is not checked: callers clip x and y to the canvas
// first. White at half coverage over opaque black gives oa = 1 and v = 0.5, stored as 128.
void PictureCanvas::Blend(int x, int y, Color c, float coverage) {
  const float sa = c.a * coverage;
  if (sa <= 0) return;
  uint8_t* p = pixels_ + (static_cast<size_t>(y) * width_ + x) * 4;
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  auto channel = [&](int i, float s) {
    const float d = p[i] / 255.0f;
    // Dividing by the resulting alpha undoes the weighting. Over a clear pixel the colour comes
    // out as `s` itself and only alpha carries the coverage, so smooth edges get no dark fringe.
    const float v = oa > 0 ? (s * sa + d * da * (1 - sa)) / oa : 0;
    p[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  channel(0, c.r);
  channel(1, c.g);
  channel(2, c.b);
  p[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

template <class Distance>
void PictureCanvas::Shade(const RectF& box, Color color, Distance distance) {
  // One extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
  // the shape. The clip to the canvas is what keeps Blend within the buffer.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y - 1)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.Right() + 1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.Bottom() + 1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // A pixel centre on the edge gets 0.5, half a pixel inside gets 1, half a pixel outside gets
      // 0. With a left edge at x = 2.25, pixel 2 has its centre at 2.5, so d = -0.25 and coverage
      // is 0.75, the share of the pixel covered.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, color, coverage);
    }
  }
}

void PictureCanvas::Fill(Color color) { FillRect(Bounds(), color); }

void PictureCanvas::FillRect(const RectF& rect, Color color) {
  FillRoundedRect(rect, 0, color);
}

void PictureCanvas::FillRoundedRect(const RectF& rect, float radius, Color color) {
  Shade(rect, color, [&](float x, float y) { return RoundedRectDistance(x, y, rect, radius); });
}

void PictureCanvas::StrokeRoundedRect(const RectF& rect, float radius, float thickness,
                                      Color color) {
  // The stroke lies wholly inside `rect`: the midline is inset by half the thickness and its
  // radius reduced as much. Radius 10 and thickness 4 give a midline radius of 8, with corners of
  // 10 outside and 6 inside.
  const float half = thickness * 0.5f;
  const RectF mid = Grow(rect, -half);
  Shade(rect, color, [&](float x, float y) {
    return std::fabs(RoundedRectDistance(x, y, mid, std::max(0.0f, radius - half))) - half;
  });
}

void PictureCanvas::FillCircle(Point2 c, float radius, Color color) {
  Shade({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, color,
        [&](float x, float y) { return Length(x - c.x, y - c.y) - radius; });
}

void PictureCanvas::Ring(Point2 c, float radius, float thickness, Color color) {
  // `radius` is the outer edge and the band grows inwards: radius 32 with thickness 8 covers 24 to
  // 32.
  const float mid = radius - thickness * 0.5f;
  Shade({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, color, [&](float x, float y) {
    return std::fabs(Length(x - c.x, y - c.y) - mid) - thickness * 0.5f;
  });
}

void PictureCanvas::Stroke(Point2 a, Point2 b, float width, Color color) {
  const float h = width * 0.5f;
  const RectF box{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + width,
                  std::fabs(a.y - b.y) + width};
  Shade(box, color, [&](float x, float y) { return SegmentDistance(x, y, a, b) - h; });
}

namespace {
// The smallest rectangle holding every point (at least one).
RectF BoundsOf(const std::vector<Point2>& points) {
  float minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
  for (Point2 p : points) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

void PictureCanvas::StrokePolyline(const std::vector<Point2>& points, float width, Color color) {
  // The distance function reads the first two points unchecked, so a shorter list must stop here.
  if (points.size() < 2) return;
  const float h = width * 0.5f;
  const RectF b = BoundsOf(points);
  // One pass over the union, so overlapping segments do not darken their joints.
  Shade({b.x - h, b.y - h, b.w + width, b.h + width}, color,
        [&](float x, float y) {
          float d = SegmentDistance(x, y, points[0], points[1]);
          for (size_t i = 2; i < points.size(); ++i) {
            d = std::min(d, SegmentDistance(x, y, points[i - 1], points[i]));
          }
          return d - h;
        });
}

void PictureCanvas::Arc(Point2 c, float radius, float thickness, float startDegrees,
                        float sweepDegrees, Color color) {
  const float mid = radius - thickness * 0.5f;
  const float start = startDegrees * kPi / 180;
  const float sweep = std::clamp(sweepDegrees, -360.0f, 360.0f) * kPi / 180;
  Shade({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, color, [&](float x, float y) {
    // Angles are measured from the start of the arc, mirrored for a negative sweep, and wrapped
    // into one turn. With start 180, a pixel straight above the centre has atan2 = -90, becomes
    // -270 and wraps to 90, so a sweep of 180 includes it.
    float angle = std::atan2(y - c.y, x - c.x) - start;
    if (sweep < 0) angle = -angle;
    angle = std::fmod(angle, 2 * kPi);
    if (angle < 0) angle += 2 * kPi;
    const float ring = std::fabs(Length(x - c.x, y - c.y) - mid) - thickness * 0.5f;
    if (angle <= std::fabs(sweep)) return ring;
    // Outside the sweep: distance to the nearer butt end, measured along the circle.
    const float past = std::min(angle - std::fabs(sweep), 2 * kPi - angle) * mid;
    // The larger value intersects the ring with the end limit. For a sweep of 90 degrees, a pixel
    // at 350 is 10 degrees short of the start, not 260 past the end, so `past` is about 0.17 *
    // mid.
    return std::max(ring, past);
  });
}

void PictureCanvas::FillPolygon(const std::vector<Point2>& points, Color color) {
  if (points.size() < 3) return;
  Shade(BoundsOf(points), color, [&](float x, float y) {
    float d = 1e9f;
    bool inside = false;
    // `j` trails `i` and begins at the last point, so the closing edge is included and callers
    // need not repeat the first point. The nearest edge gives the size of the distance, the parity
    // of ray crossings its sign.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point2 a = points[i];
      const Point2 b = points[j];
      d = std::min(d, SegmentDistance(x, y, a, b));
      if (EdgeCrossesRayRight(a.x, a.y, b.x, b.y, x, y)) inside = !inside;
    }
    return inside ? -d : d;
  });
}

void PictureCanvas::Glyph(std::string_view utf8, const RectF& box, Color color) {
  using render_detail::FontCache;
  const int size = render_detail::PixelSize(box.h * 0.8f);
  TTF_Font* primary = FontCache::Instance().Get("", size);
  const auto runs = FontCache::Instance().SplitByFont(utf8, primary, size);
  std::vector<SDL_Surface*> surfaces;
  int totalW = 0;
  int maxH = 0;
  for (const auto& run : runs) {
    // A run that has no font or fails to render is left out of the total width too, so the
    // remaining runs are still centred.
    if (run.font == nullptr) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s == nullptr) continue;
    // RGBA32 means the byte order R, G, B, A on every platform, so alpha can be read at offset 3
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (rgba == nullptr) continue;
    surfaces.push_back(rgba);
    totalW += rgba->w;
    maxH = std::max(maxH, rgba->h);
  }
  if (totalW > 0 && maxH > 0) {
    // Text is only ever shrunk. At 80 x 60 in a 64 x 64 box the factors are 1, 0.8 and 1.07, so
    // 0.8 wins and the result is 64 x 48.
    const float scale = std::min({1.0f, box.w / static_cast<float>(totalW), box.h / static_cast<float>(maxH)});
    const float drawnW = static_cast<float>(totalW) * scale;
    const float drawnH = static_cast<float>(maxH) * scale;
    const float ox = box.x + (box.w - drawnW) * 0.5f;
    const float oy = box.y + (box.h - drawnH) * 0.5f;
    int penX = 0;
    for (SDL_Surface* s : surfaces) {
      SDL_LockSurface(s);
      const auto* px = static_cast<const uint8_t*>(s->pixels);
      // Nearest sampling of the glyph's coverage; pictures are painted at their shown size,
      // so the scale is rarely far from one.
      const int x0 = static_cast<int>(std::floor(ox + penX * scale));
      const int x1 = static_cast<int>(std::ceil(ox + (penX + s->w) * scale));
      const int y0 = static_cast<int>(std::floor(oy));
      const int y1 = static_cast<int>(std::ceil(oy + s->h * scale));
      for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
          // Maps the pixel centre back to unscaled text pixels; penX is in those units as well, so
          // it is subtracted after the division.
          const int sx = static_cast<int>((static_cast<float>(x) + 0.5f - ox) / scale) - penX;
          const int sy = static_cast<int>((static_cast<float>(y) + 0.5f - oy) / scale);
          // The target range was rounded outwards, so its border pixels can map outside the
          // surface.
          if (sx < 0 || sy < 0 || sx >= s->w || sy >= s->h) continue;
          const uint8_t a = px[static_cast<ptrdiff_t>(sy) * s->pitch + sx * 4 + 3];
          if (a > 0) Blend(x, y, color, a / 255.0f);
        }
      }
      SDL_UnlockSurface(s);
      penX += s->w;
    }
  }
  // The converted surfaces are owned here and must be freed even when nothing was drawn.
  for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
}

// ---- SpriteRegistry ----

SpriteRegistry& SpriteRegistry::Instance() {
  static SpriteRegistry registry;
  return registry;
}

SpriteRegistry::SpriteRegistry() { RegisterBaseSet(); }

void SpriteRegistry::Register(std::string name, SpriteInfo info) {
  std::lock_guard lock(mutex_);
  sprites_[std::move(name)] = std::move(info);
  // Raised after the map has changed. A reader that takes the generation before calling Resolve,
  // as SpriteMetricsCache does, can at worst pair an old number with new data, and then simply
  // looks up again.
  generation_.fetch_add(1, std::memory_order_release);
}

void SpriteRegistry::RegisterSymbol(std::string name, std::string utf8, Color color) {
  SpriteInfo info;
  // The text is moved into the painter because it is drawn long after this call returns.
  info.paint = [utf8 = std::move(utf8), color](PictureCanvas& c) {
    c.Glyph(utf8, c.Bounds(), color);
  };
  Register(std::move(name), std::move(info));
}

bool SpriteRegistry::Has(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return sprites_.find(name) != sprites_.end();
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [name, info] : sprites_) names.push_back(name);
  return names;
}

SpriteInfo SpriteRegistry::Resolve(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (reportedUnknown_.insert(std::string(name)).second) {
    // This runs with mutex_ held, and the mutex is not recursive, so logging must not call back
    // into the registry.
    Log::Warningf("render: unknown sprite '{}', drawing the placeholder", name);
  }
  // Dereferenced without a check: the constructor stores the placeholder and no method erases
  // entries. Any code that removes sprites must keep this one.
  return sprites_.find(kPlaceholder)->second;
}

Image SpriteRegistry::Paint(std::string_view name, int width, int height) {
  const SpriteInfo info = Resolve(name);
  PictureCanvas canvas(width, height);
  // Resolve has already released the lock, so a painter may use the registry itself. A description
  // with no painter leaves the canvas as it was created.
  if (info.paint) info.paint(canvas);
  return canvas.Take();
}

void SpriteRegistry::PaintInto(std::string_view name, int width, int height, uint8_t* rgba) {
  const SpriteInfo info = Resolve(name);
  PictureCanvas canvas(width, height, rgba);
  if (info.paint) info.paint(canvas);
}

// The pictures every screen can count on. Shapes are white so that the colour of the command
// tints them; the coin and the placeholder carry their own colours.
void SpriteRegistry::RegisterBaseSet() {
  const Color white = Color::White();
  // Writes the map without the lock and without raising the generation, which holds only while the
  // constructor is the sole caller. A metrics cache starts at the largest 64-bit value, so it
  // still looks up at generation 0.
  auto add = [&](std::string name, std::function<void(PictureCanvas&)> paint, float border = 0,
                 int w = 64, int h = 64) {
    SpriteInfo info;
    info.width = w;
    info.height = h;
    info.border = {border, border, border, border};
    info.paint = std::move(paint);
    sprites_[std::move(name)] = std::move(info);
  };

  add(std::string(kPlaceholder), [](PictureCanvas& c) {
    // At least 2, so the loops advance on tiny pictures. A 64-pixel picture gets cells of 8; cells
    // that overhang the edge are clipped by Shade.
    const int cell = std::max(2, static_cast<int>(c.Unit() / 8));
    for (int y = 0; y < c.Height(); y += cell) {
      for (int x = 0; x < c.Width(); x += cell) {
        const bool odd = ((x / cell) + (y / cell)) % 2 != 0;
        c.FillRect({static_cast<float>(x), static_cast<float>(y), static_cast<float>(cell),
                    static_cast<float>(cell)},
                   odd ? Color{0, 0, 0, 1} : Color{1, 0, 1, 1});
      }
    }
    const float w = std::max(1.5f, c.Unit() * 0.06f);
    c.Stroke({0, 0}, {static_cast<float>(c.Width()), static_cast<float>(c.Height())}, w, Color::White());
    c.Stroke({static_cast<float>(c.Width()), 0}, {0, static_cast<float>(c.Height())}, w, Color::White());
  });
  add("White", [=](PictureCanvas& c) { c.Fill(white); }, 0, 16, 16);
  // At the design size the corner radius is 64 * 0.25 = 16, equal to the border, so the curves
  // stay within the 9-slice corners. Change the two together; the same goes for RoundedFrame.
  add("RoundedRect", [=](PictureCanvas& c) {
    c.FillRoundedRect(c.Bounds(), c.Unit() * 0.25f, white);
  }, 16);
  add("RoundedFrame", [=](PictureCanvas& c) {
    c.StrokeRoundedRect(c.Bounds(), c.Unit() * 0.25f, c.Unit() * 0.08f, white);
  }, 16);
  add("Circle", [=](PictureCanvas& c) { c.FillCircle(c.Center(), c.Unit() * 0.5f, white); });
  add("Ring", [=](PictureCanvas& c) {
    c.Ring(c.Center(), c.Unit() * 0.5f, c.Unit() * 0.12f, white);
  });
  add("Triangle", [=](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillPolygon({{w * 0.5f, 0}, {w, h}, {0, h}}, white);
  });
  add("Arrow", [=](PictureCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.FillPolygon({{0, h * 0.38f}, {w * 0.55f, h * 0.38f}, {w * 0.55f, h * 0.12f}, {w, h * 0.5f},
                   {w * 0.55f, h * 0.88f}, {w * 0.55f, h * 0.62f}, {0, h * 0.62f}},
                  white);
  });
  add("Star", [=](PictureCanvas& c) {
    // Set slightly below the middle because a five-pointed star reaches higher than it does low:
    // on a square it spans about 0.04 to 0.94 of the height.
    const Point2 center{c.Width() * 0.5f, c.Height() * 0.54f};
    c.FillPolygon(StarPoints(center, c.Unit() * 0.5f, c.Unit() * 0.2f, 5), white);
  });
  add("Check", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.StrokePolyline({{u * 0.18f, u * 0.52f}, {u * 0.42f, u * 0.76f}, {u * 0.84f, u * 0.26f}},
                     u * 0.14f, white);
  });
  add("Cross", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.Stroke({u * 0.2f, u * 0.2f}, {u * 0.8f, u * 0.8f}, u * 0.14f, white);
    c.Stroke({u * 0.8f, u * 0.2f}, {u * 0.2f, u * 0.8f}, u * 0.14f, white);
  });
  add("Lock", [=](PictureCanvas& c) {
    const float u = c.Unit();
    // The arc's midline radius is 0.26 - 0.05 = 0.21, so its ends meet the two legs at 0.5 - 0.21
    // = 0.29 and 0.71. The body is painted from 0.46 and covers the round caps of the legs.
    c.Arc({u * 0.5f, u * 0.42f}, u * 0.26f, u * 0.1f, 180, 180, white);
    c.Stroke({u * 0.29f, u * 0.42f}, {u * 0.29f, u * 0.5f}, u * 0.1f, white);
    c.Stroke({u * 0.71f, u * 0.42f}, {u * 0.71f, u * 0.5f}, u * 0.1f, white);
    c.FillRoundedRect({u * 0.15f, u * 0.46f, u * 0.7f, u * 0.48f}, u * 0.08f, white);
  });
  add("Coin", [](PictureCanvas& c) {
    const float u = c.Unit();
    // Painted from the rim inwards; each opaque layer covers the one before, so the order matters.
    c.FillCircle(c.Center(), u * 0.5f, Color::FromBytes(214, 150, 20));
    c.FillCircle(c.Center(), u * 0.42f, Color::FromBytes(255, 200, 50));
    c.Ring(c.Center(), u * 0.34f, u * 0.04f, Color::FromBytes(214, 150, 20));
    c.FillPolygon(StarPoints(c.Center(), u * 0.2f, u * 0.09f, 5), Color::FromBytes(255, 236, 150));
  });
  add("Gear", [=](PictureCanvas& c) {
    const float u = c.Unit();
    const Point2 o = c.Center();
    c.Ring(o, u * 0.4f, u * 0.22f, white);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
      const float angle = static_cast<float>(i) * 2 * kPi / kTeeth;
      const float dx = std::cos(angle), dy = std::sin(angle);
      const float half = u * 0.08f;
      // Teeth start at 0.3, inside the ring that spans 0.18 to 0.4, so no gap shows at their
      // roots.
      const float inner = u * 0.3f, outer = u * 0.5f;
      c.FillPolygon({{o.x + dx * inner - dy * half, o.y + dy * inner + dx * half},
                     {o.x + dx * outer - dy * half, o.y + dy * outer + dx * half},
                     {o.x + dx * outer + dy * half, o.y + dy * outer - dx * half},
                     {o.x + dx * inner + dy * half, o.y + dy * inner - dx * half}},
                    white);
    }
  });
  // Pipe strokes: a band of a third of the tile joining the named sides.
  const float band = 0.34f;
  // The band runs from 0.33 to 0.67 of the tile. All pipe pieces must meet the tile's sides at
  // this span to join up.
  add("PipeStraight", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRect({u * (0.5f - band / 2), 0, u * band, u}, white);
  });
  add("PipeCorner", [=](PictureCanvas& c) {
    const float u = c.Unit();
    // Centred on the top right corner with radii 0.33 to 0.67, sweeping from straight down to the
    // left, so it meets the top and right sides exactly where the straight bands do.
    c.Arc({u, 0}, u * (0.5f + band / 2), u * band, 90, 90, white);
  });
  add("PipeTee", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRect({u * (0.5f - band / 2), 0, u * band, u}, white);
    c.FillRect({u * 0.5f, u * (0.5f - band / 2), u * 0.5f, u * band}, white);
  });
  add("PipeCross", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRect({u * (0.5f - band / 2), 0, u * band, u}, white);
    c.FillRect({0, u * (0.5f - band / 2), u, u * band}, white);
  });
  add("PipeEnd", [=](PictureCanvas& c) {
    const float u = c.Unit();
    c.FillRect({u * (0.5f - band / 2), 0, u * band, u * 0.5f}, white);
    c.FillCircle(c.Center(), u * 0.3f, white);
  });
  const std::pair<const char*, const char*> symbols[] = {
      {"Music", "\u266A"}, {"Question", "?"}, {"Play", "\u25B6"},
      {"Home", "\u2302"},  {"Refresh", "\u21BB"}, {"Heart", "\u2665"}};
  for (const auto& [name, text] : symbols) {
    SpriteInfo info;
    // Glyph expects UTF-8, so these literals rely on the compiler encoding ordinary strings that
    // way.
    info.paint = [text = std::string(text)](PictureCanvas& c) {
      c.Glyph(text, c.Bounds(), Color::White());
    };
    sprites_[name] = std::move(info);
  }
}

}  // namespace engine
