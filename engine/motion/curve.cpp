/*
 * Keeps keys sorted by time, with one key per time, and interpolates between the two that surround
 * the asked time. The constructor and both ways of adding a key go through the same sorted insert,
 * and Evaluate relies on that order for its binary search.
 */
#include "engine/motion/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<CurveKey> keys) {
  for (const CurveKey& key : keys) AddKey(key);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // With t0 == t1 the second key replaces the first, which leaves a constant curve at v1.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  return Curve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

int Curve::AddKey(const CurveKey& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const CurveKey& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

int Curve::AddKey(float time, float value) {
  const int index = AddKey(CurveKey{time, value, 0.0f, 0.0f});
  // Recomputes the tangents of all keys, so slopes given earlier through the other overload are
  // replaced.
  SmoothTangents();
  return index;
}

void Curve::SmoothTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0.0f;
    if (i > 0 && i + 1 < n) {
      const CurveKey& a = keys_[i - 1];
      const CurveKey& b = keys_[i + 1];
      // Neighbours at (0, 0) and (2, 4) give slope 2, whatever the middle key's own value is.
      slope = b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float Curve::StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
float Curve::EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // For a time strictly between the end keys, `right` is a real key and has another before it.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *right;
  const CurveKey& a = *(right - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite basis; tangents are per second, so they scale with the segment's length.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Halfway along a line from (0, 0) to (2, 4) with slopes of 2, the tangent terms are 0.5 and
  // -0.5 and cancel, leaving 0.5 * 4 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
