// Keyframe curves: a value that changes over time along keys with tangents.
//
// Between two keys the value follows a cubic Hermite segment shaped by the left key's out-tangent
// and the right key's in-tangent (slopes in value per second). Before the first key and after the
// last the curve holds the end value. A curve with no keys is 0 everywhere. Curves serve as data
// (a bounce, a zoom-in circle) and as the ease of a tween, read over times 0 to 1.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends: slow start and slow finish.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  // Inserts a key in time order (a key at an existing time replaces it). Returns its index.
  int AddKey(const CurveKey& key);
  // Inserts a key whose tangents are then smoothed with its neighbours'.
  int AddKey(float time, float value);
  // Gives every key the slope of the line through its neighbours (flat at the ends).
  void SmoothTangents();

  float Evaluate(float time) const;

  const std::vector<CurveKey>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Time of the first and the last key (0 without keys).
  float StartTime() const;
  float EndTime() const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
