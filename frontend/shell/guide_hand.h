// GuideHand: the pointing finger that demonstrates a move on a guide level.
//
// A component on a world sprite object (the object carries a WorldSprite). It plays one of three
// looping demonstrations: a tap at one point, a drag along a path (press, move, release) and a
// glide along a path without pressing. Each cycle ends with the hand hidden for 1 s before the
// same sequence is replayed, until StopGuideAnim. The hand is shown and hidden through the
// sprite's colour only; its object stays active.
//
// Starting does not stop what runs: an immediate start replaces `currentSequence`, a delayed
// start `currentCoroutine`, and the earlier one goes on. Guides stop the hand first, or ask
// IsAnimRunning before starting another demonstration. Delays are game time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/render/color.h"

class GuideHand : public engine::Component {
 public:
  // Sprite names of the two pictures, set by the template.
  std::string fingerNormal = "guide_hand_normal";
  std::string fingerClick = "guide_hand_click";
  // The colour the hand is shown in; a translucent one lets what lies under it show through.
  engine::Color shownColor = engine::Color::White();

  // The demonstration last built; kept after it finishes so it can be replayed.
  engine::Sequence currentSequence;
  // The routine last started: a delayed start or the pause before the next cycle.
  engine::RoutineHandle currentCoroutine;

  void ShowHand();
  void HideHand();
  void ShowNormal();
  void ShowClick();
  // A wait step of `duration` seconds that changes nothing.
  static engine::Tween EmptyTweenAnim(float duration);

  engine::Sequence StartTapAnim(engine::Vector3 position, float duration);
  engine::Sequence StartMoveAnim(const std::vector<engine::Vector3>& path, float moveDuration);
  engine::Sequence StartOnlyMoveAnim(const std::vector<engine::Vector3>& path, float moveDuration);

  void StartTapAnimCoroutine(engine::Vector3 position, float duration, float delay);
  void StartMoveAnimCoroutine(std::vector<engine::Vector3> path, float moveDuration, float delay);
  void StartMoveOnlyAnimCoroutine(std::vector<engine::Vector3> path, float moveDuration,
                                  float delay);
  void PlayTapAfter(engine::Vector3 position, float duration, float delay) {
    StartTapAnimCoroutine(position, duration, delay);
  }
  void PlayMoveAfter(std::vector<engine::Vector3> path, float moveDuration, float delay) {
    StartMoveAnimCoroutine(std::move(path), moveDuration, delay);
  }

  // Kills the sequence without completing it, hides the hand and stops the pending routine.
  void StopGuideAnim();
  // True while a cycle plays (not during a delayed start's wait or the pause between cycles).
  bool IsAnimRunning() const;

  // Whether the sprite is drawn opaque (tests and tools).
  bool IsHandVisible() const;
  const std::string& CurrentPicture() const;

 private:
  // The opening and closing steps shared by the three demonstrations.
  engine::Sequence Begin(engine::Vector3 first);
  void Finish(engine::Sequence& sequence);
  engine::Routine Repeat();
  engine::Routine After(float delay, std::function<void()> start);
};
