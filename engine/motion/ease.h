// Easing functions: how a tween's progress in time maps to its progress in value.
//
// Every function takes the normalised time t in [0, 1] and returns the eased fraction, which is
// 0 at t = 0 and 1 at t = 1 (elastic and back curves overshoot in between; the flash curves end
// on 0 when they are given an even number of flashes). The names follow the classic
// in / out / in-out families by the power of their curve.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  // The tween follows a keyframe curve instead (see Tween::WithCurve); on its own it is linear.
  Curve,
};

// The ease a tween gets when none is set. Out-quad starts briskly and settles softly, which is
// what most UI and board movements want; sequences themselves run linearly over their children.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Shape parameters of the families that have one.
struct EaseParams {
  // Back: how far the curve pulls back before or after the move (1.70158 gives 10 %).
  float overshoot = 1.70158f;
  // Elastic: the height of the swings (at least 1) and their period in normalised time.
  float amplitude = 1.0f;
  float period = 0.3f;
  // Flash: how many times the value runs between its ends (odd ends on the end value).
  int flashes = 1;
};

// The eased fraction of t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t, const EaseParams& params = {});

// The enumerator's name ("OutQuad"), for logs and test names.
std::string_view EaseName(Ease ease);

}  // namespace engine
