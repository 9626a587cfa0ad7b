// The dot-line game's line views: one DotLineItem per line of the board, of the target figure
// and of the finger's drag (its two arms and the bouncing curve). A line item draws a line and,
// while it belongs to the active set, a shadow under it; it takes its colours from a ColorPair it
// does not own. DotLineConfigs holds the colour pairs a level may use and the curve that shapes
// the bounce of a released line; LineMath samples the quadratic Bezier the bounce bends along.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/motion/curve.h"
#include "engine/render/color.h"
#include "games/linelink/dotline/model/dotline_geometry.h"

namespace engine {
class Object;
class WorldLine;
}  // namespace engine

namespace DotLine {

// A line set's colours: the main colour of an active line, the mirror colour of an inactive one.
struct ColorPair {
  engine::Color mainColor;
  engine::Color mirrorColor;
};

// The game's line configuration: colour pairs and the bounce curve.
struct DotLineConfigs {
  std::vector<ColorPair> colorPairs;
  // Shapes the bounce of a released line (read over 0..1); the elastic ease-out when unset.
  std::optional<engine::Curve> lineBounceCurve;
  // [0, 1, ..., colorPairs.size() - 1], rebuilt by OnEnable.
  std::vector<int> indexArray;

  // The configuration of the "DotLineGame" scene.
  static DotLineConfigs& Default();

  void OnEnable();
  // `size` different pairs (by index into colorPairs), each drawn uniformly from those left;
  // `random(n)` answers in [0, n). Asking for more pairs than there are gives all of them.
  std::vector<int> PickColorPairIndices(int size, const std::function<int(int)>& random) const;
  std::vector<ColorPair> PickColorPairs(int size, const std::function<int(int)>& random) const;
  // The pair of an index, wrapping around (the board keeps indices).
  const ColorPair& Pair(int index) const;
};

namespace LineMath {
engine::Vector3 GetBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
// `segmentNum` points (at least 2) from startPoint to endPoint, evenly spaced in t.
std::vector<engine::Vector3> GetCurvePoints(engine::Vector3 startPoint, engine::Vector3 controlPoint,
                                            engine::Vector3 endPoint, int segmentNum);
}  // namespace LineMath

// One line on screen. Build it with Create; its colour pair must outlive it.
class DotLineItem : public engine::Component {
 public:
  // Template data.
  engine::WorldLine* lineRenderer = nullptr;
  int sortingOrder = 10;
  engine::WorldLine* shadowRenderer = nullptr;
  engine::Color shadowColor{0.1f, 0.12f, 0.2f, 0.16f};
  engine::Vector2 shadowOffset{0.035f, -0.05f};

  engine::Vector3 startPosition, endPosition;
  Point startPoint, endPoint;
  bool isLineActive = true;
  const ColorPair* colorPair = nullptr;

  // A line object (with its shadow as a child) under `parent`, named `name`.
  static DotLineItem* Create(const std::string& name, engine::Object* parent);

  void SetupSimpleLine(engine::Vector3 start, engine::Vector3 end, const ColorPair& pair, bool isActive);
  // Any number of points (the bending curve); the shadow follows them.
  void SetLinePositions(std::vector<engine::Vector3> positions);
  void SetLinePoints(const Point& start, const Point& end) {
    startPoint = start;
    endPoint = end;
  }
  void SetLineWith(float lineWidth);
  void SetupLineColor(const ColorPair& pair, bool isActive);
  void SetLineActive(bool isActive);
  void SwitchLine() { SetLineActive(!isLineActive); }
  engine::Color GetDotLineColor() const;
  void SetLineColor(engine::Color color);
  void SetLineEnable(bool enabled);
  bool IsLineEnabled() const;
  void RefreshShadowEnable();

 private:
  void SetShadowPositions(std::vector<engine::Vector3> points);
};

}  // namespace DotLine
