/*
 * Measures a path once, as a table of samples that pair a position on a segment with the distance
 * walked so far, and then answers fractions of the length from that table. The constructor fills
 * the table through SegmentPoint, and PointAt searches it and goes back to SegmentPoint for the
 * final position.
 */
#include "engine/motion/path.h"

#include <algorithm>

namespace engine {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  // Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is (p2 - p0) / 2, which the segment before
  // it shares at its end, so the segments join without a corner.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

}  // namespace

Path::Path(std::vector<Vector3> points, PathKind kind, int samplesPerSegment)
    : points_(std::move(points)), kind_(kind) {
  if (points_.empty()) return;
  const int segments = static_cast<int>(points_.size()) - 1;
  // A straight segment is measured exactly by its ends; a curve by many small chords.
  const int steps = kind_ == PathKind::Linear ? 1 : std::max(2, samplesPerSegment);
  // The start sample gives every later one a predecessor. Four points on a curve with 24 steps
  // make 1 + 3 * 24 = 73 samples, their distances never decreasing.
  samples_.push_back({0, 0.0f, 0.0f});
  Vector3 previous = points_.front();
  float distance = 0;
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= steps; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(steps);
      const Vector3 p = SegmentPoint(s, u);
      distance += Vector3::Distance(previous, p);
      previous = p;
      samples_.push_back({s, u, distance});
    }
  }
}

Vector3 Path::SegmentPoint(int segment, float u) const {
  const int last = static_cast<int>(points_.size()) - 1;
  if (last <= 0) return points_.empty() ? Vector3{} : points_.front();
  segment = std::clamp(segment, 0, last - 1);
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  if (kind_ == PathKind::Linear) return Vector3::Lerp(p1, p2, u);
  // At either end of the path the missing outer control is the end point itself.
  const Vector3& p0 = points_[std::max(segment - 1, 0)];
  const Vector3& p3 = points_[std::min(segment + 2, last)];
  return CatmullRom(p0, p1, p2, p3, u);
}

Vector3 Path::PointAt(float fraction) const {
  if (points_.empty()) return {};
  // A single point, or points that all coincide, leave no length to walk.
  if (samples_.size() < 2 || Length() <= 0) return points_.front();
  const float target = std::clamp(fraction, 0.0f, 1.0f) * Length();
  // Finds the first sample at or beyond the target. On a linear path with segments of length 1 and
  // 3, fraction 0.5 gives target 2: a is at distance 1, b at 4, and t = 1/3 of the second segment.
  auto it = std::lower_bound(samples_.begin(), samples_.end(), target,
                             [](const Sample& s, float d) { return s.distance < d; });
  if (it == samples_.begin()) return points_.front();
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.distance - a.distance;
  const float t = span > 0 ? (target - a.distance) / span : 0.0f;
  // Within one chord the parameter moves almost evenly with distance; a chord that starts a new
  // segment begins at u = 0 of that segment.
  const float ua = a.segment == b.segment ? a.u : 0.0f;
  return SegmentPoint(b.segment, ua + (b.u - ua) * t);
}

}  // namespace engine
