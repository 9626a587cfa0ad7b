#include "engine/base/random.h"

#include <algorithm>

namespace engine {
namespace {

Random* replacement = nullptr;

std::uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random() : engine_(EntropySeed()) {}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Rejection sampling: drop the top values that would make some results more likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t value = engine_();
  while (value >= limit) value = engine_();
  return value % bound;
}

int Random::Int(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

int Random::IntInclusive(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

std::size_t Random::Index(std::size_t count) {
  return count == 0 ? 0 : static_cast<std::size_t>(Below(count));
}

float Random::Float01() {
  // The top 24 bits fill a float's mantissa exactly, so every value is equally likely and the
  // result is always below 1.
  return static_cast<float>(engine_() >> 40) * (1.0f / 16777216.0f);
}

float Random::Float(float min, float max) {
  if (!(max > min)) return min;
  const float unit = static_cast<float>(engine_() >> 40) * (1.0f / 16777215.0f);
  // Rounding could step past max by one unit in the last place; the range promises it won't.
  return std::min(max, min + (max - min) * unit);
}

Random& Random::Default() {
  static Random builtIn;
  return replacement != nullptr ? *replacement : builtIn;
}

Random* Random::SetDefault(Random* source) {
  Random* previous = replacement;
  replacement = source;
  return previous;
}

}  // namespace engine
