// TangramGeometry: the plane tests on which the tangram overlap judgement and the level tools
// rest. Only x and y take part. The tests are tuned so that pieces which merely share an edge
// or a corner never count as overlapping: the segment tests work on coordinates scaled to
// integers (ten million to the unit), the point tests with the relative tolerance of
// `Approximately`. None of them allocates.
#pragma once

#include <cstdint>

#include "games/shapes/tangram/model/tangram_vector.h"

namespace Tangram {

class TangramGeometry {
 public:
  // x and y each approximately equal.
  static bool pointsEqual(Vector3 p1, Vector3 p2);
  // |p − p1| + |p − p2| approximately equal to |p1 − p2|: p lies on the closed segment.
  static bool pointOnSegment(Vector3 p, Vector3 p1, Vector3 p2);
  // The closed segments meet and are not parallel (touching at an end counts).
  static bool segmentsIntersect(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);
  // The segments cross at a point interior to both.
  static bool segmentsCross(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2);
  // p lies strictly inside the triangle; a degenerate triangle contains no point.
  static bool pointInTriangle(Vector3 p, Vector3 p1, Vector3 p2, Vector3 p3);

  // A coordinate in the integer scale of the segment tests: ×10 000 000 in single precision,
  // truncated toward zero.
  static std::int64_t Scaled(float v) { return static_cast<std::int64_t>(v * 10000000.0f); }
};

}  // namespace Tangram
