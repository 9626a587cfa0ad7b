/*
 * Lays out the square grid of node places once, in the constructor, and answers every later
 * question from the stored centres. Positions go in row by row, so index = row * kNodeCount +
 * column, and NodeAt uses the same formula to get back from a point to an index. A default-built
 * object has no positions, which the lookups test for. The free functions work out parallel lines
 * from two centres.
 */
#include "games/pathdraw/onestroke/model/onestroke_area.h"

#include <algorithm>
#include <cmath>

namespace OneStroke {

OneStrokeAreaUtils::OneStrokeAreaUtils(float areaWidth, float areaHeight, Vec2 areaPosition) {
  gameAreaWidth_ = std::min(areaWidth, areaHeight);
  // The divisor counts kNodeCount nodes and kNodeCount - 1 gaps. With 9 nodes that is 13, so an
  // area of 1300 gives nodes of 100, a pitch of 150 and centres from -600 to +600 around the
  // area's centre.
  nodeWidth_ = gameAreaWidth_ / (NODE_PADDING * kNodeCount + kNodeCount - NODE_PADDING);
  const float w = gameAreaWidth_;
  const Vec2 p0{areaPosition.x - w / 2 + nodeWidth_ / 2, areaPosition.y - w / 2 + nodeWidth_ / 2};
  const float pitch = nodeWidth_ + nodeWidth_ * NODE_PADDING;
  nodePositions_.reserve(kNodePlaces);
  for (int row = 0; row < kNodeCount; ++row) {
    for (int column = 0; column < kNodeCount; ++column) {
      nodePositions_.push_back({p0.x + pitch * static_cast<float>(column), p0.y + pitch * static_cast<float>(row)});
    }
  }
}

Vec2 OneStrokeAreaUtils::getNodePosition(int nodeIndex) const {
  if (!IsNodePlace(nodeIndex) || nodePositions_.empty()) return {};
  return nodePositions_[static_cast<std::size_t>(nodeIndex)];
}

// Rounds to the nearest grid place, then checks the node's disc. With nodes of 100 and a pitch of
// 150, a point 80 right of the first centre rounds to column 1 but lies 70 from that centre,
// outside the radius of 50, so the result is -1.
int OneStrokeAreaUtils::NodeAt(Vec2 point) const {
  if (nodePositions_.empty()) return -1;
  const Vec2 p0 = nodePositions_[0];
  const float pitch = nodeWidth_ * (1 + NODE_PADDING);
  const int column = static_cast<int>(std::lround((point.x - p0.x) / pitch));
  const int row = static_cast<int>(std::lround((point.y - p0.y) / pitch));
  if (column < 0 || column >= kNodeCount || row < 0 || row >= kNodeCount) return -1;
  const int index = row * kNodeCount + column;
  const Vec2 centre = nodePositions_[static_cast<std::size_t>(index)];
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  const float radius = nodeWidth_ / 2;
  return dx * dx + dy * dy <= radius * radius ? index : -1;
}

std::vector<Vec2> GetLinePoints(Vec2 p1, Vec2 p2, int lineCount, float spread) {
  std::vector<Vec2> points;
  if (lineCount <= 0) return points;
  // The pair's direction turned by a quarter, then scaled to length 1. Two equal points leave it
  // at zero, which avoids a division by zero and puts all lines on the same spot.
  float ux = p2.y - p1.y;
  float uy = -(p2.x - p1.x);
  const float length = std::sqrt(ux * ux + uy * uy);
  if (length > 0) {
    ux /= length;
    uy /= length;
  }
  auto add = [&](float offset) {
    points.push_back({p1.x + ux * offset, p1.y + uy * offset});
    points.push_back({p2.x + ux * offset, p2.y + uy * offset});
  };
  const int half = lineCount / 2;
  if (lineCount % 2 == 1) {
    // Five lines with a spread of 12 give s = 6 and the offsets 0, 6, -6, 12, -12. A single line
    // has half = 0, so the division must be skipped.
    const float s = lineCount >= 3 ? spread / static_cast<float>(half) : 0.f;
    add(0);
    for (int j = 1; j <= half; ++j) {
      add(s * static_cast<float>(j));
      add(-s * static_cast<float>(j));
    }
  } else {
    // Four lines with a spread of 12 give t = 8 and the offsets 12, 4, -4, -12. An even count is
    // at least 2 here, so the divisor is never zero.
    const float t = 2 * spread / static_cast<float>(lineCount - 1);
    for (int i = 0; i < lineCount; ++i) add(spread - t * static_cast<float>(i));
  }
  return points;
}

std::vector<Vec2> getLinePointsForTwoNodes(const OneStrokeAreaUtils& area, int nodeIndex1, int nodeIndex2,
                                           int lineCount) {
  return GetLinePoints(area.getNodePosition(nodeIndex1), area.getNodePosition(nodeIndex2), lineCount,
                       area.getMaxLineRenderPointDeta());
}

float LineWidthFactor(int lineCount) {
  if (lineCount <= 1) return 1.f;
  if (lineCount == 2) return 2.f / 3.f;
  return 1.f / static_cast<float>(lineCount);
}

}  // namespace OneStroke
