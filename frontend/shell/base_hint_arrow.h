// BaseHintArrow: the animated arrow a game's hint draws from one board point to another.
//
// The body (a stretchable image) grows from the start point to the end point while the head is
// wiped in at the end; the arrow stays a moment, retracts toward the end point while the head
// is wiped out, pauses, and is drawn again, until StopAnim or StopAnimAndHide:
//
//   grow 0.71 s -> wait 1 s -> retract 0.73 s -> wait 1 s -> grow ...   (3.44 s a cycle)
//
// The template places the body under the head so the body turns with it; the code turns only
// the head. On its first frame the arrow scales its panel to the screen: the mean of
// width / 1080 and height / 1920. Games derive their own arrows and extend Hide and Show.
//
//   arrow->SetPositions(middleOfPair, dot);
//   arrow->StartAnimAndShow();
//   ...
//   arrow->StopAnimAndHide();
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

class BaseHintArrow : public engine::Component {
 public:
  // Set by the template.
  engine::UIImage* head = nullptr;  // filled horizontally
  engine::UIImage* body = nullptr;  // its width is animated, its height kept
  engine::RectTransform* panelTransform = nullptr;

  float ANIM_EMPTY_WAIT = 1.0f;
  float ANIM_BODY_DURATION = 0.6f;
  float ANIM_HEAD_DURATION = 0.15f;
  float ANIM_OUT_DELAY_DURATION = 0.02f;
  float ANIM_IN_DELAY_DURATION = 0.04f;

  engine::Sequence sequence;
  float scale = 1.0f;
  engine::Vector2 bodySize;
  engine::Vector2 bodySizeZero;
  engine::Vector2 bodyStartPosition;
  engine::Vector2 bodyEndPosition;

  void OnStart() override;

  // Lays the arrow out between two world positions; starts nothing.
  void SetPositions(engine::Vector3 startPosition, engine::Vector3 endPosition);
  // StopAnim, Hide, SetVisible(true), then the grow phase.
  void StartAnimAndShow();
  void StopAnimAndHide();
  // Kills a playing phase without completing it and stops the pending pause.
  void StopAnim();
  void SetVisible(bool enable);

  virtual void Hide() { SetVisible(false); }
  virtual void Show() { SetVisible(true); }

 protected:
  void GrowPhase();
  void RetractPhase();

 private:
  engine::Routine WaitThen(float seconds, void (BaseHintArrow::*phase)());
  engine::RectTransform& BodyRect() const;
};
