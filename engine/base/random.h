// A seedable source of random numbers for game logic.
//
// For one seed the sequence of results is the same on every machine and every standard
// library: the generator is the standard's fully specified 64-bit Mersenne Twister and the
// mapping to ranges, floats and shuffles is our own (the standard's distributions may differ
// between library versions). Game code uses Random::Default(); a test seeds it, or installs
// its own instance, to replay a run. Instances are not locked: use one per thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

class Random {
 public:
  // Seeded from the operating system's entropy source.
  Random();
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform 64 random bits.
  std::uint64_t Bits() { return engine_(); }

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Int(int minInclusive, int maxExclusive);
  // A whole number in [minInclusive, maxInclusive]; minInclusive when max < min.
  int IntInclusive(int minInclusive, int maxInclusive);
  // An index in [0, count); 0 when count is 0.
  std::size_t Index(std::size_t count);

  // A float in [0, 1).
  float Float01();
  // A float in [min, max] (both ends reachable up to rounding); min when max < min.
  float Float(float min, float max);

  // Fisher-Yates shuffle of a random-access range.
  template <class Container>
  void Shuffle(Container& items) {
    using std::begin;
    using std::end;
    auto first = begin(items);
    const std::size_t n = static_cast<std::size_t>(end(items) - first);
    for (std::size_t i = n; i > 1; --i) {
      const std::size_t j = Index(i);
      using std::swap;
      swap(first[static_cast<std::ptrdiff_t>(i - 1)], first[static_cast<std::ptrdiff_t>(j)]);
    }
  }

  // A uniformly chosen element of a random-access range, or nullptr when it is empty.
  template <class Container>
  auto Pick(Container& items) -> decltype(&*std::begin(items)) {
    using std::begin;
    using std::end;
    auto first = begin(items);
    const std::size_t n = static_cast<std::size_t>(end(items) - first);
    if (n == 0) return nullptr;
    return &first[static_cast<std::ptrdiff_t>(Index(n))];
  }

  // The process-wide source: the one that SetDefault installed, else a built-in instance
  // seeded from the operating system. Main thread only.
  static Random& Default();
  // Installs `source` as the default (nullptr restores the built-in one); returns the previous
  // replacement. See ScopedDefault.
  static Random* SetDefault(Random* source);

 private:
  // A uniform value in [0, bound) without modulo bias; bound > 0.
  std::uint64_t Below(std::uint64_t bound);

  std::mt19937_64 engine_;
};

}  // namespace engine
