// Arithmetic on numbers that came from outside (a save, the settings): sums that stop at the
// ends of their type and conversions that land in the target's range, instead of wrapping or
// undefined behaviour.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

// a + b, or the type's largest or smallest value when the exact sum does not fit.
template <class T>
  requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (__builtin_add_overflow(a, b, &sum)) {
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }
  return sum;
}

// Whether `value` truncated toward zero fits T (false for NaN and the infinities).
template <class T>
  requires std::is_integral_v<T>
bool FitsAfterTruncation(double value) {
  if (!std::isfinite(value)) return false;
  // The bounds are exact powers of two, so the comparisons are exact.
  constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double pastHighest = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
  double whole = std::trunc(value);
  return whole >= lowest && whole < pastHighest;
}

// `value` truncated toward zero, held to T's range; NaN gives 0.
template <class T>
  requires std::is_integral_v<T>
T SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  if (FitsAfterTruncation<T>(value)) return static_cast<T>(value);
  return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
