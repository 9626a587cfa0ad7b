// UIAnimUtils: counting numbers in labels, moving sliders, and the routine that fills the
// player's experience bar across level-ups after a won level (the settlement view's bar).
// Every tween starts at once and is returned; no ease is set, so the engine's default applies.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/motion/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class UIAnimUtils {
 public:
  // Whole numbers from `from` to `to` in 1 s (0 s when equal), shown in `text` while it lives.
  static engine::Tween TweenNumber(engine::UIText* text, int from, int to);
  static engine::Tween TweenNumber(engine::UIText* text, int from, int to, float animTime);
  static engine::Tween TweenNumber(int from, int to, float animTime,
                                   std::function<void(const std::string&)> onUpdate);
  static engine::Tween TweenSlider(engine::Slider* slider, float from, float to,
                                   float duration = 0.8f, std::function<void()> action = {});

  using LevelUpCallback = std::function<void(int level, int coins)>;
  using LevelUpEndCallback = std::function<void(bool levelUp)>;
  // Starts the experience-bar routine on `owner`: fills the bar from oldExp toward newExp,
  // reporting each level reached (its coins from the settings' level table) and, exactly once,
  // the end. A negative oldExp turns level-ups off.
  static void AnimateExpBar(engine::Component& owner, engine::Slider* sliderExp,
                            engine::UIText* txtLevel, float oldExp, float newExp, int currentLevel,
                            LevelUpCallback onLevelUp, LevelUpEndCallback onLevelUpEnd);
};
