/*
 * Picks colour pairs, samples the bounce curve and keeps each line's renderer and shadow in
 * agreement. Setters store the shape or the active flag, and RefreshShadowEnable then derives the
 * shadow from the line renderer: on only for an active, enabled line, ordered from its
 * sortingOrder and copied from its points. The line renderer therefore has to be up to date before
 * the shadow is refreshed.
 */
#include "games/linelink/dotline/dotline_line_item.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/world/renderers.h"
#include "games/linelink/dotline/model/dotline_geometry.h"

namespace DotLine {

// ---- DotLineConfigs -------------------------------------------------------------------------

DotLineConfigs& DotLineConfigs::Default() {
  static DotLineConfigs configs = [] {
    DotLineConfigs c;
    c.colorPairs = {
        {engine::Color::FromBytes(64, 156, 255), engine::Color::FromBytes(166, 206, 255)},
        {engine::Color::FromBytes(255, 122, 89), engine::Color::FromBytes(255, 196, 178)},
        {engine::Color::FromBytes(76, 196, 120), engine::Color::FromBytes(172, 230, 192)},
        {engine::Color::FromBytes(170, 110, 230), engine::Color::FromBytes(215, 186, 245)},
    };
    // Without this call indexArray would stay empty and every pick from the default configuration
    // would come back empty.
    c.OnEnable();
    return c;
  }();
  return configs;
}

void DotLineConfigs::OnEnable() {
  indexArray.clear();
  for (int i = 0; i < static_cast<int>(colorPairs.size()); ++i) indexArray.push_back(i);
}

// Draws without repetition from a copy of indexArray. With four pairs and random answers 1, 1, 0
// the picks are 1, 2, 0, since each erase closes the gap. With no random function the first pairs
// are taken in order.
std::vector<int> DotLineConfigs::PickColorPairIndices(int size, const std::function<int(int)>& random) const {
  std::vector<int> left = indexArray;
  std::vector<int> picked;
  for (int slot = 0; slot < size && !left.empty(); ++slot) {
    const int count = static_cast<int>(left.size());
    // An answer outside the range is pulled to the nearest valid position, so the index and the
    // erase below stay inside the list.
    const int position = std::clamp(random ? random(count) : 0, 0, count - 1);
    picked.push_back(left[static_cast<std::size_t>(position)]);
    left.erase(left.begin() + position);
  }
  return picked;
}

std::vector<ColorPair> DotLineConfigs::PickColorPairs(int size, const std::function<int(int)>& random) const {
  std::vector<ColorPair> pairs;
  for (int index : PickColorPairIndices(size, random)) pairs.push_back(colorPairs[static_cast<std::size_t>(index)]);
  return pairs;
}

const ColorPair& DotLineConfigs::Pair(int index) const {
  static const ColorPair grey{engine::Color::FromBytes(120, 126, 140), engine::Color::FromBytes(200, 204, 212)};
  if (colorPairs.empty()) return grey;
  const int n = static_cast<int>(colorPairs.size());
  // The second modulo handles negative indices: with four pairs, -1 gives (-1 + 4) % 4 = 3, and 5
  // gives 1.
  return colorPairs[static_cast<std::size_t>(((index % n) + n) % n)];
}

// ---- LineMath -------------------------------------------------------------------------------

namespace LineMath {

// The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve gets only halfway
// to the control point p1.
engine::Vector3 GetBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<engine::Vector3> GetCurvePoints(engine::Vector3 startPoint, engine::Vector3 controlPoint,
                                            engine::Vector3 endPoint, int segmentNum) {
  // One point would make the divisor segmentNum - 1 zero. Five points give t = 0, 0.25, 0.5, 0.75
  // and 1.
  segmentNum = std::max(segmentNum, 2);
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(segmentNum));
  for (int i = 0; i < segmentNum; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum - 1);
    points.push_back(GetBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  // The ends exactly, whatever the rounding.
  points.front() = startPoint;
  points.back() = endPoint;
  return points;
}

}  // namespace LineMath

// ---- DotLineItem ----------------------------------------------------------------------------

DotLineItem* DotLineItem::Create(const std::string& name, engine::Object* parent) {
  engine::Object* o = engine::Object::Create(name, parent);
  engine::Object* shadow = engine::Object::Create("shadow", o);
  auto* item = o->AddComponent<DotLineItem>();
  item->shadowRenderer = shadow->AddComponent<engine::WorldLine>();
  item->lineRenderer = o->AddComponent<engine::WorldLine>();
  item->lineRenderer->SetPointCount(2);
  item->shadowRenderer->SetPointCount(2);
  item->lineRenderer->sortingOrder = item->sortingOrder;
  item->shadowRenderer->SetEnabled(false);
  return item;
}

// Keeps the address of `pair`, so a temporary must not be passed. The points are set before
// SetLineActive because switching the shadow on copies them from the line renderer.
void DotLineItem::SetupSimpleLine(engine::Vector3 start, engine::Vector3 end, const ColorPair& pair, bool isActive) {
  startPosition = {start.x, start.y, 0};
  endPosition = {end.x, end.y, 0};
  colorPair = &pair;
  if (lineRenderer) {
    lineRenderer->SetPointCount(2);
    lineRenderer->SetPoint(0, startPosition);
    lineRenderer->SetPoint(1, endPosition);
  }
  SetLineActive(isActive);
  SetShadowPositions({startPosition, endPosition});
}

void DotLineItem::SetLinePositions(std::vector<engine::Vector3> positions) {
  for (engine::Vector3& p : positions) p.z = 0;
  if (lineRenderer) {
    lineRenderer->SetPoints(positions);
    lineRenderer->sortingOrder = DotLineUtils::GetSortingOrder(isLineActive, sortingOrder);
  }
  // The shadow takes the flattened points last, since they are moved away here.
  SetShadowPositions(std::move(positions));
}

void DotLineItem::SetLineWith(float lineWidth) {
  if (lineRenderer) lineRenderer->SetWidth(lineWidth);
  if (shadowRenderer) shadowRenderer->SetWidth(lineWidth);
}

void DotLineItem::SetupLineColor(const ColorPair& pair, bool isActive) {
  colorPair = &pair;
  SetLineActive(isActive);
}

void DotLineItem::SetLineActive(bool isActive) {
  isLineActive = isActive;
  if (lineRenderer) {
    // This must precede RefreshShadowEnable, which derives the shadow's order from the line's.
    lineRenderer->sortingOrder = DotLineUtils::GetSortingOrder(isLineActive, sortingOrder);
    SetLineColor(GetDotLineColor());
  }
  RefreshShadowEnable();
}

engine::Color DotLineItem::GetDotLineColor() const {
  if (colorPair == nullptr) return engine::Color::White();
  return isLineActive ? colorPair->mainColor : colorPair->mirrorColor;
}

// Changes only the renderer; the next SetLineActive puts the ColorPair's colour back.
void DotLineItem::SetLineColor(engine::Color color) {
  if (lineRenderer) lineRenderer->SetColor(color);
}

void DotLineItem::SetLineEnable(bool enabled) {
  if (lineRenderer) lineRenderer->SetEnabled(enabled);
  RefreshShadowEnable();
}

bool DotLineItem::IsLineEnabled() const { return lineRenderer != nullptr && lineRenderer->enabled(); }

void DotLineItem::RefreshShadowEnable() {
  if (!shadowRenderer) return;
  // IsLineEnabled is false without a line renderer, so the block below can use lineRenderer
  // unchecked.
  const bool on = isLineActive && IsLineEnabled();
  // Enabling comes before the points are copied, because SetShadowPositions ignores a disabled
  // shadow.
  shadowRenderer->SetEnabled(on);
  if (on) {
    shadowRenderer->sortingOrder = DotLineUtils::GetShadowSortingOrder(lineRenderer->sortingOrder);
    shadowRenderer->SetColor(shadowColor);
    // The shadow follows the line's present shape.
    SetShadowPositions(lineRenderer->points());
  }
}

// A disabled shadow skips updates and catches up in RefreshShadowEnable. With the default offset a
// point at (1, 2) casts its shadow at (1.035, 1.95).
void DotLineItem::SetShadowPositions(std::vector<engine::Vector3> points) {
  if (!shadowRenderer || !shadowRenderer->enabled()) return;
  for (engine::Vector3& p : points) p = {p.x + shadowOffset.x, p.y + shadowOffset.y, 0};
  shadowRenderer->SetPoints(std::move(points));
}

}  // namespace DotLine
