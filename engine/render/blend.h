// Pixel loops of our own for the kinds of drawing that SDL's software renderer does one pixel
// at a time: a translucent fill and a copy tinted by a colour (its generic blitter), an
// untinted blended copy (its alpha blitter, which rounds another way) and a turned (textured
// triangle) copy. They write exactly the pixels SDL writes (the same integer rounding at each step),
// several pixels at a time, so that a frame's full-screen layers and large panels cost a
// fraction of the time. Pixels are 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888) in rows
// `pitch` pixels apart.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::render_detail {

struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

// The ARGB word of a colour.
constexpr uint32_t ArgbPixel(Rgba8 c) {
  return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The loops use the widest integer vectors the processor has; a test can ask for narrower
// ones (or none) to check that each gives the same pixels.
enum class VectorLoops { Widest, Sse2, Scalar };
void UseVectorLoops(VectorLoops loops);

// Blends `color` (straight alpha) over `width` x `height` pixels: each channel becomes
// color * a / 255 + dst * (255 - a) / 255, the alpha a + dst * (255 - a) / 255.
void BlendFill(uint32_t* dst, int pitch, int width, int height, Rgba8 color);

// Writes `pixel` over `width` x `height` pixels (an opaque fill).
void FillSolid(uint32_t* dst, int pitch, int width, int height, uint32_t pixel);

// Blends `width` x `height` texels of `src` over `dst`, each texel first multiplied channel by
// channel by `tint` (/ 255), then its colour by its own alpha, as a tinted blended copy does.
void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                 int height, Rgba8 tint);

// Blends `width` x `height` texels of `src` over `dst` as an untinted blended copy does: a
// clear texel leaves the target, an opaque one replaces it, and otherwise each channel becomes
// s * a / 256 + dst * (255 - a) / 256 (each product rounded down; the alpha with 255 for s).
void BlendPlain(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height);

// A picture's texels cut, row by row, into runs that draw alike: clear texels leave the target
// as it is, a solid run (one texel repeated) is a fill, and only mixed runs are blended texel
// by texel. A sliced panel is mostly solid, a text mostly clear.
struct TexelRuns {
  enum class Kind : uint8_t { Clear, Solid, Mixed };
  struct Run {
    int start = 0;
    int length = 0;
    Kind kind = Kind::Mixed;
    uint32_t texel = 0;  // of a solid run
  };
  std::vector<Run> runs;
  std::vector<uint32_t> rowStart;  // the first run of each row; one more entry at the end

  static TexelRuns Of(const uint32_t* texels, int width, int height);
  bool Empty() const { return rowStart.empty(); }
};

// A rectangle of texels.
struct TexelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// A large rectangle of a picture (`width` wide, rows `width` apart) whose texels are all opaque
// (empty when there is none worth having): the widest opaque stretch of the middle row, grown
// up and down while the rows stay opaque across it. A panel's inside, a square icon.
TexelRect OpaqueCore(const uint32_t* texels, int width, int height);

// BlendTinted of the `width` x `height` texels from (`srcX`, `srcY`) of a picture
// (`texels`, `srcPitch` wide, cut into `runs`), drawing each run the cheapest way that gives
// the same pixels.
void BlendTintedRuns(const uint32_t* texels, int srcPitch, const TexelRuns& runs, int srcX, int srcY,
                     uint32_t* dst, int dstPitch, int width, int height, Rgba8 tint);

// BlendPlain of a window of a picture cut into runs, as BlendTintedRuns does.
void BlendPlainRuns(const uint32_t* texels, int srcPitch, const TexelRuns& runs, int srcX, int srcY, uint32_t* dst,
                    int dstPitch, int width, int height);

// A corner of a textured triangle as SDL's software renderer takes it: its place cut to whole
// pixels and its texel (texture coordinate times the picture's size, cut towards zero).
struct TriangleCorner {
  int x = 0;
  int y = 0;
  int u = 0;
  int v = 0;
};

// Draws triangles of a `texWidth` x `texHeight` picture (three corners each) as SDL's software
// renderer rasterises them (pixel centres against the edges in half-pixel fixed point, the
// top-left rule, each pixel's texel from its barycentric weights divided down and cut towards
// zero, the largest texel coordinate of a triangle pulled in by one), each texel tinted and
// blended as BlendTinted does, onto the pixels of `area` (x, y, width, height) of a target
// whose pixel (0, 0) is `dst`. The triangles must not overlap (a quad's two halves meet
// without sharing a pixel). False, with nothing drawn, where a triangle would sample outside
// the picture; `row` is scratch memory kept between calls.
bool BlendTintedTriangles(const uint32_t* texels, int texWidth, int texHeight, const std::vector<TriangleCorner>& corners,
                          uint32_t* dst, int dstPitch, const int area[4], Rgba8 tint, std::vector<uint32_t>& row);

}  // namespace engine::render_detail
