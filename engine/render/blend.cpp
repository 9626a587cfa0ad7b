#include "engine/render/blend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine::render_detail {
namespace {

// v / 255 rounded down, without a division; exact for every v below 65535, which covers the
// product of two bytes.
inline uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

VectorLoops vectorLoops = VectorLoops::Widest;

inline uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

inline uint32_t FillPixel(uint32_t d, const uint32_t premultiplied[4], uint32_t inverse) {
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const int shift = i * 8;
    out |= (premultiplied[i] + Div255(inverse * Channel(d, shift))) << shift;
  }
  return out;
}

inline uint32_t TintedPixel(uint32_t s, uint32_t d, const uint32_t tint[4]) {
  const uint32_t alpha = Div255(Channel(s, 24) * tint[3]);
  const uint32_t inverse = 255 - alpha;
  uint32_t out = (alpha + Div255(inverse * Channel(d, 24))) << 24;
  for (int i = 0; i < 3; ++i) {
    const int shift = i * 8;
    const uint32_t colour = Div255(Div255(Channel(s, shift) * tint[i]) * alpha);
    out |= (colour + Div255(inverse * Channel(d, shift))) << shift;
  }
  return out;
}

// An untinted blended copy as SDL's own alpha blitter writes it: a clear texel leaves the
// target, an opaque one replaces it, and otherwise each channel is s * a / 256 + d * (255 - a)
// / 256, each product rounded down on its own (the alpha with 255 for s).
inline uint32_t PlainPixel(uint32_t s, uint32_t d) {
  const uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  const uint32_t inverse = 255 - alpha;
  uint32_t out = (((255 * alpha) >> 8) + ((inverse * Channel(d, 24)) >> 8)) << 24;
  for (int i = 0; i < 3; ++i) {
    const int shift = i * 8;
    out |= (((Channel(s, shift) * alpha) >> 8) + ((inverse * Channel(d, shift)) >> 8)) << shift;
  }
  return out;
}

// A fill with the plain copy's rounding: `scaled` holds each channel times the alpha / 256.
inline uint32_t PlainFillPixel(uint32_t d, const uint32_t scaled[4], uint32_t inverse) {
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const int shift = i * 8;
    out |= (scaled[i] + ((inverse * Channel(d, shift)) >> 8)) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// The same rounding on 16-bit lanes: v * 0x8081 >> 23 is v / 255 for every 16-bit v.
inline __m128i Div255(__m128i v) { return _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// Channels of a pixel in 16-bit lanes come in memory order: blue, green, red, alpha.
inline __m128i Lanes(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const auto s = [](uint32_t v) { return static_cast<short>(v); };
  return _mm_set_epi16(s(a), s(r), s(g), s(b), s(a), s(r), s(g), s(b));
}

inline __m128i TintedLanes(__m128i s, __m128i d, __m128i tint, __m128i alphaLanes) {
  const __m128i full = _mm_set1_epi16(255);
  s = Div255(_mm_mullo_epi16(s, tint));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // Colour lanes are multiplied by the alpha, the alpha lane by 255 (which keeps it).
  const __m128i factor = _mm_or_si128(alpha, alphaLanes);
  const __m128i premultiplied = Div255(_mm_mullo_epi16(s, factor));
  return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, alpha))));
}

// A product divided as the blend asks: by 255 (a fill, a tinted copy) or by 256 (the plain
// copy's rounding).
template <bool Plain>
inline __m128i Divide(__m128i v) {
  if constexpr (Plain) {
    return _mm_srli_epi16(v, 8);
  } else {
    return Div255(v);
  }
}

// The vector part of a row; returns how many pixels it did.
template <bool Plain = false>
int FillRowSse2(uint32_t* row, int width, __m128i add, __m128i factor) {
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = _mm_add_epi16(add, Divide<Plain>(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), factor)));
    const __m128i hi = _mm_add_epi16(add, Divide<Plain>(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), factor)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
  }
  return x;
}

int TintedRowSse2(const uint32_t* in, uint32_t* out, int width, __m128i tint, __m128i alphaLanes) {
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    // Four clear texels leave the target as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i lo = TintedLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, alphaLanes);
    const __m128i hi = TintedLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, alphaLanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
  }
  return x;
}

inline __m128i PlainLanes(__m128i s, __m128i d, __m128i alphaLanes) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  // The alpha lane takes 255 in place of the texel's alpha.
  const __m128i colour = _mm_srli_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), alpha), 8);
  return _mm_add_epi16(colour, _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha)), 8));
}

int PlainRowSse2(const uint32_t* in, uint32_t* out, int width, __m128i alphaLanes) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i a = _mm_and_si128(s, alphaBits);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    const __m128i opaque = _mm_cmpeq_epi32(a, alphaBits);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i lo = PlainLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alphaLanes);
    const __m128i hi = PlainLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alphaLanes);
    const __m128i blended = _mm_packus_epi16(lo, hi);
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept)));
  }
  return x;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define COGMERE_BLEND_AVX2 1
// The same loops eight pixels at a time where the processor has 256-bit integer vectors (the
// byte unpacking and packing work within each 128-bit half, so the pixel order is kept).
__attribute__((target("avx2"))) inline __m256i Div255x8(__m256i v) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(v, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

template <bool Plain>
__attribute__((target("avx2"))) inline __m256i Dividex8(__m256i v) {
  if constexpr (Plain) {
    return _mm256_srli_epi16(v, 8);
  } else {
    return Div255x8(v);
  }
}

template <bool Plain = false>
__attribute__((target("avx2"))) int FillRowAvx2(uint32_t* row, int width, __m128i add128, __m128i factor128) {
  const __m256i add = _mm256_broadcastsi128_si256(add128);
  const __m256i factor = _mm256_broadcastsi128_si256(factor128);
  const __m256i zero = _mm256_setzero_si256();
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    const __m256i lo = _mm256_add_epi16(add, Dividex8<Plain>(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), factor)));
    const __m256i hi = _mm256_add_epi16(add, Dividex8<Plain>(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), factor)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}

__attribute__((target("avx2"))) inline __m256i TintedLanesx8(__m256i s, __m256i d, __m256i tint, __m256i alphaLanes) {
  const __m256i full = _mm256_set1_epi16(255);
  s = Div255x8(_mm256_mullo_epi16(s, tint));
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i premultiplied = Div255x8(_mm256_mullo_epi16(s, _mm256_or_si256(alpha, alphaLanes)));
  return _mm256_add_epi16(premultiplied, Div255x8(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, alpha))));
}

__attribute__((target("avx2"))) int TintedRowAvx2(const uint32_t* in, uint32_t* out, int width, __m128i tint128,
                                                  __m128i alphaLanes128) {
  const __m256i tint = _mm256_broadcastsi128_si256(tint128);
  const __m256i alphaLanes = _mm256_broadcastsi128_si256(alphaLanes128);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    if (_mm256_testz_si256(s, alphaBits)) continue;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
    const __m256i lo = TintedLanesx8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint, alphaLanes);
    const __m256i hi = TintedLanesx8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint, alphaLanes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(lo, hi));
  }
  return x;
}

__attribute__((target("avx2"))) inline __m256i PlainLanesx8(__m256i s, __m256i d, __m256i alphaLanes) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i colour = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, alphaLanes), alpha), 8);
  return _mm256_add_epi16(colour,
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)), 8));
}

__attribute__((target("avx2"))) int PlainRowAvx2(const uint32_t* in, uint32_t* out, int width, __m128i alphaLanes128) {
  const __m256i alphaLanes = _mm256_broadcastsi128_si256(alphaLanes128);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
    if (_mm256_testz_si256(s, alphaBits)) continue;
    const __m256i a = _mm256_and_si256(s, alphaBits);
    const __m256i opaque = _mm256_cmpeq_epi32(a, alphaBits);
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), s);
      continue;
    }
    const __m256i clear = _mm256_cmpeq_epi32(a, zero);
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
    const __m256i lo = PlainLanesx8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), alphaLanes);
    const __m256i hi = PlainLanesx8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), alphaLanes);
    const __m256i blended = _mm256_packus_epi16(lo, hi);
    const __m256i kept = _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_andnot_si256(clear, blended));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_or_si256(_mm256_and_si256(opaque, s), _mm256_andnot_si256(opaque, kept)));
  }
  return x;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has && vectorLoops == VectorLoops::Widest;
}
#endif

// Writes `pixel` over `count` pixels, a vector at a time.
void SolidRow(uint32_t* row, int count, uint32_t pixel) {
  int x = 0;
#if defined(__SSE2__)
  if (vectorLoops != VectorLoops::Scalar) {
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 8 <= count; x += 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), v);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x + 4), v);
    }
  }
#endif
  for (; x < count; ++x) row[x] = pixel;
}

}  // namespace

void UseVectorLoops(VectorLoops loops) { vectorLoops = loops; }

namespace {

// Blends a colour over `width` x `height` pixels: each channel becomes `add` + dst * `inverse`
// divided as `Plain` says (see Divide).
template <bool Plain>
void FillRows(uint32_t* dst, int pitch, int width, int height, const uint32_t add[4], uint32_t inverse) {
#if defined(__SSE2__)
  const __m128i addLanes = Lanes(add[2], add[1], add[0], add[3]);
  const __m128i factor = _mm_set1_epi16(static_cast<short>(inverse));
#endif
  for (int y = 0; y < height; ++y) {
    uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * pitch;
    int x = 0;
#if defined(COGMERE_BLEND_AVX2)
    if (HasAvx2()) x = FillRowAvx2<Plain>(row, width, addLanes, factor);
#endif
#if defined(__SSE2__)
    if (vectorLoops != VectorLoops::Scalar) {
      x += FillRowSse2<Plain>(row + x, width - x, addLanes, factor);
      // The last few pixels go through the vector loop too, by way of a padded copy.
      if (const int rest = width - x; rest > 0) {
        uint32_t pad[4] = {};
        std::memcpy(pad, row + x, static_cast<size_t>(rest) * 4);
        FillRowSse2<Plain>(pad, 4, addLanes, factor);
        std::memcpy(row + x, pad, static_cast<size_t>(rest) * 4);
        x = width;
      }
    }
#endif
    for (; x < width; ++x) row[x] = Plain ? PlainFillPixel(row[x], add, inverse) : FillPixel(row[x], add, inverse);
  }
}

// A copy of texels blended one of the two ways, a row at a time: the widest vector loop, then
// the narrower one, then texel by texel for the last few.
template <class Vector, class Scalar>
void CopyRows(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height,
              [[maybe_unused]] const Vector& vector, const Scalar& scalar) {
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
#if defined(__SSE2__)
    if (vectorLoops != VectorLoops::Scalar) x = vector(in, out, width);
#endif
    for (; x < width; ++x) out[x] = scalar(in[x], out[x]);
  }
}

// Draws the `width` x `height` texels from (`srcX`, `srcY`) of a picture cut into `runs`:
// clear runs are skipped, `solid(row, count, texel)` draws a solid run and `mixed(in, out,
// count)` the texels of a mixed one.
template <class Solid, class Mixed>
void DrawRuns(const uint32_t* texels, int srcPitch, const TexelRuns& runs, int srcX, int srcY, uint32_t* dst,
              int dstPitch, int width, int height, const Solid& solid, const Mixed& mixed) {
  const int srcEnd = srcX + width;
  for (int y = 0; y < height; ++y) {
    const int row = srcY + y;
    const uint32_t* in = texels + static_cast<std::ptrdiff_t>(row) * srcPitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    for (uint32_t i = runs.rowStart[static_cast<size_t>(row)]; i < runs.rowStart[static_cast<size_t>(row) + 1]; ++i) {
      const TexelRuns::Run& run = runs.runs[i];
      const int from = std::max(run.start, srcX);
      const int to = std::min(run.start + run.length, srcEnd);
      if (from >= to || run.kind == TexelRuns::Kind::Clear) continue;
      if (run.kind == TexelRuns::Kind::Mixed) {
        mixed(in + from, out + (from - srcX), to - from);
      } else {
        solid(out + (from - srcX), to - from, run.texel);
      }
    }
  }
}

}  // namespace

void BlendFill(uint32_t* dst, int pitch, int width, int height, Rgba8 color) {
  if (width <= 0 || height <= 0 || color.a == 0) return;
  const uint32_t a = color.a;
  const uint32_t premultiplied[4] = {Div255(color.b * a), Div255(color.g * a), Div255(color.r * a), a};
  FillRows<false>(dst, pitch, width, height, premultiplied, 255 - a);
}

void FillSolid(uint32_t* dst, int pitch, int width, int height, uint32_t pixel) {
  for (int y = 0; y < height; ++y) SolidRow(dst + static_cast<std::ptrdiff_t>(y) * pitch, width, pixel);
}

void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                 int height, Rgba8 tint) {
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  const uint32_t factors[4] = {tint.b, tint.g, tint.r, tint.a};
#if defined(__SSE2__)
  const __m128i factor = Lanes(tint.r, tint.g, tint.b, tint.a);
  const __m128i alphaLanes = Lanes(0, 0, 0, 255);
#endif
  CopyRows(
      src, srcPitch, dst, dstPitch, width, height,
      [&](const uint32_t* in, uint32_t* out, int count) {
        int x = 0;
#if defined(COGMERE_BLEND_AVX2)
        if (HasAvx2()) x = TintedRowAvx2(in, out, count, factor, alphaLanes);
#endif
#if defined(__SSE2__)
        x += TintedRowSse2(in + x, out + x, count - x, factor, alphaLanes);
#endif
        return x;
      },
      [&](uint32_t s, uint32_t d) { return TintedPixel(s, d, factors); });
}

void BlendPlain(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height) {
  if (width <= 0 || height <= 0) return;
#if defined(__SSE2__)
  const __m128i alphaLanes = Lanes(0, 0, 0, 255);
#endif
  CopyRows(
      src, srcPitch, dst, dstPitch, width, height,
      [&](const uint32_t* in, uint32_t* out, int count) {
        int x = 0;
#if defined(COGMERE_BLEND_AVX2)
        if (HasAvx2()) x = PlainRowAvx2(in, out, count, alphaLanes);
#endif
#if defined(__SSE2__)
        x += PlainRowSse2(in + x, out + x, count - x, alphaLanes);
#endif
        return x;
      },
      PlainPixel);
}

TexelRuns TexelRuns::Of(const uint32_t* texels, int width, int height) {
  // Shorter stretches are not worth a run of their own and join the mixed texels around them.
  constexpr int kMinClear = 4;
  constexpr int kMinSolid = 8;
  TexelRuns out;
  out.rowStart.reserve(static_cast<size_t>(std::max(height, 0)) + 1);
  for (int y = 0; y < height; ++y) {
    out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
    const uint32_t* row = texels + static_cast<std::ptrdiff_t>(y) * width;
    auto add = [&](int start, int length, Kind kind, uint32_t texel) {
      if (length <= 0) return;
      if (kind == Kind::Mixed && !out.runs.empty() && out.rowStart.back() < out.runs.size() &&
          out.runs.back().kind == Kind::Mixed && out.runs.back().start + out.runs.back().length == start) {
        out.runs.back().length += length;
        return;
      }
      out.runs.push_back({start, length, kind, texel});
    };
    int mixedFrom = 0;
    int x = 0;
    while (x < width) {
      int end = x + 1;
      while (end < width && row[end] == row[x]) ++end;
      const bool clear = (row[x] >> 24) == 0;
      if (clear) {
        // Clear texels of any colour draw alike.
        while (end < width && (row[end] >> 24) == 0) ++end;
      }
      const int length = end - x;
      if ((clear && length >= kMinClear) || (!clear && length >= kMinSolid)) {
        add(mixedFrom, x - mixedFrom, Kind::Mixed, 0);
        add(x, length, clear ? Kind::Clear : Kind::Solid, row[x]);
        mixedFrom = end;
      }
      x = end;
    }
    add(mixedFrom, width - mixedFrom, Kind::Mixed, 0);
  }
  out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
  return out;
}

void BlendTintedRuns(const uint32_t* texels, int srcPitch, const TexelRuns& runs, int srcX, int srcY,
                     uint32_t* dst, int dstPitch, int width, int height, Rgba8 tint) {
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  DrawRuns(
      texels, srcPitch, runs, srcX, srcY, dst, dstPitch, width, height,
      [&](uint32_t* out, int count, uint32_t t) {
        // One tinted texel over the whole run: the blend of a fill with it.
        const Rgba8 colour{static_cast<uint8_t>(Div255(Channel(t, 16) * tint.r)),
                           static_cast<uint8_t>(Div255(Channel(t, 8) * tint.g)),
                           static_cast<uint8_t>(Div255(Channel(t, 0) * tint.b)),
                           static_cast<uint8_t>(Div255(Channel(t, 24) * tint.a))};
        if (colour.a == 255) {
          SolidRow(out, count, ArgbPixel(colour));
        } else {
          BlendFill(out, dstPitch, count, 1, colour);
        }
      },
      [&](const uint32_t* in, uint32_t* out, int count) { BlendTinted(in, srcPitch, out, dstPitch, count, 1, tint); });
}

void BlendPlainRuns(const uint32_t* texels, int srcPitch, const TexelRuns& runs, int srcX, int srcY, uint32_t* dst,
                    int dstPitch, int width, int height) {
  if (width <= 0 || height <= 0) return;
  DrawRuns(
      texels, srcPitch, runs, srcX, srcY, dst, dstPitch, width, height,
      [&](uint32_t* out, int count, uint32_t t) {
        const uint32_t a = t >> 24;
        if (a == 255) {
          SolidRow(out, count, t);
          return;
        }
        const uint32_t scaled[4] = {(Channel(t, 0) * a) >> 8, (Channel(t, 8) * a) >> 8, (Channel(t, 16) * a) >> 8,
                                    (255 * a) >> 8};
        FillRows<true>(out, dstPitch, count, 1, scaled, 255 - a);
      },
      [&](const uint32_t* in, uint32_t* out, int count) { BlendPlain(in, srcPitch, out, dstPitch, count, 1); });
}

TexelRect OpaqueCore(const uint32_t* texels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const auto opaque = [&](int x, int y) { return (texels[static_cast<std::ptrdiff_t>(y) * width + x] >> 24) == 255; };
  const int middle = height / 2;
  int bestFrom = 0;
  int bestLength = 0;
  for (int x = 0; x < width;) {
    if (!opaque(x, middle)) {
      ++x;
      continue;
    }
    const int from = x;
    while (x < width && opaque(x, middle)) ++x;
    if (x - from > bestLength) {
      bestFrom = from;
      bestLength = x - from;
    }
  }
  if (bestLength == 0) return {};
  const auto rowOpaque = [&](int y) {
    for (int x = bestFrom; x < bestFrom + bestLength; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int top = middle;
  while (top > 0 && rowOpaque(top - 1)) --top;
  int bottom = middle + 1;
  while (bottom < height && rowOpaque(bottom)) ++bottom;
  return {bestFrom, top, bestLength, bottom - top};
}

namespace {

// Division rounded down and up, for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); }
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

struct FixedPoint {
  int64_t x;
  int64_t y;
};

// (b - a) x (c - a)
int64_t Cross(FixedPoint a, FixedPoint b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Whether the edge from a to b is a top or a left edge, which keeps the pixels whose centres
// lie exactly on it.
bool TopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Quotients of a row stepped as fixed-point numbers with kFraction bits below the point: the
// first value and the step over the divisor, each rounded down. What rounding down loses over
// a row of n pixels stays under n, and a quotient that is not whole lies at least
// 2^kFraction / divisor under the next whole number: with the row's length added and
// divisor * (n + 1) under 2^kFraction, the whole part is the exact quotient at every pixel.
constexpr int kHalfFraction = 23;
constexpr int kFraction = 2 * kHalfFraction;
// Whole parts stay under this, so values and steps stay under 2^60.
constexpr int64_t kWholeLimit = int64_t{1} << 14;
constexpr int kMaxTurnedTexels = 1 << 14;
constexpr int64_t kMaxDivisor = int64_t{1} << 40;

// `value` / `divisor` (0 < divisor < kMaxDivisor) in fixed point, rounded down; false where
// its whole part reaches kWholeLimit.
bool FixedQuotient(int64_t value, int64_t divisor, int64_t& quotient) {
  const int64_t whole = FloorDiv(value, divisor);
  if (whole <= -kWholeLimit || whole >= kWholeLimit) return false;
  // The rest, under the divisor, scaled up half the bits at a time so nothing overflows.
  const int64_t rest = (value - whole * divisor) << kHalfFraction;
  const int64_t high = rest / divisor;
  const int64_t low = ((rest % divisor) << kHalfFraction) / divisor;
  quotient = whole * (int64_t{1} << kFraction) + (high << kHalfFraction) + low;
  return true;
}

// The two texel corners of a triangle's largest coordinate pulled in by one, as SDL does (its
// interpolation reaches the largest value itself).
void PullIn(TriangleCorner* c) {
  const int maxU = std::max({c[0].u, c[1].u, c[2].u});
  const int maxV = std::max({c[0].v, c[1].v, c[2].v});
  const bool wide = maxU > std::min({c[0].u, c[1].u, c[2].u});
  const bool tall = maxV > std::min({c[0].v, c[1].v, c[2].v});
  for (int i = 0; i < 3; ++i) {
    if (wide && c[i].u == maxU) --c[i].u;
    if (tall && c[i].v == maxV) --c[i].v;
  }
}

void DrawTriangle(const uint32_t* texels, int texWidth, const TriangleCorner* c, uint32_t* dst, int dstPitch,
                  const int area[4], Rgba8 tint, std::vector<uint32_t>& row) {
  const FixedPoint d0{int64_t{c[0].x} * 2, int64_t{c[0].y} * 2};
  const FixedPoint d1{int64_t{c[1].x} * 2, int64_t{c[1].y} * 2};
  const FixedPoint d2{int64_t{c[2].x} * 2, int64_t{c[2].y} * 2};
  int64_t twiceArea = Cross(d0, d1, d2.x, d2.y);
  if (twiceArea == 0) return;
  const bool clockwise = twiceArea > 0;
  twiceArea = std::abs(twiceArea);
  // The bounding rect of the corners, within the area.
  const int64_t minX = std::min({d0.x, d1.x, d2.x});
  const int64_t minY = std::min({d0.y, d1.y, d2.y});
  const int64_t left = std::max<int64_t>(minX >> 1, area[0]);
  const int64_t top = std::max<int64_t>(minY >> 1, area[1]);
  const int64_t right = std::min<int64_t>((minX >> 1) + ((std::max({d0.x, d1.x, d2.x}) - minX) >> 1), area[0] + area[2]);
  const int64_t bottom = std::min<int64_t>((minY >> 1) + ((std::max({d0.y, d1.y, d2.y}) - minY) >> 1), area[1] + area[3]);
  if (left >= right || top >= bottom) return;
  const int sign = clockwise ? 1 : -1;
  // Per edge: its weight at the first pixel's centre, its steps along x and y, and the least
  // weight a pixel needs.
  const int64_t stepX[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2, sign * (d0.y - d1.y) * 2};
  const int64_t stepY[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2, sign * (d1.x - d0.x) * 2};
  const int64_t px = left * 2 + 1;
  const int64_t py = top * 2 + 1;
  int64_t weight[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py), sign * Cross(d0, d1, px, py)};
  const int64_t least[3] = {TopLeft(d1, d2, clockwise) ? 0 : 1, TopLeft(d2, d0, clockwise) ? 0 : 1,
                            TopLeft(d0, d1, clockwise) ? 0 : 1};
  const int64_t u20 = c[0].u - c[2].u;
  const int64_t u21 = c[1].u - c[2].u;
  const int64_t v20 = c[0].v - c[2].v;
  const int64_t v21 = c[1].v - c[2].v;
  const int64_t u2Area = c[2].u * twiceArea;
  const int64_t v2Area = c[2].v * twiceArea;
  const int64_t columns = right - left;
  if (row.size() < static_cast<size_t>(columns)) row.resize(static_cast<size_t>(columns));
  // The texel steps along a row, in fixed point where they fit (a sliver of a triangle can
  // step further than the picture is wide: its few pixels divide).
  const int64_t uStep = stepX[0] * u20 + stepX[1] * u21;
  const int64_t vStep = stepX[0] * v20 + stepX[1] * v21;
  int64_t uFixedStep = 0;
  int64_t vFixedStep = 0;
  const bool fixed = twiceArea < kMaxDivisor && twiceArea < (int64_t{1} << kFraction) / (columns + 1) &&
                     FixedQuotient(uStep, twiceArea, uFixedStep) && FixedQuotient(vStep, twiceArea, vFixedStep);
  for (int64_t y = top; y < bottom; ++y) {
    // The pixels of the row inside all three edges: weight + x * step >= least.
    int64_t from = 0;
    int64_t to = columns;
    for (int i = 0; i < 3 && from < to; ++i) {
      if (stepX[i] > 0) {
        from = std::max(from, CeilDiv(least[i] - weight[i], stepX[i]));
      } else if (stepX[i] < 0) {
        to = std::min(to, FloorDiv(weight[i] - least[i], -stepX[i]) + 1);
      } else if (weight[i] < least[i]) {
        to = from;
      }
    }
    if (from < to) {
      const int64_t w0 = weight[0] + from * stepX[0];
      const int64_t w1 = weight[1] + from * stepX[1];
      const int64_t uValue = w0 * u20 + w1 * u21 + u2Area;
      const int64_t vValue = w0 * v20 + w1 * v21 + v2Area;
      const int count = static_cast<int>(to - from);
      int64_t u = 0;
      int64_t v = 0;
      if (fixed && FixedQuotient(uValue, twiceArea, u) && FixedQuotient(vValue, twiceArea, v)) {
        u += count;
        v += count;
        for (int k = 0; k < count; ++k) {
          row[static_cast<size_t>(k)] = texels[(v >> kFraction) * texWidth + (u >> kFraction)];
          u += uFixedStep;
          v += vFixedStep;
        }
      } else {
        for (int k = 0; k < count; ++k) {
          row[static_cast<size_t>(k)] =
              texels[FloorDiv(vValue + k * vStep, twiceArea) * texWidth + FloorDiv(uValue + k * uStep, twiceArea)];
        }
      }
      BlendTinted(row.data(), count, dst + y * dstPitch + left + from, dstPitch, count, 1, tint);
    }
    for (int i = 0; i < 3; ++i) weight[i] += stepY[i];
  }
}

}  // namespace

bool BlendTintedTriangles(const uint32_t* texels, int texWidth, int texHeight, const std::vector<TriangleCorner>& corners,
                          uint32_t* dst, int dstPitch, const int area[4], Rgba8 tint, std::vector<uint32_t>& row) {
  std::vector<TriangleCorner> pulled = corners;
  if (pulled.size() % 3 != 0 || texWidth > kMaxTurnedTexels || texHeight > kMaxTurnedTexels) return false;
  for (size_t t = 0; t < pulled.size(); t += 3) {
    PullIn(&pulled[t]);
    for (size_t i = t; i < t + 3; ++i) {
      // The weights are convex, so each texel lies between the corners' ones.
      if (pulled[i].u < 0 || pulled[i].v < 0 || pulled[i].u >= texWidth || pulled[i].v >= texHeight) return false;
    }
  }
  if (tint.a == 0 || area[2] <= 0 || area[3] <= 0) return true;
  for (size_t t = 0; t < pulled.size(); t += 3) DrawTriangle(texels, texWidth, &pulled[t], dst, dstPitch, area, tint, row);
  return true;
}

}  // namespace engine::render_detail
