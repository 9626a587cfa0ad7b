/*
 * Decides how points, segments and triangles lie to each other. The segment tests share
 * `LineParameters`, which finds where two lines meet; `segmentsCross` and `pointInTriangle` then
 * use the tolerant point tests to take out mere contact.
 */
#include "games/shapes/tangram/model/tangram_geometry.h"

namespace Tangram {

namespace {

struct Scaled2 {
  std::int64_t x;
  std::int64_t y;
};

Scaled2 Scale(Vector3 v) { return {TangramGeometry::Scaled(v.x), TangramGeometry::Scaled(v.y)}; }

// The parameters t (along a) and u (along b) of the meeting point of the two lines, in single
// precision from the integer numerators and denominator; false for parallel lines.
bool LineParameters(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2, float& t, float& u) {
  const Scaled2 sa1 = Scale(a1), sa2 = Scale(a2), sb1 = Scale(b1), sb2 = Scale(b2);
  const Scaled2 d1{sa2.x - sa1.x, sa2.y - sa1.y};
  const Scaled2 d2{sb2.x - sb1.x, sb2.y - sb1.y};
  const Scaled2 w{sa1.x - sb1.x, sa1.y - sb1.y};
  // In int64 the products fit for differences up to about 200 units. For a from (0, 0) to (2, 0)
  // and b from (1, −1) to (1, 1), in unscaled numbers, den is 4 and t and u are both 2 / 4 = 0.5.
  const std::int64_t den = d1.x * d2.y - d2.x * d1.y;
  if (den == 0) return false;
  const auto fden = static_cast<float>(den);
  t = static_cast<float>(d2.x * w.y - d2.y * w.x) / fden;
  u = static_cast<float>(d1.x * w.y - d1.y * w.x) / fden;
  return true;
}

bool InUnit(float v) { return v >= 0 && v <= 1; }

}  // namespace

bool TangramGeometry::pointsEqual(Vector3 p1, Vector3 p2) { return Approximately(p1.x, p2.x) && Approximately(p1.y, p2.y); }

// The detour over p grows with the square of its distance from the line: 0.001 beside the middle
// of a segment of length 2 adds about 0.000001. The test is thus more lenient sideways than
// `Approximately` suggests.
bool TangramGeometry::pointOnSegment(Vector3 p, Vector3 p1, Vector3 p2) {
  return Approximately(Distance2D(p, p1) + Distance2D(p, p2), Distance2D(p1, p2));
}

bool TangramGeometry::segmentsIntersect(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  float t = 0, u = 0;
  if (!LineParameters(a1, a2, b1, b2, t, u)) return false;
  return InUnit(t) && InUnit(u);
}

bool TangramGeometry::segmentsCross(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2) {
  float t = 0, u = 0;
  if (!LineParameters(a1, a2, b1, b2, t, u)) return false;
  if (!InUnit(u) || !InUnit(t)) return false;
  if (pointsEqual(a1, b1) || pointsEqual(a1, b2) || pointsEqual(a2, b1) || pointsEqual(a2, b2)) return false;
  // Rejects T-shaped contact, where an end of one segment rests on the other.
  if (pointOnSegment(a1, b1, b2) || pointOnSegment(a2, b1, b2) || pointOnSegment(b1, a1, a2) || pointOnSegment(b2, a1, a2)) {
    return false;
  }
  return true;
}

bool TangramGeometry::pointInTriangle(Vector3 p, Vector3 p1, Vector3 p2, Vector3 p3) {
  // The sign of `det` cancels in the divisions, so the triangle may run either way round.
  const float det = (p2.y - p3.y) * (p1.x - p3.x) + (p3.x - p2.x) * (p1.y - p3.y);
  const float a = ((p2.y - p3.y) * (p.x - p3.x) + (p3.x - p2.x) * (p.y - p3.y)) / det;
  const float b = ((p3.y - p1.y) * (p.x - p3.x) + (p1.x - p3.x) * (p.y - p3.y)) / det;
  const float c = 1 - a - b;
  // Written so that a not-a-number (det 0) fails every comparison.
  if (!(c >= 0 && c <= 1) || !(b >= 0 && b <= 1) || !(a >= 0 && a <= 1)) return false;
  if (pointsEqual(p, p1) || pointsEqual(p, p2) || pointsEqual(p, p3)) return false;
  if (pointOnSegment(p, p1, p2) || pointOnSegment(p, p2, p3)) return false;
  return !pointOnSegment(p, p3, p1);
}

}  // namespace Tangram
