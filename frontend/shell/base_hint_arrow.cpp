/*
 * Lays out the hint arrow and plays it in a loop. SetPositions stores the sizes and end points
 * that both phases read, so it has to run before StartAnimAndShow. Each phase plays a sequence
 * whose completion starts a pause, and the pause calls the other phase; StopAnim breaks this loop
 * wherever it stands.
 */
#include "frontend/shell/base_hint_arrow.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/motion/tweens.h"
#include "engine/motion/widget_tweens.h"
#include "engine/world/camera.h"
#include "frontend/shell/gameplay_utils.h"

engine::RectTransform& BaseHintArrow::BodyRect() const {
  return *body->object().rectTransform();
}

void BaseHintArrow::OnStart() {
  const engine::Vector2 screen = engine::WorldCamera::ScreenSize();
  const float widthRatio = screen.x / 1080.0f;
  const float heightRatio = screen.y / 1920.0f;
  // A 1080 by 2400 screen gives ratios 1 and 1.25, so scale is 1 + 0.25 * 0.5 = 1.125.
  scale = widthRatio + (heightRatio - widthRatio) * 0.5f;
  if (panelTransform) panelTransform->SetLocalScale({scale, scale, scale});
}

void BaseHintArrow::SetPositions(engine::Vector3 startPosition, engine::Vector3 endPosition) {
  if (!head || !body) return;
  const float angle = MathUtil::AngleOf({startPosition.x, startPosition.y},
                                        {endPosition.x, endPosition.y});
  head->transform().SetPosition(endPosition);
  head->transform().SetLocalEulerAngles({0, 0, angle});

  // Without a main camera the distance stays 0 and the body has no length.
  float distance = 0;
  if (engine::WorldCamera* camera = engine::WorldCamera::Main()) {
    const engine::Vector3 a = camera->WorldToScreen(startPosition);
    const engine::Vector3 b = camera->WorldToScreen(endPosition);
    distance = std::hypot(b.x - a.x, b.y - a.y);
  }
  engine::RectTransform& rect = BodyRect();
  const float height = rect.sizeDelta().y;
  // The panel is enlarged by scale, so the screen distance is divided by it: 450 pixels at scale
  // 1.125 need a width of 400.
  bodySize = {distance / scale, height};
  rect.SetSizeDelta(bodySize);
  rect.SetPivot({1, 0.5f});
  bodySizeZero = {0, height};
  bodyStartPosition = {startPosition.x, startPosition.y};
  bodyEndPosition = {endPosition.x, endPosition.y};
}

void BaseHintArrow::StartAnimAndShow() {
  // Stopping first keeps an earlier loop from running beside the new one. Hide is virtual, so a
  // derived arrow's own clean-up runs here too.
  StopAnim();
  Hide();
  SetVisible(true);
  GrowPhase();
}

void BaseHintArrow::StopAnimAndHide() {
  StopAnim();
  Hide();
}

void BaseHintArrow::StopAnim() {
  // A sequence is playing or a pause is pending, so both are stopped. StopAllRoutines also ends
  // other routines started on this component.
  if (sequence.IsPlaying()) sequence.Kill(false);
  StopAllRoutines();
}

void BaseHintArrow::SetVisible(bool enable) {
  if (body) body->SetEnabled(enable);
  if (head) head->SetEnabled(enable);
}

engine::Routine BaseHintArrow::WaitThen(float seconds, void (BaseHintArrow::*phase)()) {
  co_await engine::WaitSeconds(seconds);
  (this->*phase)();
}

void BaseHintArrow::GrowPhase() {
  if (!head || !body) return;
  engine::RectTransform& rect = BodyRect();
  rect.SetSizeDelta(bodySizeZero);
  // With the pivot on the left edge and placed at the start point, widening moves only the far
  // end.
  rect.SetPivot({0, 0.5f});
  rect.SetPosition({bodyStartPosition.x, bodyStartPosition.y, 0});
  head->fillOrigin = 0;
  head->fillAmount = 0;
  engine::Handle<BaseHintArrow> self = HandleAs<BaseHintArrow>();
  sequence = engine::Sequence::Create();
  sequence.Target([self] { return self.IsAlive(); });
  sequence.Append(engine::SizeDeltaTo(rect, bodySize, ANIM_BODY_DURATION)
                      .WithEase(engine::Ease::InQuart));
  // The head starts at 0.6 - 0.04 = 0.56 s and takes 0.15 s, so the phase ends at 0.71 s.
  sequence.Insert(ANIM_BODY_DURATION - ANIM_IN_DELAY_DURATION,
                  engine::FillAmountTo(*head, 1, ANIM_HEAD_DURATION)
                      .WithEase(engine::Ease::OutQuart));
  sequence.OnComplete([self] {
    // The pause runs as this component's routine, which lets StopAnim cancel it.
    if (self) self->StartRoutine(self->WaitThen(self->ANIM_EMPTY_WAIT, &BaseHintArrow::RetractPhase));
  });
}

void BaseHintArrow::RetractPhase() {
  if (!head || !body) return;
  engine::RectTransform& rect = BodyRect();
  rect.SetSizeDelta(bodySize);
  // The pivot is now on the right edge at the end point, so shrinking draws the tail towards the
  // tip. The head's fill origin is switched as well, so it is wiped out from the opposite side.
  rect.SetPivot({1, 0.5f});
  rect.SetPosition({bodyEndPosition.x, bodyEndPosition.y, 0});
  head->fillOrigin = 1;
  head->fillAmount = 1;
  engine::Handle<BaseHintArrow> self = HandleAs<BaseHintArrow>();
  sequence = engine::Sequence::Create();
  sequence.Target([self] { return self.IsAlive(); });
  sequence.Append(engine::SizeDeltaTo(rect, bodySizeZero, ANIM_BODY_DURATION)
                      .WithEase(engine::Ease::InQuart));
  // Here the head starts at 0.6 - 0.02 = 0.58 s, and the phase ends at 0.73 s.
  sequence.Insert(ANIM_BODY_DURATION - ANIM_OUT_DELAY_DURATION,
                  engine::FillAmountTo(*head, 0, ANIM_HEAD_DURATION)
                      .WithEase(engine::Ease::OutQuart));
  sequence.OnComplete([self] {
    if (self) self->StartRoutine(self->WaitThen(self->ANIM_EMPTY_WAIT, &BaseHintArrow::GrowPhase));
  });
}
