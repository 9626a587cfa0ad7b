// UI lines: a line renderer that draws a polyline of points in its rectangle's space with a
// thickness, and a connector that feeds it the centres of a list of UI rectangles (a path
// through cells), refreshed each frame or at once on demand.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace engine {

class RectTransform;

class UILineRenderer : public Graphic {
 public:
  UILineRenderer() { raycastTarget = false; }

  // In the local space of this object's rectangle (canvas units).
  std::vector<Vector2> points;
  float lineThickness = 2;
  // When set, points are fractions of the rectangle (0..1) instead of canvas units.
  bool relativeSize = false;
  bool loop = false;

  void Emit(const UiDrawContext& context) override;
  bool HitsLocalPoint(Vector2 local, const UiRect& rect) const override;
};

class UILineConnector : public Component {
 public:
  // The rectangles the line runs through, in order.
  std::vector<Handle<RectTransform>> transforms;

  // Recomputes the renderer's points from the rectangles' centres now.
  void UpdateLine();
  void OnLateUpdate() override { UpdateLine(); }
};

}  // namespace engine
