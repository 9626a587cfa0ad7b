/*
 * Holds the arithmetic and comparisons behind the stateless helpers; every result depends on the
 * arguments alone.
 */
#include "frontend/shell/gameplay_utils.h"

#include <cmath>

int GridUtil::RoundX(engine::Vector2 position) {
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return static_cast<int>(std::nearbyint(position.x));
}

int GridUtil::RoundY(engine::Vector2 position) {
  return static_cast<int>(std::nearbyint(position.y));
}

bool GridUtil::GridsEqual(const std::vector<std::vector<int>>& array,
                          const std::vector<std::vector<int>>& other) {
  if (array.size() != other.size()) return false;
  // All row lengths are checked before any cell, so the second pass can index `other` with the
  // bounds of `array`.
  for (size_t row = 0; row < array.size(); ++row) {
    if (array[row].size() != other[row].size()) return false;
  }
  for (size_t row = 0; row < array.size(); ++row) {
    for (size_t col = 0; col < array[row].size(); ++col) {
      if (array[row][col] != other[row][col]) return false;
    }
  }
  return true;
}

engine::RectTransform* UIUtil::GetRectTransform(const engine::Component& cp) {
  return dynamic_cast<engine::RectTransform*>(&cp.transform());
}

float MathUtil::AngleOf(engine::Vector2 start, engine::Vector2 end) {
  const float dx = end.x - start.x;
  const float dy = end.y - start.y;
  // Absolute differences give an angle from 0 to 90, which the signs below then place in its
  // quadrant. From (0, 0) to (-1, 1) it is 45, and 180 - 45 gives 135; to (1, -1) it is 360 - 45 =
  // 315.
  const float a = std::atan2(std::fabs(dy), std::fabs(dx)) * 57.29578f;
  if (std::fabs(dx) <= 0.001f) return dy >= 0 ? a : a + 180;
  if (dx > 0) return dy >= 0 ? a : 360 - a;
  return dy > 0 ? 180 - a : 180 + a;
}
