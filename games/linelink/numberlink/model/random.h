// A seeded source of numbers whose mapping to ranges is our own, so that one seed gives the
// same hints and levels with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace NumberLink {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  std::uint64_t Next() { return engine_(); }
  // A whole number in [0, bound); 0 when bound is 0 or less.
  int Below(int bound) {
    if (bound <= 0) return 0;
    const auto range = static_cast<std::uint64_t>(bound);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t v;
    do {
      v = engine_();
    } while (v >= limit);
    return static_cast<int>(v % range);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace NumberLink
