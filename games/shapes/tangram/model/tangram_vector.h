// The 3-vector of the tangram records and the plane arithmetic on it. Pieces are stored and
// judged in single precision; z is carried along (it orders drawing) and takes part in no test.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tangram {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float px, float py, float pz = 0) : x(px), y(py), z(pz) {}

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

// a + t × (b − a).
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// The plane distance of two points (z ignored).
inline float Distance2D(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Approximate equality of two numbers: within one millionth of the larger magnitude, or within
// eight times the smallest positive float of each other near zero.
inline bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace Tangram
