/*
 * Animates number labels and sliders, and plays the experience bar through one or more level-ups.
 * AnimateExpBar starts the ExpBar routine on the owner; it fills the bar level by level, calls
 * onLevelUp for each level reached and ends with one onLevelUpEnd. Labels and sliders are held by
 * handle, so one destroyed midway is skipped while the animation runs on.
 */
#include "frontend/shell/ui_anim_utils.h"

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/base/debug_log.h"
#include "data/player/game_data.h"
#include "data/player/player_info.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/motion/tweens.h"

namespace {

// Gives 0 when the settings or the level table are missing, which ExpBar reads as the end of the
// table.
int LevelExp(int level) {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->userLevel ? settings->userLevel->GetLevelExp(level) : 0;
}
int LevelCoin(int level) {
  const ServerData* settings = PlayerSettings::Current();
  return settings && settings->userLevel ? settings->userLevel->GetLevelCoin(level) : 0;
}

// Parameters are taken by value because the routine outlives the call that starts it. Example: exp
// 30, newExp 250, level 1, with levels 2, 3 and 4 needing 100, 120 and 200 and the maximum higher.
// The bar fills 30 to 100 and level 2 is reported, 150 remain; it fills 0 to 120 and level 3 is
// reported, 30 remain; it slides 0 to 30 and end(true) runs.
engine::Routine ExpBar(engine::Handle<engine::Slider> slider, engine::Handle<engine::UIText> txtLevel,
                       float exp, float newExp, int currentLevel, UIAnimUtils::LevelUpCallback onLevelUp,
                       UIAnimUtils::LevelUpEndCallback onLevelUpEnd) {
  constexpr float kWait = 0.8f;
  auto end = [&](bool levelUp) {
    if (onLevelUpEnd) onLevelUpEnd(levelUp);
  };
  int nextLevel = currentLevel + 1;
  const int maxLevel = GameData::GetPlayerData().GetMaxLevel();
  // The maximum itself is never reached here: with maxLevel 10, a player at level 9 ends at once
  // and the slider is not touched.
  if (nextLevel >= maxLevel) {
    DebugLog::LogError("maxlevel");
    end(false);
    co_return;
  }
  float nextLevelExp = static_cast<float>(LevelExp(nextLevel));
  if (slider) {
    slider->SetMaxValue(nextLevelExp);
    slider->SetValue(exp);
  }
  bool canLevelUp = exp >= 0 && newExp >= nextLevelExp;
  if (!canLevelUp) {
    UIAnimUtils::TweenSlider(slider.Get(), exp, newExp);
    co_await engine::WaitSeconds(kWait);
    end(false);
    co_return;
  }
  float start = exp;
  for (;;) {
    // Only a later pass can get here, since the first was checked above. At least one level was
    // gained by then, so the end reports true.
    if (nextLevel >= maxLevel) {
      DebugLog::LogError("maxlevel");
      co_await engine::WaitSeconds(kWait);
      end(true);
      co_return;
    }
    UIAnimUtils::TweenSlider(slider.Get(), start, nextLevelExp);
    // Holds back the new level number, the callback and the sound while the bar fills.
    co_await engine::WaitSeconds(kWait);
    if (txtLevel) txtLevel->text = std::to_string(nextLevel);
    const int coin = LevelCoin(nextLevel);
    if (onLevelUp) onLevelUp(nextLevel, coin);
    AudioManager::PlayOneShot(AudioId::levelup);
    // Experience counts from zero within each level, so only the surplus carries over.
    newExp -= nextLevelExp;
    nextLevel += 1;
    nextLevelExp = static_cast<float>(LevelExp(nextLevel));
    // A level table that runs out (no experience needed) must not level up forever.
    canLevelUp = newExp >= nextLevelExp && nextLevelExp > 0;
    if (slider) {
      slider->SetValue(0);
      slider->SetMaxValue(nextLevelExp);
    }
    if (!canLevelUp) break;
    start = 0;
  }
  UIAnimUtils::TweenSlider(slider.Get(), 0, newExp);
  co_await engine::WaitSeconds(kWait);
  end(true);
}

}  // namespace

engine::Tween UIAnimUtils::TweenNumber(engine::UIText* text, int from, int to) {
  return TweenNumber(text, from, to, 1.0f);
}

engine::Tween UIAnimUtils::TweenNumber(engine::UIText* text, int from, int to, float animTime) {
  engine::Handle<engine::UIText> label(text);
  return TweenNumber(from, to, animTime, [label](const std::string& value) {
    if (label) label->text = value;
  });
}

engine::Tween UIAnimUtils::TweenNumber(int from, int to, float animTime,
                                       std::function<void(const std::string&)> onUpdate) {
  // Equal numbers have nothing to count, so the tween gets no duration.
  const float duration = from == to ? 0.0f : animTime;
  // Shared ownership lets every copy of the tween's callback use the same onUpdate.
  auto show = std::make_shared<std::function<void(const std::string&)>>(std::move(onUpdate));
  return engine::CountUp(from, to, duration, [show](int value) {
    if (*show) (*show)(std::to_string(value));
  });
}

engine::Tween UIAnimUtils::TweenSlider(engine::Slider* slider, float from, float to, float duration,
                                       std::function<void()> action) {
  engine::Handle<engine::Slider> target(slider);
  // The tween reads its progress from this shared value and not from the slider, so it starts at
  // `from` whatever the slider shows and keeps going without one.
  auto value = std::make_shared<float>(from);
  engine::Tween tween = engine::TweenFloat([value] { return *value; },
                                           [value, target](float v) {
                                             *value = v;
                                             if (target) target->SetValue(v);
                                           },
                                           to, duration);
  if (action) tween.OnComplete(std::move(action));
  return tween;
}

void UIAnimUtils::AnimateExpBar(engine::Component& owner, engine::Slider* sliderExp, engine::UIText* txtLevel,
                                float oldExp, float newExp, int currentLevel, LevelUpCallback onLevelUp,
                                LevelUpEndCallback onLevelUpEnd) {
  owner.StartRoutine(ExpBar(engine::Handle<engine::Slider>(sliderExp), engine::Handle<engine::UIText>(txtLevel),
                            oldExp, newExp, currentLevel, std::move(onLevelUp), std::move(onLevelUpEnd)));
}
