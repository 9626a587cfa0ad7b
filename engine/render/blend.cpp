#include "engine/render/blend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render_detail {
namespace {

// v / 255 rounded down, without a division; exact for every v below 65535, which covers the
// product of two bytes.
inline uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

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

#if defined(__SSE2__)
// The same rounding on eight 16-bit lanes (two pixels).
inline __m128i Div255(__m128i v) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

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
  const __m128i factor = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
  const __m128i premultiplied = Div255(_mm_mullo_epi16(s, factor));
  return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, alpha))));
}
#endif

}  // namespace

void BlendFill(uint32_t* dst, int pitch, int width, int height, Rgba8 color) {
  if (width <= 0 || height <= 0 || color.a == 0) return;
  const uint32_t a = color.a;
  const uint32_t premultiplied[4] = {Div255(color.b * a), Div255(color.g * a), Div255(color.r * a), a};
  const uint32_t inverse = 255 - a;
#if defined(__SSE2__)
  const __m128i add = Lanes(premultiplied[2], premultiplied[1], premultiplied[0], a);
  const __m128i factor = _mm_set1_epi16(static_cast<short>(inverse));
  const __m128i zero = _mm_setzero_si128();
#endif
  for (int y = 0; y < height; ++y) {
    uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * pitch;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = _mm_add_epi16(add, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), factor)));
      const __m128i hi = _mm_add_epi16(add, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), factor)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < width; ++x) row[x] = FillPixel(row[x], premultiplied, inverse);
  }
}

void BlendTinted(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width,
                 int height, Rgba8 tint) {
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  const uint32_t factors[4] = {tint.b, tint.g, tint.r, tint.a};
#if defined(__SSE2__)
  const __m128i factor = Lanes(tint.r, tint.g, tint.b, tint.a);
  const __m128i alphaLanes = Lanes(0, 0, 0, 0xFFFF);
  const __m128i zero = _mm_setzero_si128();
#endif
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
      // Four clear texels leave the target as it is.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
      const __m128i lo = TintedLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), factor, alphaLanes);
      const __m128i hi = TintedLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), factor, alphaLanes);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < width; ++x) out[x] = TintedPixel(in[x], out[x], factors);
  }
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
  const int srcEnd = srcX + width;
  for (int y = 0; y < height; ++y) {
    const int row = srcY + y;
    const uint32_t* in = texels + static_cast<std::ptrdiff_t>(row) * srcPitch;
    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch - srcX;
    for (uint32_t i = runs.rowStart[static_cast<size_t>(row)]; i < runs.rowStart[static_cast<size_t>(row) + 1]; ++i) {
      const TexelRuns::Run& run = runs.runs[i];
      const int from = std::max(run.start, srcX);
      const int to = std::min(run.start + run.length, srcEnd);
      if (from >= to || run.kind == TexelRuns::Kind::Clear) continue;
      if (run.kind == TexelRuns::Kind::Mixed) {
        BlendTinted(in + from, srcPitch, out + from, dstPitch, to - from, 1, tint);
        continue;
      }
      // One tinted texel over the whole run: the blend of a fill with it.
      const uint32_t t = run.texel;
      const Rgba8 colour{static_cast<uint8_t>(Div255(Channel(t, 16) * tint.r)),
                         static_cast<uint8_t>(Div255(Channel(t, 8) * tint.g)),
                         static_cast<uint8_t>(Div255(Channel(t, 0) * tint.b)),
                         static_cast<uint8_t>(Div255(Channel(t, 24) * tint.a))};
      if (colour.a == 255) {
        const uint32_t pixel = 0xFF000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
        std::fill(out + from, out + to, pixel);
      } else {
        BlendFill(out + from, dstPitch, to - from, 1, colour);
      }
    }
  }
}

}  // namespace engine::render_detail
