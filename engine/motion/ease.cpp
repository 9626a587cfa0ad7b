/*
 * Computes eased fractions from a few base shapes. Out forms are mostly the in form turned around,
 * 1 - f(1 - t), and in-out forms play the in shape at half height and then the out shape. Evaluate
 * is the entry point: it brings time, amplitude and period into the range the helpers need before
 * it picks one, so the helpers do not check these themselves.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float InPower(float t, int power) {
  float v = 1.0f;
  for (int i = 0; i < power; ++i) v *= t;
  return v;
}
// For t = 0.25 and power 2 this is 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }
float InOutPower(float t, int power) {
  // Each half runs its shape over a full 0 to 1 and is scaled to half height. With power 2, t =
  // 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 0.5 + 0.5 * 0.75 = 0.875.
  return t < 0.5f ? 0.5f * InPower(2.0f * t, power) : 0.5f + 0.5f * OutPower(2.0f * t - 1.0f, power);
}

// The bare exponential would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
// 0. OutExpo pins its end for the same reason.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }

// The phase shift that makes an elastic swing of the given amplitude start at 0.
float ElasticShift(float amplitude, float period) {
  // Needs an amplitude of at least 1, or asin has no real result. Amplitude 1 and period 0.3 give
  // a quarter period, 0.075.
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

float OutElastic(float t, float amplitude, float period) {
  // The swing has not fully died out at t = 1, so the ends are returned exactly instead of
  // computed.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = ElasticShift(amplitude, period);
  return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}
float InElastic(float t, float amplitude, float period) {
  return 1.0f - OutElastic(1.0f - t, amplitude, period);
}
float InOutElastic(float t, float amplitude, float period) {
  // The in-out swing spreads over twice the time, so its period is stretched to match.
  const float p = period * 1.5f;
  return t < 0.5f ? 0.5f * InElastic(2.0f * t, amplitude, p)
                  : 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, amplitude, p);
}

// Negative while t is below s / (s + 1), which is the pull-back. With s = 1.70158 that lasts until
// about t = 0.63, and t = 0.5 gives about -0.088. With s = 0 this is a plain cubic.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) { return 1.0f - InBack(1.0f - t, s); }
float InOutBack(float t, float s) {
  // Each half is drawn at half height, which would also halve the pull-back. With s = 1.70158 the
  // larger k doubles the depth to about 0.2, so it is again about 0.1 after the scaling.
  const float k = s * 1.525f;
  return t < 0.5f ? 0.5f * InBack(2.0f * t, k) : 0.5f + 0.5f * OutBack(2.0f * t - 1.0f, k);
}

// A triangle wave that runs between 0 and 1 `flashes` times; at t = 1 it rests on 1 for an odd
// count and on 0 for an even one.
float FlashWave(float t, int flashes) {
  // Counts below 1 are treated as one flash.
  const int n = std::max(1, flashes);
  const float x = t * static_cast<float>(n);
  if (t >= 1.0f) return n % 2 == 1 ? 1.0f : 0.0f;
  // k numbers the current run: even runs rise, odd runs fall. With 4 flashes, t = 0.3 gives x =
  // 1.2, so k = 1, f = 0.2 and the result is 0.8.
  const int k = static_cast<int>(std::floor(x));
  const float f = x - static_cast<float>(k);
  return k % 2 == 0 ? f : 1.0f - f;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Keeps 1 / amplitude within the domain of asin in ElasticShift.
  const float amplitude = std::max(1.0f, params.amplitude);
  // The period is a divisor in the elastic curves, so zero and negative values fall back to the
  // default length.
  const float period = params.period > 0.0f ? params.period : 0.3f;
  // There is no default label, so compilers that check switches over enums can report an
  // enumerator without a case. The return after the switch serves values outside the enum.
  switch (ease) {
    case Ease::Linear:
    case Ease::Curve:
      return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo:
      // Both halves meet at 0.5, since OutExpo(0) is 1 - 1 = 0.
      return t < 0.5f ? 0.5f * InExpo(2.0f * t) : 0.5f + 0.5f * OutExpo(2.0f * t - 1.0f);
    case Ease::InElastic: return InElastic(t, amplitude, period);
    case Ease::OutElastic: return OutElastic(t, amplitude, period);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, period);
    case Ease::InBack: return InBack(t, params.overshoot);
    case Ease::OutBack: return OutBack(t, params.overshoot);
    case Ease::InOutBack: return InOutBack(t, params.overshoot);
    // The flash family runs the wave on warped time: slow then fast (in), fast then slow (out).
    case Ease::Flash: return FlashWave(t, params.flashes);
    case Ease::InFlash: return FlashWave(InPower(t, 2), params.flashes);
    case Ease::OutFlash: return FlashWave(OutPower(t, 2), params.flashes);
    case Ease::InOutFlash: return FlashWave(InOutPower(t, 2), params.flashes);
  }
  return t;
}

// The returned views point at string literals, so they stay valid for the whole run. A value
// outside the enum gives "?".
std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::Flash: return "Flash";
    case Ease::InFlash: return "InFlash";
    case Ease::OutFlash: return "OutFlash";
    case Ease::InOutFlash: return "InOutFlash";
    case Ease::Curve: return "Curve";
  }
  return "?";
}

}  // namespace engine
