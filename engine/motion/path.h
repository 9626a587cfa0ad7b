// Paths through points, walked at constant speed.
//
// A linear path runs straight from point to point; a Catmull-Rom path runs through every point
// on a smooth curve (the end points are repeated as their own outer controls). Both are
// measured once when made, so `PointAt(f)` is the point at the fraction f of the path's length:
// a tween that moves along a path at linear ease keeps one speed over all of it, whatever the
// lengths of its segments.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathKind { Linear, CatmullRom };

class Path {
 public:
  Path() = default;
  // `samplesPerSegment` sets how finely a curved segment is measured.
  Path(std::vector<Vector3> points, PathKind kind, int samplesPerSegment = 24);

  // The point at the fraction `fraction` (clamped to 0..1) of the length. An empty path gives
  // the origin; a path of one point gives that point.
  Vector3 PointAt(float fraction) const;
  float Length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }

  PathKind kind() const { return kind_; }
  const std::vector<Vector3>& points() const { return points_; }

  // The point at parameter u (0..1) of segment i, before any measuring.
  Vector3 SegmentPoint(int segment, float u) const;

 private:
  struct Sample {
    int segment;
    float u;
    float distance;  // from the path's start
  };

  std::vector<Vector3> points_;
  PathKind kind_ = PathKind::Linear;
  std::vector<Sample> samples_;
};

}  // namespace engine
