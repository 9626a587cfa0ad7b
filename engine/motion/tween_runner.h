// The tween runner: owns every playing tween and steps them once per frame.
//
// Each engine runtime has one runner, made with its first tween. A tween made during frame N
// joins at the beginning of frame N + 1 and steps in that frame's update phase, after the
// components' updates, by the frame's game time (or unscaled time). Tests may also make a
// runner of their own and step it by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenCore;
}

class TweenRunner {
 public:
  TweenRunner() = default;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // The runner new tweens go to: the one set by `SetCurrent`, else the current runtime's.
  static TweenRunner& Current();
  // Sends new tweens to `runner` until it is cleared with nullptr (tests, benchmarks).
  static void SetCurrent(TweenRunner* runner);

  void Add(std::shared_ptr<detail::TweenCore> tween);
  // Steps every tween that was there before this call: tweens made during the step, by a
  // callback, wait for the next one.
  void Step(double gameDelta, double unscaledDelta);
  // The two halves of a step, run by the runtime's frame hooks: tweens made since the last
  // adoption join; then the joined ones advance.
  void Adopt();
  void StepActive(double gameDelta, double unscaledDelta);
  // Kills every tween (completing them first when asked).
  void KillAll(bool complete = false);
  // Tweens at the top level that are still alive (sequences count once).
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> active_;
  std::vector<std::shared_ptr<detail::TweenCore>> pending_;
};

}  // namespace engine
