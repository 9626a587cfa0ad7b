// Small UI animations and layout setters: a number counted up or down in a label, a slider
// or progress bar moving to a value, list item placement, and the experience bar filled across
// one or more player levels after a level is won.
//
// Every tween starts playing when made and is handed back, so a caller may add a delay or a
// completion, or kill it. No ease is set here: the tweens take the engine's default ease. A
// tween dies quietly with the component it moves.
//
// The experience bar reads the player's level table through `UIAnimUtils::levels`, which the
// start-up sequence fills from the player record and the remote settings (the widgets sit
// below the data layer). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace engine {
class RectTransform;
class Slider;
class Transform;
class UIText;
}  // namespace engine

class UIAnimUtils {
 public:
  static constexpr float kNumberTime = 1.0f;
  static constexpr float kSliderTime = 0.8f;

  // What the experience bar needs of the player's level table.
  struct ExpLevels {
    // The player's highest level.
    std::function<int()> maxLevel;
    // The experience that finishes `level`, and the coins given for reaching it.
    std::function<int(int level)> levelExp;
    std::function<int(int level)> levelCoin;
  };
  static inline ExpLevels levels;

  using NumberCallback = std::function<void(const std::string& number)>;

  // Whole numbers from `from` to `to` over 1 s (0 s when they are equal), shown in `text`.
  static engine::Tween TweenNumber(engine::UIText& text, int from, int to);
  // The same, handing each number to `onUpdate` instead; `text` is not touched.
  static engine::Tween TweenNumber(engine::UIText& text, int from, int to, NumberCallback onUpdate);
  // The same as the first over `animTime` seconds.
  static engine::Tween TweenNumber(engine::UIText& text, int from, int to, float animTime);

  // The slider's value from `from` to `to` over 0.8 s, or over `duration` with `action` (when
  // given) run at the end.
  static engine::Tween TweenSlider(engine::Slider& slider, float from, float to);
  static engine::Tween TweenSlider(engine::Slider& slider, float from, float to, float duration,
                                   std::function<void()> action);

  static void SetAnchoredPosition(engine::RectTransform& transform, engine::Vector3 pos);
  static void SetAnchoredY(engine::RectTransform& transform, float y);
  static void SetHeight(engine::RectTransform& trans, float height);
  // index * itemHeight + startPosition + index * spacing.
  static float GetItemPosition(int index, float startPosition, float itemHeight, float spacing);

  using LevelUpCallback = std::function<void(int newLevel, int coin)>;
  using LevelUpEndCallback = std::function<void(bool leveledUp)>;
  // Starts the experience-bar routine on `owner`: the bar fills from `oldExp` towards `newExp`
  // (experience inside the level `currentLevel` is in), passing every level reached to
  // `onLevelUp` and ending with `onLevelUpEnd` exactly once on every path that runs to its end.
  // A negative `oldExp` turns level-ups off. Either callback may be empty.
  static void AnimateExpBar(engine::Component& owner, engine::Slider& sliderExp, engine::UIText* txtLevel,
                            float oldExp, float newExp, int currentLevel, LevelUpCallback onLevelUp,
                            LevelUpEndCallback onLevelUpEnd);

 private:
  static engine::Routine ExpBarRoutine(engine::Handle<engine::Slider> slider, engine::Handle<engine::UIText> txtLevel,
                                       float oldExp, float newExp, int currentLevel, LevelUpCallback onLevelUp,
                                       LevelUpEndCallback onLevelUpEnd);
};
