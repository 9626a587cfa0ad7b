/*
 * Draws an arrow from a world line and a head sprite, computing its shape afresh each frame from
 * the time since it was started. SetPositions stores the geometry and has to come before
 * StartAnimAndShow, which draws the first frame at once.
 */
#include "games/colour/inkfold/inkfold_hint_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/core/object.h"
#include "engine/world/renderers.h"

namespace Inkfold {

namespace {
constexpr int kArrowOrder = 40;
}

void InkfoldHintArrow::OnWake() {
  shaft = engine::Object::Create("shaft", &object())->AddComponent<engine::WorldLine>();
  shaft->sortingOrder = kArrowOrder;
  head = engine::Object::Create("head", &object())->AddComponent<engine::WorldSprite>();
  head->sprite = "Arrow";
  head->sortingOrder = kArrowOrder + 1;
  StopAnimAndHide();
}

// atan2 yields -180 to 180 degrees and negative angles are shifted up by a full turn: dx 1, dy -1
// gives -45, stored as 315. A limit longer than the distance makes targetWidth negative, which
// OnLateUpdate clamps when drawing.
void InkfoldHintArrow::SetPositions(engine::Vector3 from, engine::Vector3 to, float widthLimit) {
  start = from;
  end = to;
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // Degrees counter-clockwise from +x; an almost vertical arrow counts as vertical.
  angle = std::fabs(dx) <= 0.001f ? (dy >= 0 ? 90.0f : 270.0f) : std::atan2(dy, dx) * 57.29578f;
  if (angle < 0) angle += 360.0f;
  targetWidth = std::hypot(dx, dy) - widthLimit;
}

void InkfoldHintArrow::StartAnimAndShow() {
  startedAt = engine::Time::time();
  shown = true;
  OnLateUpdate();
}

void InkfoldHintArrow::StopAnimAndHide() {
  shown = false;
  if (shaft) shaft->object().SetActive(false);
  if (head) head->object().SetActive(false);
}

// The length first grows to headSize, then runs linearly to targetWidth. With a head of 0.5 and a
// target of 3, it is 0.25 after 0.05 s and 1.75 after 0.35 s.
float InkfoldHintArrow::GetWidth() const {
  if (!shown) return 0;
  const float t = engine::Time::time() - startedAt;
  if (t < kGrowSeconds) return headSize * t / kGrowSeconds;
  const float s = std::min(1.0f, (t - kGrowSeconds) / kStretchSeconds);
  return headSize + (targetWidth - headSize) * s;
}

void InkfoldHintArrow::OnLateUpdate() {
  if (!shown || shaft == nullptr || head == nullptr) return;
  const float t = engine::Time::time() - startedAt;
  const float grow = std::min(1.0f, t / kGrowSeconds);
  const float length = std::max(0.0f, GetWidth());
  const float rad = angle / 57.29578f;
  const engine::Vector3 dir(std::cos(rad), std::sin(rad), 0);
  const engine::Vector3 tip(start.x + dir.x * length, start.y + dir.y * length, 0);
  const float headLength = headSize * grow;
  // The shaft stops at the point where the head is placed, half a head behind the tip, so the line
  // does not stick out past the arrow's point.
  const engine::Vector3 neck(tip.x - dir.x * headLength * 0.5f, tip.y - dir.y * headLength * 0.5f, 0);
  shaft->object().SetActive(true);
  shaft->SetPoints({start, neck});
  shaft->SetWidth(thickness * grow);
  shaft->SetColor(color);
  head->object().SetActive(true);
  head->color = color;
  head->object().transform().SetPosition({tip.x - dir.x * headLength * 0.5f, tip.y - dir.y * headLength * 0.5f, 0});
  head->object().transform().SetLocalEulerAngles({0, 0, angle});
  const float natural = head->spriteSize().x > 0 ? head->spriteSize().x : 1.0f;
  // The floor keeps the scale above zero on the first frame, when the head has no length yet.
  const float scale = std::max(0.001f, headLength / natural);
  head->object().transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Inkfold
