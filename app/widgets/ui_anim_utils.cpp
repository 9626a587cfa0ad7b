/*
 * Number and slider animations are tweens that write through handles, so a label or slider
 * destroyed midway is skipped. The shorter overloads pass fixed durations to the longer ones. The
 * experience bar is a routine on the owner component that fills one level at a time, waits for
 * each slider tween to finish and then moves on to the next level. It reads the shared level table
 * as it goes, so the table's functions must be set before the bar is started.
 */
#include "app/widgets/ui_anim_utils.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "engine/core/transform.h"
#include "engine/motion/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using engine::Tween;

namespace {

float NumberTime(int from, int to, float time) { return from == to ? 0.0f : time; }

Tween CountInto(engine::UIText& text, int from, int to, float time) {
  engine::Handle<engine::UIText> label(&text);
  // Equal ends show at once: a 0 s tween takes its first step only in the next frame.
  if (from == to) text.SetText(std::to_string(from));
  // The lambda holds a handle rather than the reference, as the tween outlives this call.
  Tween tween = engine::CountUp(from, to, NumberTime(from, to, time), [label](int value) {
    if (engine::UIText* t = label.Get()) t->SetText(std::to_string(value));
  });
  return tween;
}

}  // namespace

Tween UIAnimUtils::TweenNumber(engine::UIText& text, int from, int to) { return CountInto(text, from, to, kNumberTime); }

Tween UIAnimUtils::TweenNumber(engine::UIText& text, int from, int to, NumberCallback onUpdate) {
  (void)text;
  // The tween owns the callback. Unlike the label version, equal ends are not reported at once:
  // the number arrives with the tween's first step.
  return engine::CountUp(from, to, NumberTime(from, to, kNumberTime), [onUpdate = std::move(onUpdate)](int value) {
    if (onUpdate) onUpdate(std::to_string(value));
  });
}

Tween UIAnimUtils::TweenNumber(engine::UIText& text, int from, int to, float animTime) {
  return CountInto(text, from, to, animTime);
}

Tween UIAnimUtils::TweenSlider(engine::Slider& slider, float from, float to) {
  return TweenSlider(slider, from, to, kSliderTime, {});
}

Tween UIAnimUtils::TweenSlider(engine::Slider& slider, float from, float to, float duration,
                               std::function<void()> action) {
  engine::Handle<engine::Slider> target(&slider);
  // The getter returns the given start, so the slider's current value does not matter.
  Tween tween = engine::TweenFloat([from] { return from; },
                                   [target](float value) {
                                     if (engine::Slider* s = target.Get()) s->SetValue(value);
                                   },
                                   to, duration);
  engine::BindTarget(tween, target);
  if (action) tween.OnComplete(std::move(action));
  return tween;
}

void UIAnimUtils::SetAnchoredPosition(engine::RectTransform& transform, engine::Vector3 pos) {
  const engine::Vector3 local = transform.localPosition();
  // The old local x and y are written back here together with the new z, so the anchored position
  // has to be set afterwards or it would be undone.
  transform.SetLocalPosition({local.x, local.y, pos.z});
  transform.SetAnchoredPosition({pos.x, pos.y});
}

void UIAnimUtils::SetAnchoredY(engine::RectTransform& transform, float y) {
  transform.SetAnchoredPosition({transform.anchoredPosition().x, y});
}

void UIAnimUtils::SetHeight(engine::RectTransform& trans, float height) {
  trans.SetSizeDelta({trans.sizeDelta().x, height});
}

float UIAnimUtils::GetItemPosition(int index, float startPosition, float itemHeight, float spacing) {
  const float i = static_cast<float>(index);
  // Index 3 with start 10, height 100 and spacing 5 gives 300 + 10 + 15 = 325.
  return i * itemHeight + startPosition + i * spacing;
}

void UIAnimUtils::AnimateExpBar(engine::Component& owner, engine::Slider& sliderExp, engine::UIText* txtLevel,
                                float oldExp, float newExp, int currentLevel, LevelUpCallback onLevelUp,
                                LevelUpEndCallback onLevelUpEnd) {
  owner.StartRoutine(ExpBarRoutine(engine::Handle<engine::Slider>(&sliderExp),
                                   engine::Handle<engine::UIText>(txtLevel), oldExp, newExp, currentLevel,
                                   std::move(onLevelUp), std::move(onLevelUpEnd)));
}

// The handles, numbers and callbacks are taken by value because the routine runs on after
// AnimateExpBar has returned; references to its arguments would dangle after the first wait.
engine::Routine UIAnimUtils::ExpBarRoutine(engine::Handle<engine::Slider> slider,
                                           engine::Handle<engine::UIText> txtLevel, float oldExp, float newExp,
                                           int currentLevel, LevelUpCallback onLevelUp,
                                           LevelUpEndCallback onLevelUpEnd) {
  auto end = [&onLevelUpEnd](bool leveledUp) {
    if (onLevelUpEnd) onLevelUpEnd(leveledUp);
  };
  auto levelExp = [](int level) { return levels.levelExp ? static_cast<float>(levels.levelExp(level)) : 0.0f; };
  if (!levels.maxLevel) DebugLog::LogError("UIAnimUtils.AnimateExpBar: no player level table");

  const float exp = oldExp;
  int nextLevel = currentLevel + 1;
  // A missing table gives 0, so the check below ends the routine for ordinary levels.
  const int maxLevel = levels.maxLevel ? levels.maxLevel() : 0;
  if (nextLevel >= maxLevel) {
    DebugLog::LogError("maxlevel");
    // Here the slider is left untouched and the end is reported without a wait.
    end(false);
    co_return;
  }
  float nextLevelExp = levelExp(nextLevel);
  if (engine::Slider* s = slider.Get()) {
    s->SetMaxValue(nextLevelExp);
    s->SetValue(exp);
  }
  bool canLevelUp = exp >= 0 && newExp >= nextLevelExp;
  if (!canLevelUp) {
    if (engine::Slider* s = slider.Get()) TweenSlider(*s, exp, newExp);
    // The wait is as long as the tween, so the end is reported when the bar has arrived.
    co_await engine::WaitSeconds(kSliderTime);
    end(false);
    co_return;
  }
  float start = exp;
  // For example, from level 5 with oldExp 30 and newExp 250, where levels 6, 7 and 8 need 100, 120
  // and 200: the bar fills 30 to 100, leaving 150, then 0 to 120, leaving 30, then 0 to 30 of 200.
  // onLevelUp gets 6 and 7, and the end gets true.
  for (;;) {
    // The first pass cannot stop here, as the same check passed above, so at least one level was
    // gained and the end gets true. This check also bounds the loop when the table returns 0 for a
    // level.
    if (nextLevel >= maxLevel) {
      DebugLog::LogError("maxlevel");
      co_await engine::WaitSeconds(kSliderTime);
      end(true);
      co_return;
    }
    if (engine::Slider* s = slider.Get()) TweenSlider(*s, start, nextLevelExp);
    co_await engine::WaitSeconds(kSliderTime);

    if (engine::UIText* t = txtLevel.Get()) t->SetText(std::to_string(nextLevel));
    const int coin = levels.levelCoin ? levels.levelCoin(nextLevel) : 0;
    if (onLevelUp) onLevelUp(nextLevel, coin);
    AudioManager::PlayOneShot(AudioId::levelup);
    // The finished level's cost must come off before nextLevelExp is replaced by that of the next
    // level.
    newExp -= nextLevelExp;
    ++nextLevel;
    // This may ask for the level equal to maxLevel, before the check at the top of the loop, so
    // levelExp has to accept it.
    nextLevelExp = levelExp(nextLevel);

    // exp still holds the starting value, so its sign gives the same answer on every pass; only
    // newExp and the level's cost change.
    canLevelUp = exp >= 0 && newExp >= nextLevelExp;
    if (engine::Slider* s = slider.Get()) {
      s->SetValue(0);
      s->SetMaxValue(nextLevelExp);
    }
    if (!canLevelUp) {
      if (engine::Slider* s = slider.Get()) TweenSlider(*s, 0, newExp);
      co_await engine::WaitSeconds(kSliderTime);
      end(true);
      co_return;
    }
    start = 0;
  }
}
