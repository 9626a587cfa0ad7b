/*
 * Turns a list of points into a line command, tests pointer positions against the same points, and
 * lets a connector rebuild them from the centres of other rectangles. Drawing and hit testing both
 * pass points through Resolve, so they agree on relative coordinates.
 */
#include "engine/ui/ui_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_layout.h"

namespace engine {

namespace {
Vector2 Resolve(const UILineRenderer& line, const UiRect& rect, Vector2 p) {
  if (!line.relativeSize) return p;
  // With x = -50 and width 100, a fraction of 0.25 lands at -25.
  return {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = Vector2::Dot(ab, ab);
  // Clamping makes a point beyond an end measure to that end; a zero-length segment measures to
  // `a`.
  const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Vector2::Distance(p, a + ab * t);
}
}  // namespace

void UILineRenderer::Emit(const UiDrawContext& ctx) {
  if (points.size() < 2) return;
  Color c = EffectiveColor();
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  LineCommand cmd;
  cmd.points.reserve(points.size());
  for (const Vector2& p : points) cmd.points.push_back(ctx.ToScreenPoint(Resolve(*this, ctx.rect, p)));
  // The thickness is in canvas units, scaled like the rectangle.
  const float scale = std::sqrt(std::abs(ctx.toScreen.a * ctx.toScreen.d - ctx.toScreen.b * ctx.toScreen.c));
  // The root of the determinant is the length factor: a uniform scale of 2 has determinant 4 and
  // doubles the width.
  cmd.widths = {lineThickness * scale};
  cmd.colors = {c};
  cmd.loop = loop;
  ctx.list->Add(std::move(cmd));
}

bool UILineRenderer::HitsLocalPoint(Vector2 local, const UiRect& r) const {
  for (size_t i = 1; i < points.size(); ++i) {
    if (DistanceToSegment(local, Resolve(*this, r, points[i - 1]), Resolve(*this, r, points[i])) <=
        lineThickness * 0.5f) {
      return true;
    }
  }
  return false;
}

void UILineConnector::UpdateLine() {
  UILineRenderer* line = GetComponent<UILineRenderer>();
  RectTransform* own = object().rectTransform();
  if (line == nullptr || own == nullptr) return;
  Affine2 toLocal;
  // A collapsed rectangle cannot map back from the screen, so the line keeps its old points.
  if (!LocalToScreen(*own).Inverse(toLocal)) return;
  std::vector<Vector2> points;
  points.reserve(transforms.size());
  for (const Handle<RectTransform>& t : transforms) {
    if (!t) continue;
    // Through the screen, so the rectangles may sit anywhere in the canvas.
    points.push_back(toLocal.Apply(ScreenCenter(*t)));
  }
  line->relativeSize = false;
  line->points = std::move(points);
}

}  // namespace engine
