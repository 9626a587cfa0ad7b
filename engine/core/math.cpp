/*
 * Rotation and matrix arithmetic for placing objects. Euler angles become a quaternion by
 * composing three axis rotations, and EulerAngles reads them back from entries of the matching
 * rotation matrix. FromPlacement turns translation, rotation and scale into one matrix, which the
 * other matrix methods combine, apply and invert. The quaternion formulas assume unit length, and
 * products are not renormalized.
 */
#include "engine/core/math.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 725 gives 5.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // Values a hair below 360 come from rounding; they read better as 0.
  if (r > 360.0f - 1e-4f) r = 0;
  return r;
}

}  // namespace

Quaternion Quaternion::AboutAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // A quaternion stores half the angle: 90 degrees about y gives y = sin 45 = 0.707 and w = 0.707.
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // z first, then x, then y: q = qy * qx * qz.
  Quaternion qx = AboutAxis(d.x, {1, 0, 0});
  Quaternion qy = AboutAxis(d.y, {0, 1, 0});
  Quaternion qz = AboutAxis(d.z, {0, 0, 1});
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float r02 = 2 * (x * z + w * y);
  float r12 = 2 * (y * z - w * x);
  float r22 = 1 - 2 * (x * x + y * y);
  float r10 = 2 * (x * y + w * z);
  float r11 = 1 - 2 * (x * x + z * z);
  float r00 = 1 - 2 * (y * y + z * z);
  float r20 = 2 * (x * z - w * y);
  // For this rotation order r12 is -sin(x). Rounding can push it slightly past 1, where asin would
  // return NaN, hence the clamp.
  float sx = -r12;
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  float ax = std::asin(sx);
  float ay;
  float az;
  if (std::fabs(sx) < 0.99999f) {
    // Both arguments carry the factor cos(x), which cancels in atan2 as long as it is not close to
    // zero.
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    ay = std::atan2(-r20, r00);
    az = 0;
  }
  return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

// The right operand turns first: (a * b) * v equals a * (b * v).
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// The product q * v * inverse(q) written out as two cross products, which holds for a unit
// quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 q{x, y, z};
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Matrix4x4 Matrix4x4::FromPlacement(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  // Each column is where one axis ends up: rotated, then stretched. With scale 2 and no rotation,
  // the point (1, 0, 0) lands at t + (2, 0, 0).
  Vector3 cx = q * Vector3{1, 0, 0} * s.x;
  Vector3 cy = q * Vector3{0, 1, 0} * s.y;
  Vector3 cz = q * Vector3{0, 0, 1} * s.z;
  r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z, r.m[0][3] = 0;
  r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z, r.m[1][3] = 0;
  r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z, r.m[2][3] = 0;
  r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z, r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
      r.m[c][row] = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::ApplyToPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, so it suits directions and offsets rather than positions.
Vector3 Matrix4x4::ApplyToVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

float Matrix4x4::Determinant3x3() const {
  const Matrix4x4& a = *this;
  return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
         a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
         a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

Matrix4x4 Matrix4x4::InverseAffine() const {
  const Matrix4x4& a = *this;
  float det = Determinant3x3();
  // The determinant grows with the product of the three scales, so a uniform scale of 0.00005
  // gives 1.25e-13 and already counts as singular.
  if (std::fabs(det) < 1e-12f) return Identity();
  float inv = 1.0f / det;
  Matrix4x4 r;
  r(0, 0) = (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) * inv;
  r(0, 1) = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * inv;
  r(0, 2) = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * inv;
  r(1, 0) = (a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2)) * inv;
  r(1, 1) = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * inv;
  r(1, 2) = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * inv;
  r(2, 0) = (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0)) * inv;
  r(2, 1) = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * inv;
  r(2, 2) = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * inv;
  Vector3 t{a(0, 3), a(1, 3), a(2, 3)};
  // Solving p' = A * p + t for p gives inverse(A) * p' - inverse(A) * t, so the new translation is
  // the old one passed through the inverted 3x3 part and negated.
  Vector3 it = r.ApplyToVector(t);
  r(0, 3) = -it.x;
  r(1, 3) = -it.y;
  r(2, 3) = -it.z;
  r(3, 0) = r(3, 1) = r(3, 2) = 0;
  r(3, 3) = 1;
  return r;
}

}  // namespace engine
