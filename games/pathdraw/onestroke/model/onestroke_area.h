// The one-stroke board's geometry: a square area holding a 9 x 9 grid of node places, the node
// size, each place's position, and the end points and widths of parallel lines between two
// nodes. All in the local units of the board area's parent.
#pragma once

#include <vector>

#include "games/kit/model/geometry.h"
#include "games/pathdraw/onestroke/model/onestroke_node.h"

namespace OneStroke {

using Vec2 = kit::Vec2;

class OneStrokeAreaUtils {
 public:
  // Width of the node artwork at scale 1, and the gap between neighbouring nodes in node widths.
  static constexpr float CELL_ORI_WIDTH_PIXEL = 100.f;
  static constexpr float NODE_PADDING = 0.5f;

  OneStrokeAreaUtils() = default;
  // The board area: its rectangle's size and its local position (its centre).
  OneStrokeAreaUtils(float areaWidth, float areaHeight, Vec2 areaPosition);

  float getGameAreaWidth() const { return gameAreaWidth_; }
  // Area width / 13: nine nodes and eight gaps of half a node, plus half a node at each side.
  float getNodeWidth() const { return nodeWidth_; }
  float getNodeScale() const { return nodeWidth_ / CELL_ORI_WIDTH_PIXEL; }
  Vec2 getGameAreaStartPos() const { return nodePositions_.empty() ? Vec2{} : nodePositions_[0]; }
  // The centre of a node place; (0, 0) for an index outside the board.
  Vec2 getNodePosition(int nodeIndex) const;
  // Half the spread of parallel lines: an eighth of the node width.
  float getMaxLineRenderPointDeta() const { return nodeWidth_ * 0.5f * 0.25f; }
  // The node place whose node disc (radius half a node width) holds the point; -1 for none.
  int NodeAt(Vec2 point) const;

 private:
  float gameAreaWidth_ = 0;
  float nodeWidth_ = 0;
  std::vector<Vec2> nodePositions_;
};

// The end points of `lineCount` parallel lines between two points, two per line (start, end),
// spread evenly across the pair's axis with the outermost at `spread` on each side: odd counts
// have a centre line and pairs at +s*j, -s*j; even counts run from +spread to -spread.
std::vector<Vec2> GetLinePoints(Vec2 p1, Vec2 p2, int lineCount, float spread);

// The same between two node places of a layout.
std::vector<Vec2> getLinePointsForTwoNodes(const OneStrokeAreaUtils& area, int nodeIndex1, int nodeIndex2,
                                           int lineCount);

// The width of each of `lineCount` parallel lines, as a share of one line's width: two lines
// are each two thirds as wide, three a third, k lines 1/k.
float LineWidthFactor(int lineCount);

}  // namespace OneStroke
