// Tweens and sequences: values that move to a target over time.
//
// A tween changes one value from where it is when the tween starts to an end value, over a
// duration, shaped by an ease. It is created playing and is stepped by the tween runner once per
// frame (see tween_runner.h); a tween created during a frame takes its first step in the next
// frame, so a 0.5 s tween stepped at 0.1 s per frame ends in its fifth frame. Start values are
// read when the tween starts, after its delay and right after its on-start callback, so an
// on-start callback may put the target in place first.
//
// `Tween` and `Sequence` are handles: cheap to copy, and reading as inactive once the tween has
// completed or was killed, so code may keep one in a field and kill it later without care. A
// tween made with `KeepAlive()` stays after it completes and can be restarted.
//
// Loops: `Loops(n, LoopMode::Restart)` plays the tween n times from its start; `LoopMode::Yoyo`
// plays every second run backwards; n = -1 loops without end (the tween never completes). The
// delay is waited once, before the first run.
//
// A tween whose target (see `Target`) has been destroyed is killed quietly at its next step:
// no callback runs and its setter is never called again. Callbacks run through the engine's
// exception boundary: a throwing callback is logged and the tween goes on.
//
// Sequences place tweens on a timeline: `Append` after everything so far, `Join` at the start of
// the last appended or joined tween, `Insert` at a given time, `Interval` appends a pause, and
// `Call` / `CallAt` run a function when the timeline passes their time.
// Tweens added to a sequence are driven by it: they cannot be paused, completed or restarted on
// their own any more (killing one stops just that one, the sequence keeps its timing).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/motion/ease.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

// The tiny slack under which a tween counts as finished, so that frames of 0.1 s summed in
// floating point end a 0.5 s tween in its fifth frame, not its sixth.
inline constexpr double kTweenTimeEpsilon = 1e-5;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core);

  // Not killed, and either not completed or kept alive.
  bool IsActive() const;
  // Active, started or waiting out its delay, not paused and not completed.
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }

  // Length of one run, and of all runs without the delay (-1 for endless loops).
  float Duration() const;
  float FullDuration() const;
  // Time played since the start, delay excluded, all runs included.
  float Elapsed() const;
  int RunsDone() const;

  Tween& WithEase(Ease ease, EaseParams params = {});
  // The tween's progress follows the curve read over times 0 to 1.
  Tween& WithCurve(Curve curve);
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  Tween& Delay(float seconds);
  // Steps with the unscaled frame time, so it moves while the game is paused by time scale 0.
  Tween& Unscaled(bool unscaled = true);
  // Keep the tween after it completes, for `Restart`.
  Tween& KeepAlive(bool keep = true);
  // The tween dies quietly once `alive` returns false (see tweens.h for handle targets).
  Tween& Target(std::function<bool()> alive);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween. With `complete` it first jumps to its end and runs on-complete.
  void Kill(bool complete = false);
  // Jumps to the end (of all runs) and completes; endless loops end their current run.
  void Complete();
  void Pause();
  void Play();
  // Plays again from the start, delay included, putting the start values back first.
  void Restart();

  detail::TweenCore* core() const;
  std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }
  friend bool operator==(const Tween& a, const Tween& b) { return a.core() == b.core(); }

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

  // A new, empty sequence registered with the current tween runner.
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& Interval(float seconds);
  Sequence& Call(std::function<void()> callback);
  Sequence& CallAt(float time, std::function<void()> callback);

  // The chainable settings of Tween, returning the sequence.
  Sequence& WithEase(Ease ease, EaseParams params = {}) { Tween::WithEase(ease, params); return *this; }
  Sequence& Loops(int count, LoopMode mode = LoopMode::Restart) { Tween::Loops(count, mode); return *this; }
  Sequence& Delay(float seconds) { Tween::Delay(seconds); return *this; }
  Sequence& Unscaled(bool unscaled = true) { Tween::Unscaled(unscaled); return *this; }
  Sequence& KeepAlive(bool keep = true) { Tween::KeepAlive(keep); return *this; }
  Sequence& Target(std::function<bool()> alive) { Tween::Target(std::move(alive)); return *this; }
  Sequence& OnStart(std::function<void()> cb) { Tween::OnStart(std::move(cb)); return *this; }
  Sequence& OnUpdate(std::function<void()> cb) { Tween::OnUpdate(std::move(cb)); return *this; }
  Sequence& OnComplete(std::function<void()> cb) { Tween::OnComplete(std::move(cb)); return *this; }

 private:
  detail::SequenceCore* sequence() const;
};

// A tween of nothing that lasts `seconds`: a timer whose on-complete is the action.
Tween MakeDelayTween(float seconds);

// A tween that calls `apply` with the eased fraction (0 to 1) every step, after calling
// `capture` once when it first starts. Every typed tween is made of this.
Tween MakeTween(float duration, std::function<void()> capture, std::function<void(float)> apply);

namespace detail {

// The state of one tween. Owned by the tween runner (top level) or by its sequence.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Advances by the frame's time. Returns false once the tween is finished and should go.
  bool Advance(double gameDelta, double unscaledDelta);

  // Moves to `position` (delay excluded, all runs) and applies the value there, starting the
  // tween first when needed. `forward` tells a sequence in which order to visit its children.
  void Goto(double position, bool forward);

  double RunLength() const { return duration; }
  // All runs, without the delay; infinity for endless loops.
  double TotalLength() const;
  // Delay plus all runs: the span a tween takes inside a sequence.
  double Span() const;

  void Start();
  void CompleteNow();
  void RestartNow();
  bool Finished() const { return killed || (completed && !keepAlive); }
  bool TargetGone() const;

  virtual void Capture() = 0;
  // Applies the value at `localTime` seconds into one run (before the ease).
  virtual void ApplyRun(double localTime, bool forward) = 0;
  // Told which run (loop) the position about to be applied falls in.
  virtual void EnterRun(int /*run*/) {}

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = kDefaultEase;
  EaseParams easeParams;
  std::optional<Curve> curve;
  bool unscaled = false;
  bool keepAlive = false;
  bool paused = false;
  std::function<bool()> targetAlive;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // Run state.
  double delayElapsed = 0;
  double position = 0;
  bool captured = false;
  bool started = false;
  bool completed = false;
  bool killed = false;
  SequenceCore* parent = nullptr;

 protected:
  float EasedFraction(double t) const;
};

class LeafTween final : public TweenCore {
 public:
  void Capture() override;
  void ApplyRun(double localTime, bool forward) override;

  std::function<void()> capture;
  std::function<void(float)> apply;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }
  void Capture() override {}
  void ApplyRun(double localTime, bool forward) override;
  void EnterRun(int run) override;

  struct Entry {
    double at = 0;
    std::shared_ptr<TweenCore> tween;      // empty for a callback
    std::function<void()> callback;
  };
  void Add(double at, std::shared_ptr<TweenCore> tween);
  void AddCallback(double at, std::function<void()> callback);
  void Rewind();

  std::vector<Entry> entries;
  double lastAppendAt = 0;  // where the last appended or joined tween began
  double runTime = -1;      // the timeline position last applied within the current run
  int currentRun = -1;      // the run (loop) last applied; -1 before the first
};

}  // namespace detail
}  // namespace engine
