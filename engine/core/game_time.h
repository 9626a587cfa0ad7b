// The game clock and the real clock.
//
// `Time` is read by game code through static accessors that go to the current Runtime. Game
// time follows the time scale (it stands still at 0); real time does not. The real clock is an
// interface so that tests and headless runs use a manual one they can set and advance.
#pragma once

#include <chrono>

namespace engine {

// Seconds on some monotonic scale; only differences matter.
class RealClock {
 public:
  virtual ~RealClock() = default;
  virtual double Now() const = 0;
};

// The process's monotonic clock.
class SteadyClock final : public RealClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// A clock that only moves when told to.
class ManualClock final : public RealClock {
 public:
  double Now() const override { return now_; }
  void Set(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class Time {
 public:
  // Seconds of game time since the runtime started, at the beginning of this frame.
  static float time();
  // Game seconds that this frame covers (unscaled delta times the time scale).
  static float frameDelta();
  // Real seconds that this frame covers (the fixed step when the driver runs fixed frames).
  static float unscaledFrameDelta();
  // Unscaled seconds since start-up summed over frames.
  static float unscaledTime();
  static float timeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  // Seconds on the real clock since the runtime started; read live, not once per frame.
  static float realTimeSinceStart();
  // Frames begun since the runtime started (1 during the first frame).
  static int frameCount();
  static int targetFrameRate();
  // The real-time driver paces frames to this rate; the fixed driver's default step is
  // 1 / rate. Values below 1 are taken as 30.
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
