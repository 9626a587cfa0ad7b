/*
 * Draws the base polyline, then adds a circle as wide as the stroke at each inner point where the
 * direction changes.
 */
#include "games/linelink/flow/flow_line.h"

#include <cmath>

#include "engine/render/draw_list.h"

void FlowLine::Emit(const engine::UiDrawContext& context) {
  engine::UILineRenderer::Emit(context);
  if (points.size() < 2) return;
  engine::Color c = EffectiveColor();
  c.a *= context.alpha;
  if (c.a <= 0) return;
  const auto& m = context.toScreen;
  // The root of the determinant is the transform's mean scale: doubling both axes gives 2, so a
  // 44-unit line gets joints 88 wide.
  const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  const float d = lineThickness * scale;
  // Only where the line turns: a joint on a straight run would show as a bump.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    const engine::Vector2 in = points[i] - points[i - 1];
    const engine::Vector2 out = points[i + 1] - points[i];
    // The cross product is also near zero for a repeated point or a straight reversal, so neither
    // gets a joint.
    if (std::abs(in.x * out.y - in.y * out.x) < 1e-3f) continue;
    const engine::Point2 centre = context.ToScreenPoint(points[i]);
    engine::SpriteCommand joint;
    joint.sprite = "Circle";
    joint.color = c;
    joint.rect = {centre.x - d * 0.5f, centre.y - d * 0.5f, d, d};
    context.list->Add(std::move(joint));
  }
}
