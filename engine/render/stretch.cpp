#include "engine/render/stretch.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::render_detail {
namespace {

// Fixed point with 16 fraction bits; weights keep 7 of them.
constexpr int kPrecision = 7;
constexpr uint32_t kFracOne = 1u << kPrecision;
constexpr int kFpOne = 1 << 16;

uint32_t SourceIndex(int fp) { return static_cast<uint32_t>(fp) >> 16; }
uint32_t Fraction(int fp) { return static_cast<uint32_t>(fp >> (16 - kPrecision)) & (kFracOne - 1); }

// Where the stretch of `src` texels over `dst` starts and steps, and how many of the first and
// last stretched texels lie past the source's first and last texel centres.
struct Axis {
  int start = 0;
  int step = 0;
  int leftPad = 0;
  int rightPad = 0;

  Axis(int src, int dst) {
    step = static_cast<int>((static_cast<uint32_t>(src) << 16) / static_cast<uint32_t>(dst));
    // The first stretched texel's centre in source texels, rounded as the scaler does.
    const int64_t high = static_cast<int64_t>(step) * ((kFpOne / 2) >> 16);
    const int64_t low = static_cast<int64_t>(step) * ((kFpOne / 2) & 0xFFFF);
    start = static_cast<int>(high + ((low + 0x8000) >> 16)) - kFpOne / 2;
    int fp = start;
    for (int i = 0; i < dst; ++i) {
      if (fp < 0) {
        ++leftPad;
      } else if (static_cast<int>(SourceIndex(fp)) > src - 2) {
        ++rightPad;
      }
      fp += step;
    }
  }
};

// A texel's four channels spread into 16-bit lanes, so that a weighted sum of two texels
// (weights up to 128, summing to 128) works on all four at once without carries between them.
uint64_t Spread(uint32_t texel) {
  const uint64_t t = texel;
  return (t & 0xFF) | ((t & 0xFF00) << 8) | ((t & 0xFF0000) << 16) | ((t & 0xFF000000) << 24);
}

constexpr uint64_t kEvenLanes = 0x0000FFFF0000FFFFull;

// The texel across from two vertical sums (`left`, `right`: w1 * top + w0 * bottom per lane).
// SDL's vector scaler keeps the vertical sums whole into the horizontal step, its plain
// scaler cuts each step to whole values: the two differ by one now and then.
template <bool kCutBetween>
uint32_t Across(uint64_t left, uint64_t right, uint64_t w0, uint64_t w1) {
  if constexpr (kCutBetween) {
    constexpr uint64_t kBytes = 0x00FF00FF00FF00FFull;
    const uint64_t sum = w1 * ((left >> kPrecision) & kBytes) + w0 * ((right >> kPrecision) & kBytes);
    const uint64_t v = (sum >> kPrecision) & kBytes;
    return static_cast<uint32_t>((v & 0xFF) | ((v >> 8) & 0xFF00) | ((v >> 16) & 0xFF0000) | ((v >> 24) & 0xFF000000));
  } else {
    // Two lanes of 32 bits each way: the sums need 23 bits.
    const uint64_t even = w1 * (left & kEvenLanes) + w0 * (right & kEvenLanes);
    const uint64_t odd = w1 * ((left >> 16) & kEvenLanes) + w0 * ((right >> 16) & kEvenLanes);
    const uint32_t c0 = static_cast<uint32_t>(even >> (2 * kPrecision)) & 0xFF;
    const uint32_t c2 = static_cast<uint32_t>(even >> (32 + 2 * kPrecision)) & 0xFF;
    const uint32_t c1 = static_cast<uint32_t>(odd >> (2 * kPrecision)) & 0xFF;
    const uint32_t c3 = static_cast<uint32_t>(odd >> (32 + 2 * kPrecision)) & 0xFF;
    return c0 | (c1 << 8) | (c2 << 16) | (c3 << 24);
  }
}

template <bool kCutBetween>
void Stretch(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, int partX, int partY,
             int partW, int partH, uint32_t* out) {
  const Axis across(srcW, dstW);
  const Axis down(srcH, dstH);
  // Per column of the part: the source column (from the first one the part reads) and its weight.
  std::vector<uint32_t> columns(static_cast<std::size_t>(partW));
  std::vector<uint32_t> weights(static_cast<std::size_t>(partW));
  for (int j = 0; j < partW; ++j) {
    const int x = partX + j;
    if (x < across.leftPad) {
      columns[static_cast<std::size_t>(j)] = 0;
      weights[static_cast<std::size_t>(j)] = 0;
    } else if (x >= dstW - across.rightPad) {
      columns[static_cast<std::size_t>(j)] = static_cast<uint32_t>(srcW - 2);
      weights[static_cast<std::size_t>(j)] = kFracOne;
    } else {
      const int fp = across.start + x * across.step;
      columns[static_cast<std::size_t>(j)] = SourceIndex(fp);
      weights[static_cast<std::size_t>(j)] = Fraction(fp);
    }
  }
  const uint32_t first = columns.front();
  const std::size_t read = columns.back() + 2 - first;
  for (uint32_t& c : columns) c -= first;
  // The vertical sums of one output row, once per source column it reads.
  std::vector<uint64_t> sums(read);
  for (int i = 0; i < partH; ++i) {
    const int y = partY + i;
    const int fp = down.start + y * down.step;
    const bool padded = y < down.leftPad || y > dstH - 1 - down.rightPad;
    const uint32_t row = padded ? (y < down.leftPad ? 0u : static_cast<uint32_t>(srcH - 1)) : SourceIndex(fp);
    const uint64_t h0 = padded ? 0 : Fraction(fp);
    const uint64_t h1 = kFracOne - h0;
    const uint32_t* top = src + static_cast<std::ptrdiff_t>(row) * srcPitch + first;
    const uint32_t* bottom = padded ? top : top + srcPitch;
    for (std::size_t k = 0; k < read; ++k) sums[k] = h1 * Spread(top[k]) + h0 * Spread(bottom[k]);
    uint32_t* line = out + static_cast<std::ptrdiff_t>(i) * partW;
    for (int j = 0; j < partW; ++j) {
      const uint32_t c = columns[static_cast<std::size_t>(j)];
      const uint64_t w0 = weights[static_cast<std::size_t>(j)];
      line[j] = Across<kCutBetween>(sums[c], sums[c + 1], w0, kFracOne - w0);
    }
  }
}

using StretchFunction = void (*)(const uint32_t*, int, int, int, int, int, int, int, int, int, uint32_t*);

// The variant that gives SDL's texels on this machine, found once by stretching a small
// picture of every kind of value both ways; null when neither does.
StretchFunction Matching() {
  static const StretchFunction found = [] {
    constexpr int kSrcW = 5, kSrcH = 4, kDstW = 37, kDstH = 23;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kSrcW, kSrcH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, kDstW, kDstH, 32, SDL_PIXELFORMAT_ARGB8888);
    StretchFunction match = nullptr;
    if (source != nullptr && whole != nullptr && source->pitch == kSrcW * 4 && whole->pitch == kDstW * 4) {
      auto* texels = static_cast<uint32_t*>(source->pixels);
      uint32_t seed = 0x9E3779B9u;
      for (int i = 0; i < kSrcW * kSrcH; ++i) {
        seed = seed * 1664525u + 1013904223u;
        texels[i] = seed;
      }
      if (SDL_SoftStretchLinear(source, nullptr, whole, nullptr) == 0) {
        const auto* expected = static_cast<const uint32_t*>(whole->pixels);
        std::vector<uint32_t> mine(static_cast<std::size_t>(kDstW) * kDstH);
        for (StretchFunction candidate : {&Stretch<false>, &Stretch<true>}) {
          candidate(texels, kSrcW, kSrcW, kSrcH, kDstW, kDstH, 0, 0, kDstW, kDstH, mine.data());
          if (std::equal(mine.begin(), mine.end(), expected)) {
            match = candidate;
            break;
          }
        }
      }
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(whole);
    return match;
  }();
  return found;
}

}  // namespace

bool StretchLinearPart(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, int partX,
                       int partY, int partW, int partH, uint32_t* out) {
  const StretchFunction stretch = Matching();
  if (stretch == nullptr || srcW < 2 || srcH < 2 || srcW > 0xFFFF || srcH > 0xFFFF || dstW > 0xFFFF || dstH > 0xFFFF) {
    return false;
  }
  stretch(src, srcPitch, srcW, srcH, dstW, dstH, partX, partY, partW, partH, out);
  return true;
}

}  // namespace engine::render_detail
